// The real terminal: the backend that paints the cell buffer with the terminal's own terminfo
// strings and reads its keys, always giving the terminal back as found.
#pragma once

namespace platform {

// Selects the terminal backend and takes over the terminal (raw keys, no echo, the alternate
// screen unless the program that started this one holds it, the screen drawn from the cell
// buffer). Gives false, changing nothing, when stdin or stdout is not a terminal; on a terminal
// that cannot place the cursor (TERM=dumb, or unknown) it says so in one line and ends the
// program with status 1, sending nothing to the terminal.
// From then on the terminal is given back on terminal_end, at exit, on SIGTERM, SIGHUP and
// SIGINT, and on a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL).
bool terminal_start();

// Gives the terminal back as it was found: cursor visible, attributes reset, tty modes restored.
// Safe to call more than once, and when terminal_start was never called.
void terminal_end();

}  // namespace platform
