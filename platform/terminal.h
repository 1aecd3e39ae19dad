// The real terminal: the backend our terminfo painter draws, always given back as found.
#pragma once

namespace platform {

// Selects the terminal backend and takes over the terminal (raw keys, no echo, the screen drawn
// from the cell buffer). Gives false, changing nothing, when stdin or stdout is not a terminal.
// From then on the terminal is given back on terminal_end, at exit, on SIGTERM, SIGHUP and
// SIGINT, and on a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL).
bool terminal_start();

// Gives the terminal back as it was found: cursor visible, attributes reset, tty modes restored.
// Safe to call more than once, and when terminal_start was never called.
void terminal_end();

}  // namespace platform
