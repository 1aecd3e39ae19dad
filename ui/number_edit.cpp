// The number field editor: sign, decimal point, blanks as empty positions, Backspace, the soft cursor.
#include "ui/number_edit.h"

#include "platform/key_codes.h"
#include "ui/help.h"
#include "ui/number_text.h"
#include "ui/screen.h"

namespace ui {
namespace {

struct number_state {
    char* text = nullptr;
    int w = 0, row = 0, col = 0;
    bool reals = false;
    int p = 0;
    int sign = 0;  // 0 nothing typed yet, -1 a minus typed, 1 a digit typed
    bool point = false;
    bool typed = false;
};

void put_cell(const number_state& s, int position, int ch, bool highlighted) {
    cursor_to(s.row - 1, s.col - 1 + position);
    if (highlighted) attr_reverse();
    put_char(ch);
    attr_normal();
}

// The first accepted character wipes the old value from the buffer and the screen.
void accept(number_state& s, char ch) {
    if (s.p == 0) {
        empty_text(s.w, s.text);
        cursor_to(s.row - 1, s.col - 1);
        put_string(s.text);
    }
    s.text[s.p] = ch;
    put_cell(s, s.p, static_cast<unsigned char>(ch), false);
    ++s.p;
    s.typed = true;
}

void backspace(number_state& s) {
    if (s.p == 0) return;
    char gone = s.text[s.p - 1];
    if (gone == '-' || s.p == 1) s.sign = 0;
    if (s.reals && gone == '.') s.point = false;
    s.text[s.p - 1] = ' ';
    put_cell(s, s.p, s.p == s.w ? ' ' : '_', false);
    --s.p;
}

// A character key: accepted when the rules of the field allow it, else ignored.
void type_key(number_state& s, int key) {
    if (key == '-' && s.sign == 0 && s.p < s.w - 1) {
        accept(s, '-');
        s.sign = -1;
    } else if (key == '.' && s.reals && !s.point && s.p < s.w) {
        accept(s, '.');
        s.point = true;
    } else if (key == ' ' && s.sign == 0 && s.p < s.w) {
        accept(s, '_');
    } else if (key >= '0' && key <= '9' && s.p < s.w) {
        accept(s, static_cast<char>(key));
        if (s.sign == 0) s.sign = 1;
    }
}

bool ends_field(int key) {
    switch (key) {
    case platform::key_esc: case platform::key_enter: case platform::key_up: case platform::key_down:
    case platform::key_left: case platform::key_right:
        return true;
    default:
        return key >= platform::key_f2 && key <= platform::key_f10;
    }
}

}  // namespace

int number_edit(char* text, int w, int row, int col, bool reals, const char* help_file, bool& typed) {
    number_state s;
    s.text = text;
    s.w = w;
    s.row = row;
    s.col = col;
    s.reals = reals;
    for (;;) {
        put_cell(s, s.p, static_cast<unsigned char>(s.text[s.p]), true);
        int key = get_key();
        if (ends_field(key)) {
            typed = s.typed;
            return key;
        }
        if (key == platform::key_f1) help_show(help_file);
        else if (key == platform::key_backspace) backspace(s);
        else type_key(s, key);
    }
}

bool number_text_finish(char* text, int w) {
    bool empty = true;
    for (int i = 0; i < w; ++i) {
        if (text[i] == '_') text[i] = ' ';
        else empty = false;
    }
    text[w] = '\0';
    return empty;
}

}  // namespace ui
