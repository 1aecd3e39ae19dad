// message_box and confirm_box: centred double-line boxes over the screen, put back on closing.
#include "ui/box.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "ui/frame.h"
#include "ui/screen.h"

namespace ui {
namespace {

struct box_place {
    int width = 0;                                 // inner width W
    int top = 0, bottom = 0, left = 0, right = 0;  // the border rows and columns
};

// The box of n lines and extra rows below them (1 for the prompt border, 2 for the choice row
// and the border); false when it would not fit on the screen.
bool place_box(const char* title, int n, const char* const* lines, int extra, box_place& box) {
    if (n < 0 || (n > 0 && lines == nullptr)) return false;
    int widest = std::max(13, text_length(title));
    for (int k = 0; k < n; ++k) widest = std::max(widest, text_length(lines[k]));
    box.width = widest + 2;
    box.top = (23 - n) / 2;
    box.bottom = box.top + n + extra;
    box.left = (78 - box.width) / 2;
    box.right = box.left + box.width + 1;
    // The bottom right cell of the screen would scroll it: never written.
    bool corner = box.bottom == 24 && box.right == 79;
    return box.top >= 0 && box.left >= 0 && box.bottom <= 24 && box.right <= 79 && !corner;
}

int centred_col(const box_place& box, int length) { return (box.width - length) / 2 + box.left + 1; }

void draw_top_and_lines(const box_place& box, const char* title, int n, const char* const* lines) {
    const char* text = title == nullptr ? "" : title;
    frame_border({box.top, box.left}, box.right, glyph::double_top_left, glyph::double_top_right,
                 glyph::double_horizontal, text, centred_col(box, text_length(text)), true);
    for (int k = 0; k < n; ++k) {
        frame_side_row({box.top + 1 + k, box.left}, box.right, glyph::double_vertical);
        put_at({box.top + 1 + k, box.left + 2}, lines[k] == nullptr ? "" : lines[k]);
    }
}

void draw_choices(int row, int yes_col, int choice) {
    put_highlighted({row, yes_col}, "Yes", choice == choice_yes);
    put_highlighted({row, yes_col + 6}, "No", choice == choice_no);
}

int upper_low_byte(platform::key key) {
    int c = key & 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

// The choice after one key; done when the key ends the box.
int next_choice(platform::key key, int choice, bool& done) {
    done = true;
    if (key == platform::key_enter) return choice;
    if (upper_low_byte(key) == 'Y') return choice_yes;
    if (upper_low_byte(key) == 'N') return choice_no;
    done = false;
    if (key == platform::key_left) return choice_yes;
    if (key == platform::key_right) return choice_no;
    if (key == platform::key_space) return choice == choice_yes ? choice_no : choice_yes;
    return choice;
}

}  // namespace

void message_box(const char* title, int n, const char* const* lines) {
    box_place box;
    if (!place_box(title, n, lines, 1, box)) return;
    save_area({box.top, box.left}, {box.bottom, box.right});
    draw_top_and_lines(box, title, n, lines);
    frame_border({box.bottom, box.left}, box.right, glyph::double_bottom_left, glyph::double_bottom_right,
                 glyph::double_horizontal, "Press any key", centred_col(box, 13), true);
    get_key();
    restore_area();
}

int confirm_box(const char* title, int n, const char* const* lines, int default_choice) {
    box_place box;
    if (!place_box(title, n, lines, 2, box)) return default_choice;
    int choice = default_choice == choice_no ? choice_no : choice_yes;
    save_area({box.top, box.left}, {box.bottom, box.right});
    draw_top_and_lines(box, title, n, lines);
    int choice_row = box.top + n + 1;
    int yes_col = (box.width - 8) / 2 + box.left + 1;
    frame_side_row({choice_row, box.left}, box.right, glyph::double_vertical);
    draw_choices(choice_row, yes_col, choice);
    frame_border({box.bottom, box.left}, box.right, glyph::double_bottom_left, glyph::double_bottom_right,
                 glyph::double_horizontal, "", 0, false);
    for (;;) {
        bool done = false;
        choice = next_choice(get_key(), choice, done);
        if (done) break;
        draw_choices(choice_row, yes_col, choice);
    }
    restore_area();
    return choice;
}

}  // namespace ui
