// field_name: a single unframed text field, edited like one line of a text form; and the same
// field as a grid's cell.
#include "ui/field_name.h"

#include <cstring>

#include "platform/key_codes.h"
#include "ui/bottom_message.h"
#include "ui/field.h"
#include "ui/field_keys.h"
#include "ui/help.h"
#include "ui/paste.h"
#include "ui/screen.h"

namespace ui {
namespace {

void draw_text(const char* text, int w, cell at) {
    cursor_to(at);
    for (int i = 0; i < w; ++i) put_char(text[i] == '\0' ? ' ' : static_cast<unsigned char>(text[i]));
}

void soft_cursor(const char* text, int k, cell at, bool highlighted) {
    cursor_to(at.row, at.col + k);
    if (highlighted) attr_reverse();
    put_char(text[k] == '\0' ? ' ' : static_cast<unsigned char>(text[k]));
    attr_normal();
}

// A character at k, over the one there or (insert) pushing the rest right, the last one lost.
void type_char(char* text, int w, int& k, bool insert, int ch) {
    if (insert) std::memmove(text + k + 1, text + k, static_cast<std::size_t>(w - k - 1));
    text[k++] = static_cast<char>(ch);
}

bool ends_field(platform::key key, int k, int w) {
    return key == platform::key_esc || key == platform::key_enter || key == platform::key_up ||
           key == platform::key_down || (key >= platform::key_f2 && key <= platform::key_f10) ||
           (key == platform::key_left && k == 0) || (key == platform::key_right && k == w);
}

platform::key name_field(char* text, int w, cell at, int mode, bool pastes_out) {
    text[w] = '\0';
    draw_text(text, w, at);
    if (mode == mode_display) return platform::key_none;
    // Editing works on w characters of text: zero bytes inside become the blanks they show as.
    for (int i = 0; i < w; ++i)
        if (text[i] == '\0') text[i] = ' ';
    int k = 0;
    bool insert = false;
    for (;;) {
        soft_cursor(text, k, at, true);
        platform::key key = get_key_or_paste();
        bottom_message_clear();
        soft_cursor(text, k, at, false);
        if (ends_field(key, k, w) || (key == platform::key_paste_begin && pastes_out)) return key;
        if (key == platform::key_f1) {
            help_show("str.hlp");
        } else if (key == platform::key_ins) {
            insert = !insert;
        } else if (key == platform::key_right) {
            ++k;
        } else if (key == platform::key_left) {
            --k;
        } else if ((key == platform::key_del && k < w) || (key == platform::key_backspace && k > 0)) {
            if (key == platform::key_backspace) --k;
            std::memmove(text + k, text + k + 1, static_cast<std::size_t>(w - k - 1));
            text[w - 1] = ' ';
            draw_text(text, w, at);
        } else if (is_text_character(key) && k < w) {
            type_char(text, w, k, insert, key);
            draw_text(text, w, at);
        } else if (key == platform::key_paste_begin) {
            for (char c : paste_printable(w - k)) type_char(text, w, k, insert, c);
            draw_text(text, w, at);
        }
    }
}

}  // namespace

platform::key field_name(char* text, int w, cell at, int mode) { return name_field(text, w, at, mode, false); }

platform::key cell_name(char* text, int w, cell at) { return name_field(text, w, at, mode_edit, true); }

}  // namespace ui
