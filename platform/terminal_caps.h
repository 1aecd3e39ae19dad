// The control strings of the terminal in use, read from terminfo (ANSI ones when it is unknown).
#pragma once
#include "platform/terminal_paint.h"

namespace platform {

// Reads the terminal named by TERM; when terminfo does not know it, fills in ANSI control
// strings. utf8 tells whether the locale's character set is UTF-8.
void terminal_caps_load(terminal_caps& caps, bool utf8);

// The ANSI (xterm-like) control strings with eight colours.
void terminal_caps_ansi(terminal_caps& caps, bool utf8);

}  // namespace platform
