// A message on the bottom row (row 24) that stays until the next key, and the bell that goes
// with a key the screen cannot take.
#pragma once

namespace ui {

// Saves row 24 as it is, writes the text at column 0 and blanks the rest of the row.
void bottom_message_show(const char* text);

// Puts row 24 back exactly as it was before the message (nothing when none is shown).
void bottom_message_clear();

// A key that cannot be taken: the bell, and the text on row 24 until the next key (no text:
// only the bell).
void key_refused(const char* text);

}  // namespace ui
