// One text field without a box: the cells of a table that hold names.
#pragma once

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

// Edits text (w characters and a zero byte) from the cell at (0-based), with the soft cursor,
// overwrite or insert (Ins), Del, Backspace and the characters of is_text_character (field_keys.h);
// F1 shows "str.hlp".
// Ends on Esc, Enter, Up, Down and F2 to F10, on Left at position 0 and on Right at position w,
// and gives that key; a message on row 24 goes at the next key. A paste types the characters the
// field takes from the cursor (paste_printable). Mode 2 only draws and gives key_none.
platform::key field_name(char* text, int w, cell at, int mode);

// The same field as the cell of a grid, edited: a paste begun in it ends the edit with
// key_paste_begin, for the grid to read.
platform::key cell_name(char* text, int w, cell at);

}  // namespace ui
