// Borders, side rows and placed text of the framed boxes, forms and grids.
#include "ui/frame.h"

#include <cstring>

#include "ui/screen.h"

namespace ui {

int text_length(const char* text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }

void put_at(cell at, const char* text) {
    cursor_to(at);
    put_string(text);
}

void put_repeat(int ch, int count) {
    for (int i = 0; i < count; ++i) put_char(ch);
}

void frame_border(cell from, int right, int left_corner, int right_corner, int fill, const char* text, int text_col,
                  bool highlighted) {
    int length = text_length(text);
    cursor_to(from);
    put_char(left_corner);
    for (int col = from.col + 1; col < right; ++col) {
        // Position in the text for this column: with text_col 6 and a length of 6, columns 6 to 11
        // take the text and the others the fill. The loop ends before right, which cuts off a
        // longer text.
        int index = col - text_col;
        if (index < 0 || index >= length) {
            put_char(fill);
            continue;
        }
        if (highlighted) attr_reverse();
        put_char(static_cast<unsigned char>(text[index]));
        // Reset after each character, so the fill and the right corner stay in normal video.
        attr_normal();
    }
    put_char(right_corner);
}

void frame_side_row(cell from, int right, int side) {
    cursor_to(from);
    put_char(side);
    // Sides in columns 0 and 18 leave 17 blanks, which also wipe what stood inside.
    put_repeat(' ', right - from.col - 1);
    put_char(side);
}

void put_highlighted(cell at, const char* text, bool highlighted) {
    if (highlighted) attr_reverse();
    put_at(at, text);
    attr_normal();
}

}  // namespace ui
