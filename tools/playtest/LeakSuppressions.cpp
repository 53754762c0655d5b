// What the leak checker overlooks: the graphics driver's own allocations, and nothing else.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// A driver that has been unloaded has no name to be known by.
int dlclose(void*) { return 0; }
}

#endif
