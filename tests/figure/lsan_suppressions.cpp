// fontconfig, which cairo's text calls use to find the DejaVu fonts, keeps what it allocates for
// its font set to the end of the process; LeakSanitizer would report that as our leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
