// A one-character field: a letter answer such as Y or N, typed over in place.
#pragma once

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

// The character *letter (a blank: empty, shown as "_") at the cell at (0-based). In edit mode a
// character typed replaces it, Backspace, Del or the space bar empty it, F1 shows help_file;
// gives the key that ended the edit: Esc, Enter, Up, Down, Left, Right or F2 to F10. Gives
// key_none in display mode.
platform::key field_letter(char* letter, cell at, const char* help_file, int mode);

}  // namespace ui
