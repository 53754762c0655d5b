// Linked into the test programs when they are built with the sanitizers.

// The leak checker guesses where each thread-local block of a library opened at run time begins, and for some
// it guesses an address near zero and crashes while scanning it. Without the guesses it still scans the
// program's own thread-locals, which sit in the block made at start-up.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
