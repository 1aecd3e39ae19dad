// The number field editor: sign, decimal point (or comma), blanks as empty positions, Backspace,
// Del, the soft cursor, and the bell for a character the field cannot take.
#include "ui/number_edit.h"

#include <cstdint>
#include <vector>

#include "platform/bell.h"
#include "platform/key_codes.h"
#include "ui/bottom_message.h"
#include "ui/field_keys.h"
#include "ui/help.h"
#include "ui/number_rules.h"
#include "ui/number_text.h"
#include "ui/paste.h"
#include "ui/screen.h"

namespace ui {
namespace {

struct number_state {
    number_rules rules;
    char* text = nullptr;
    cell at{0, 0};
    bool typed = false;
};

void put_cell(const number_state& s, int position, int ch, bool highlighted) {
    cursor_to(s.at.row, s.at.col + position);
    if (highlighted) attr_reverse();
    put_char(ch);
    attr_normal();
}

// The first accepted character wipes the old value from the buffer and the screen.
void accept(number_state& s, char ch) {
    const number_rules& r = s.rules;
    if (r.p == 0) {
        empty_text(r.w, s.text);
        cursor_to(s.at);
        put_string(s.text);
    }
    s.text[r.p] = ch;
    put_cell(s, r.p, static_cast<unsigned char>(ch), false);
    s.typed = true;
}

// Del, or Backspace with nothing left to take back: the field emptied, as if only blanks were typed.
void clear(number_state& s) {
    s.rules = number_rules{s.rules.w, s.rules.reals};
    empty_text(s.rules.w, s.text);
    cursor_to(s.at);
    put_string(s.text);
    s.typed = true;
}

void backspace(number_state& s) {
    number_rules& r = s.rules;
    if (r.p == 0) {
        clear(s);
        return;
    }
    char gone = s.text[r.p - 1];
    if (gone == '-' || r.p == 1) r.sign = 0;
    if (r.reals && gone == '.') r.point = false;
    s.text[r.p - 1] = ' ';
    put_cell(s, r.p, r.p == r.w ? ' ' : '_', false);
    --r.p;
}

// A character typed: accepted when the rules of the field allow it; else the bell, and on row 24
// what the field takes for a character of a kind it never takes, or its width for one past it.
void type_char(number_state& s, int code) {
    int ch = number_char(code);
    int took = number_take(s.rules, ch);
    if (took == refused_full) {
        key_refused(number_full_text(s.rules.w).c_str());
        return;
    }
    if (took < 0) {
        key_refused(took == refused_never ? number_refusal_text(s.rules.reals) : nullptr);
        return;
    }
    accept(s, static_cast<char>(took));
    number_took(s.rules, ch);
}

// A paste into the field: its first value (after a header row or row labels, which row 24 says
// were left out), checked as typing would check it, typed from the start of the field; a value
// the field cannot take leaves it as it was and says why.
void paste_into(number_state& s) {
    paste_text paste = paste_read();
    if (paste.cut) {
        paste_too_much();
        return;
    }
    bool reals = s.rules.reals;
    const paste_value* first = nullptr;
    std::vector<paste_value> values = paste_split(paste.bytes, paste_commas_separate(paste.bytes, reals));
    paste_labels skipped = paste_skip_labels(values);
    for (const paste_value& v : values) {
        if (!v.text.empty()) {
            first = &v;
            break;
        }
    }
    if (first == nullptr) {
        platform::console_bell();
        return;
    }
    double real = 0;
    std::int32_t integer = 0;
    int result = reals ? paste_real(first->text, s.rules.w, real) : paste_integer(first->text, s.rules.w, integer);
    if (result != paste_number_ok) {
        paste_refused(0, 0, first->text, result);
        return;
    }
    s.rules = number_rules{s.rules.w, reals};
    for (char c : first->text) type_char(s, static_cast<unsigned char>(c));
    if (skipped != paste_labels::none) bottom_message_show(paste_labels_text(skipped));
}

// Characters are the keys 32 to 255 but Del (127); the others (Tab, Home, Ins...) do nothing here.
bool is_character(platform::key key) { return key >= 32 && key <= 255 && key != 127; }

}  // namespace

platform::key number_edit(char* text, int w, cell at, bool reals, const char* help_file, bool& typed, bool pastes_out) {
    number_state s;
    s.text = text;
    s.rules.w = w;
    s.rules.reals = reals;
    s.at = at;
    for (;;) {
        put_cell(s, s.rules.p, static_cast<unsigned char>(s.text[s.rules.p]), true);
        platform::key key = get_key_or_paste();
        bottom_message_clear();
        if (ends_field(key) || (key == platform::key_paste_begin && pastes_out)) {
            typed = s.typed;
            return key;
        }
        if (key == platform::key_f1) help_show(help_file);
        else if (key == platform::key_backspace) backspace(s);
        else if (key == platform::key_del) clear(s);
        else if (key == platform::key_paste_begin) paste_into(s);
        else if (is_character(key)) type_char(s, key);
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
