// key_bar: clears the screen and draws the frame.
#include "ui/key_bar.h"

#include <cstring>

#include "platform/glyphs.h"
#include "ui/screen.h"

namespace ui {
namespace {

void rule_chars(int count) {
    for (int i = 0; i < count; ++i) put_char(glyph::box_horizontal);
}

}  // namespace

void key_bar(const char* key_hints, const char* title) {
    clear_screen();
    cursor_to(0, 0);
    put_string(key_hints);
    cursor_to(1, 0);
    int length = static_cast<int>(std::strlen(title));
    // A title of 21 characters gives start 30: 29 rule characters, the title, then 30 more. The
    // odd one goes to the right and the row comes to exactly 80.
    int start = (80 - length) / 2 + 1;
    rule_chars(start - 1);
    put_string(title);
    rule_chars(80 - (start - 1) - length);
    cursor_to(23, 0);
    rule_chars(80);
}

}  // namespace ui
