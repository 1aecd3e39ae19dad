// The control strings of the terminal in use, read from terminfo (ANSI ones when it is unknown).
#pragma once
#include "platform/terminal_paint.h"

namespace platform {

// Reads the terminal named by TERM. A name terminfo does not know that starts with xterm, screen,
// tmux, rxvt or linux is read as that family's entry (ANSI control strings when even that is
// missing). Gives false, caps unchanged, when the terminal cannot place the cursor (TERM=dumb, or
// any other entry without cursor addressing) or is unknown and of no family. utf8 tells whether
// the locale's character set is UTF-8.
bool terminal_caps_load(terminal_caps& caps, bool utf8);

// The ANSI (xterm-like) control strings with eight colours.
void terminal_caps_ansi(terminal_caps& caps, bool utf8);

}  // namespace platform
