// The two command lines of the DOS command interpreter that the programs run, mapped onto Linux:
// "DEL name" deletes that one file of the current directory; "TYPE name >PRN:" hands the file
// to the print spooler's client lp (found on PATH, no shell, its output to /dev/null).
#pragma once

namespace platform {

// Gives -1 when the command cannot be started (lp not found, or a command line of another
// form) or lp has not returned within print_wait_limit_ms() (it is then stopped, child_wait.h),
// else its exit status: 0 done, anything else failed (DEL of a missing file gives 1).
int dos_command(const char* command_line);

}  // namespace platform
