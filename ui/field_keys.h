// The keys that end the edit of a one-line field, and the characters of the text fields.
#pragma once

#include "platform/key_codes.h"

namespace ui {

// Esc, Enter, the four arrows and F2 to F10 (F1 is the field's help).
inline bool ends_field(platform::key key) {
    switch (key) {
    case platform::key_esc:
    case platform::key_enter:
    case platform::key_up:
    case platform::key_down:
    case platform::key_left:
    case platform::key_right: return true;
    default: return key >= platform::key_f2 && key <= platform::key_f10;
    }
}

// A character a text field takes: any of code page 437 but the control codes (below 32, and 127),
// letters with accents (the terminal's UTF-8 comes as their code page 437 codes) included.
inline bool is_text_character(int code) { return code >= 32 && code <= 255 && code != 127; }

}  // namespace ui
