// The key loop of a number field, shared by the real and the integer field.
#pragma once

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

// Edits the text (w characters, a blank, a zero byte) shown from the cell at (0-based) and gives
// the key that ended the edit; typed tells whether any character was accepted. A paste fills the
// field from its first value, or, with pastes_out (a grid's cell), ends the edit with
// key_paste_begin for the grid to read the paste.
platform::key number_edit(char* text, int w, cell at, bool reals, const char* help_file, bool& typed, bool pastes_out);

// Turns the underscores among the w positions into blanks and cuts the text at w; true when
// every position held an underscore (the field was left empty).
bool number_text_finish(char* text, int w);

}  // namespace ui
