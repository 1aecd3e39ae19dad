// field_real and field_integer: one number drawn from its value, edited, and read back; and the
// same fields as grid cells.
#include <algorithm>

#include "store/missing_values.h"
#include "ui/field.h"
#include "ui/field_cell.h"
#include "ui/number_edit.h"
#include "ui/number_text.h"
#include "ui/screen.h"

namespace ui {
namespace {

// A width below 1 becomes 1 and one above number_width_max becomes that limit. Both fields do this
// first, so drawing, editing and reading back use the same width.
int field_width(int w) { return std::clamp(w, 1, number_width_max); }

void show_text(const char* text, cell at) {
    cursor_to(at);
    put_string(text);
}

platform::key real_field(double* value, int w, cell at, const char* help_file, int mode, bool pastes_out) {
    w = field_width(w);
    char text[number_text_size];
    real_text(*value, w, text);
    show_text(text, at);
    if (mode == mode_display) return platform::key_none;
    bool typed = false;
    platform::key key = number_edit(text, w, at, true, help_file, typed, pastes_out);
    // A field left without typing keeps its value bit for bit.
    if (typed) {
        // A true result from number_text_finish stores the missing value; otherwise the finished
        // text is read into *value.
        if (number_text_finish(text, w)) *value = store::missing_real();
        else read_real(text, *value);
    }
    // The text is made again from the stored number, so the screen shows the value kept and not
    // the characters typed.
    real_text(*value, w, text);
    show_text(text, at);
    return key;
}

platform::key integer_field(std::int32_t* value, int w, cell at, const char* help_file, int mode, bool pastes_out) {
    w = field_width(w);
    char text[number_text_size];
    integer_text(*value, w, text);
    show_text(text, at);
    if (mode == mode_display) return platform::key_none;
    bool typed = false;
    // The fourth argument is false here and true in real_field; it tells the shared editor which
    // kind of number it edits.
    platform::key key = number_edit(text, w, at, false, help_file, typed, pastes_out);
    // Without typing, *value is not written, so a missing value stays missing.
    if (typed) {
        if (number_text_finish(text, w)) *value = store::missing_integer;
        else read_integer(text, *value);
    }
    integer_text(*value, w, text);
    show_text(text, at);
    return key;
}

}  // namespace

platform::key field_real(double* value, int w, cell at, const char* help_file, int mode) {
    return real_field(value, w, at, help_file, mode, false);
}

platform::key field_integer(std::int32_t* value, int w, cell at, const char* help_file, int mode) {
    return integer_field(value, w, at, help_file, mode, false);
}

// Whatever was typed before a paste begins is stored by real_field before key_paste_begin reaches
// the grid.
platform::key cell_real(double* value, int w, cell at, const char* help_file) {
    return real_field(value, w, at, help_file, mode_edit, true);
}

platform::key cell_integer(std::int32_t* value, int w, cell at, const char* help_file) {
    return integer_field(value, w, at, help_file, mode_edit, true);
}

}  // namespace ui
