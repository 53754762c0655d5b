/*
 * Reads arbitrary bytes as a GameState and, if that is refused, as a GlobalSave; an exception that
 * escapes is a finding.
 */
#include "fuzz/ReadSave.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  if (!mt::readsAs<mt::GameState>({data, size})) mt::readsAs<mt::GlobalSave>({data, size});
  return 0;
}
