// The `corvale` command: the launcher on a data folder, or one of the commands on its data sets.
#include "cli/commands.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig, which cairo's text calls use to find the fonts of the figures `corvale plot`
// writes, keeps its font set to the end of the process; LeakSanitizer would report it as ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

int main(int argc, char** argv) { return cli::corvale_run(argc, argv); }
