// Starting a child program from the running program's directory and waiting for it to end.
#pragma once

namespace platform {

// Starts file from program_directory() (no PATH search, not the current directory) with the
// arguments {file, argument}, the terminal handed over for the time it runs, and waits for it. Gives the termination word: a normal end gives
// the exit code in the low byte; killed by SIGINT gives 0x100; killed by another signal gives
// 0x200; a program that cannot be started gives -1.
int program_start(const char* file, const char* argument);

}  // namespace platform
