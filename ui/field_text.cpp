// field_text: the framed form of labelled text lines, its soft cursor and insert mode.
#include <algorithm>
#include <cstring>

#include "platform/key_codes.h"
#include "ui/field.h"
#include "ui/field_keys.h"
#include "ui/frame.h"
#include "ui/help.h"
#include "ui/paste.h"
#include "ui/screen.h"

namespace ui {
namespace {

// Filled by layout, except values, which field_text sets and field_text_fit leaves null. The title
// and the values are the caller's own buffers, not copies, so edits go straight into them.
struct text_form {
    const char* title = "";
    int top = 0, left = 0, n = 0, w = 0;  // the top left corner of the frame
    char* const* values = nullptr;
    int label_width = 0;  // L
    int inner = 0;        // W
    int title_col = 0;
};

// Labels start two columns right of the frame, and one blank follows the widest. With left 0 and
// label_width 4, labels take columns 2 to 5 and values start at 7.
int value_col(const text_form& f) { return f.left + f.label_width + 3; }

// The value, exactly w characters; a zero byte inside it shows as a blank.
void write_value(const text_form& f, int line) {
    cursor_to(f.top + 1 + line, value_col(f));
    const char* value = f.values[line];
    for (int i = 0; i < f.w; ++i) put_char(value[i] == '\0' ? ' ' : static_cast<unsigned char>(value[i]));
}

void draw_form(const text_form& f, const char* const* labels, bool highlighted) {
    int right = f.left + f.inner + 1;
    frame_border({f.top, f.left}, right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, f.title,
                 f.title_col, highlighted);
    for (int k = 0; k < f.n; ++k) {
        frame_side_row({f.top + 1 + k, f.left}, right, glyph::box_vertical);
        put_at({f.top + 1 + k, f.left + 2}, labels[k] == nullptr ? "" : labels[k]);
        // Writes one byte past the w characters, hence the w + 1 bytes each value must have, even
        // in display mode.
        f.values[k][f.w] = '\0';
        write_value(f, k);
    }
    frame_border({f.top + f.n + 1, f.left}, right, glyph::box_bottom_left, glyph::box_bottom_right,
                 glyph::box_horizontal, "", 0, false);
}

// k may equal w: the zero byte there is drawn as a blank, in the last column inside the border.
void soft_cursor(const text_form& f, int line, int k, bool highlighted) {
    char ch = f.values[line][k];
    cursor_to(f.top + 1 + line, value_col(f) + k);
    if (highlighted) attr_reverse();
    put_char(ch == '\0' ? ' ' : static_cast<unsigned char>(ch));
    attr_normal();
}

// Removes the character at k, closing up from the right; the last position becomes a blank.
void close_up(const text_form& f, int line, int k) {
    char* value = f.values[line];
    // The zero byte at w stays in place. With w 5 and k 1, characters 2 to 4 move to 1 to 3, and
    // position 4 becomes the blank.
    std::memmove(value + k, value + k + 1, static_cast<std::size_t>(f.w - k - 1));
    value[f.w - 1] = ' ';
    write_value(f, line);
}

// Needs k below w: at k = w the count w - k - 1 would be -1, a huge size once cast. Inserting
// drops the line's last character.
void type_char(const text_form& f, int line, int& k, bool insert, int ch) {
    char* value = f.values[line];
    if (insert) {
        std::memmove(value + k + 1, value + k, static_cast<std::size_t>(f.w - k - 1));
        value[k] = static_cast<char>(ch);
        write_value(f, line);
    } else {
        value[k] = static_cast<char>(ch);
        // Overwriting changes a single cell, so only that cell is drawn again, in normal video.
        soft_cursor(f, line, k, false);
    }
    ++k;
}

// Blanks for zero bytes inside the values, so that every value is w characters of text.
void fill_values(const text_form& f) {
    for (int line = 0; line < f.n; ++line)
        for (int i = 0; i < f.w; ++i)
            if (f.values[line][i] == '\0') f.values[line][i] = ' ';
}

// Every way out of edit_form passes here, to take the title out of the reverse video draw_form
// gave it for editing.
platform::key leave(const text_form& f, platform::key key) {
    put_highlighted({f.top, f.title_col}, f.title, false);
    return key;
}

platform::key edit_form(const text_form& f, int line, int k) {
    bool insert = false;
    for (;;) {
        soft_cursor(f, line, k, true);
        platform::key key = get_key_or_paste();
        // The cursor is taken off before the key is handled, because the branches below change
        // line and k and the old cell would stay highlighted.
        soft_cursor(f, line, k, false);
        bool last = line == f.n - 1;
        if (key == platform::key_esc || (key >= platform::key_f2 && key <= platform::key_f10)) return leave(f, key);
        if (key == platform::key_f1) help_show("str.hlp");
        else if (key == platform::key_ins) insert = !insert;
        else if (key == platform::key_right) k = std::min(k + 1, f.w);
        else if (key == platform::key_left) k = std::max(k - 1, 0);
        else if (key == platform::key_down) {
            if (last) return leave(f, key);
            // Down and Up keep k, which is valid on every line since all share the width w; Enter
            // goes to position 0 instead.
            ++line;
        } else if (key == platform::key_enter) {
            if (last) return leave(f, key);
            ++line;
            k = 0;
        } else if (key == platform::key_up) {
            if (line == 0) return leave(f, key);
            --line;
        } else if (key == platform::key_del) {
            if (k < f.w) close_up(f, line, k);
        } else if (key == platform::key_backspace) {
            // k steps back first, so the character left of the cursor is the one removed and the
            // cursor ends on its place.
            if (k > 0) close_up(f, line, --k);
        } else if (is_text_character(key) && k < f.w) {
            type_char(f, line, k, insert, key);
        } else if (key == platform::key_paste_begin) {
            // The room left is worked out once, before type_char moves k. With w 10 and k 7 at
            // most 3 characters are asked for, and k ends no further than 10.
            for (char c : paste_printable(f.w - k)) type_char(f, line, k, insert, c);
        }
    }
}

// The form's widths and where its title goes.
text_form layout(const char* title, cell top_left, int n, int w, const char* const* labels) {
    text_form f;
    f.title = title == nullptr ? "" : title;
    f.top = top_left.row;
    f.left = top_left.col;
    f.n = n;
    f.w = w;
    for (int k = 0; k < n; ++k) f.label_width = std::max(f.label_width, text_length(labels[k]));
    int title_length = text_length(f.title);
    // The 3 counts the blanks either side of the labels and the cursor's place after the last
    // character. With label_width 4 and w 10, inner is 17: values in columns 7 to 16, cursor up to
    // 17, border at 18, for left 0.
    f.inner = std::max(f.label_width + w + 3, title_length);
    // Centres the title, an odd blank going to the right: with left 0, inner 17 and a title of 6,
    // it takes columns 6 to 11.
    f.title_col = f.left + (f.inner - title_length) / 2 + 1;
    return f;
}

form_fit fit_of(const text_form& f) {
    // Width is tested first, so a form both too wide and too tall gives too_wide.
    if (f.left + f.inner + 1 > 78) return form_fit::too_wide;
    if (f.top + f.n + 1 > 22) return form_fit::too_tall;
    return form_fit::fits;
}

}  // namespace

form_fit field_text_fit(const char* title, cell top_left, int n, int w, const char* const* labels) {
    return fit_of(layout(title, top_left, n, w, labels));
}

platform::key field_text(const char* title, cell top_left, int n, int w, char* const* values, const char* const* labels,
                         int start_line, int start_pos, int mode) {
    // n of at least 1 also keeps the range 0 to n - 1 of the clamp below valid.
    if (n < 1 || w < 1 || values == nullptr || labels == nullptr) return platform::key_none;
    text_form f = layout(title, top_left, n, w, labels);
    f.values = values;
    if (fit_of(f) != form_fit::fits) return platform::key_none;
    draw_form(f, labels, mode != mode_display);
    if (mode == mode_display) return platform::key_none;
    // Done only after the display mode return, so a form that is just drawn keeps the zero bytes
    // inside its values.
    fill_values(f);
    return edit_form(f, std::clamp(start_line, 0, n - 1), std::clamp(start_pos, 0, w));
}

}  // namespace ui
