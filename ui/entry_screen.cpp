// The entry walk over a table of elements, and the display of every element.
#include "ui/entry_screen.h"

#include <cstring>

#include "platform/key_codes.h"
#include "ui/box.h"
#include "ui/key_bar.h"

namespace ui {
namespace {

int line_back_into(const entry_element& element, const void* data) {
    return element.last_line ? element.last_line(data) : 0;
}

// The data set's bytes when the walk began.
struct opened_state {
    unsigned char bytes[entry_state_limit];
    int size = 0;
};

void state_keep(const entry_screen& screen, const void* data, opened_state& opened) {
    if (screen.state != nullptr) opened.size = screen.state(data, opened.bytes);
}

bool changed_since(const entry_screen& screen, const void* data, const opened_state& opened) {
    if (screen.state == nullptr) return false;
    unsigned char now[entry_state_limit];
    int size = screen.state(data, now);
    return size != opened.size || std::memcmp(now, opened.bytes, static_cast<std::size_t>(size)) != 0;
}

bool esc_leaves(const entry_screen& screen, const void* data, const opened_state& opened) {
    if (!changed_since(screen, data, opened)) return true;
    const char* lines[] = {"Leave without saving the changes?"};
    return ui::confirm_box("CONFIRM", 1, lines, ui::choice_no) == ui::choice_yes;
}

}  // namespace

void entry_show(const entry_screen& screen, void* data) {
    ui::key_bar(screen.key_hints, screen.title);
    for (int e = 0; e < screen.element_count; ++e) screen.elements[e].show(data);
}

entry_outcome entry_walk(const entry_screen& screen, void* data) {
    int element = 0;
    return entry_walk_from(screen, data, element);
}

entry_outcome entry_walk_from(const entry_screen& screen, void* data, int& e) {
    const int n = screen.element_count;
    if (e < 0 || e >= n) e = 0;
    int line = 0;
    int direction = 1;
    opened_state opened;
    state_keep(screen, data, opened);
    for (;;) {
        platform::key key = screen.elements[e].edit(data, line);
        line = 0;
        if (key == platform::key_none) {
            if (e + direction < 0 || e + direction >= n) direction = -direction;  // never off the ends
            e += direction;
            if (direction < 0) line = line_back_into(screen.elements[e], data);
            continue;
        }
        switch (key) {
        case platform::key_esc:
            if (esc_leaves(screen, data, opened)) return entry_outcome::left;
            break;
        case platform::key_f2:
            if (screen.complete(data)) return entry_outcome::analyse;
            break;
        case platform::key_enter:
        case platform::key_down:
            if (e == n - 1) {
                if (screen.complete(data)) return entry_outcome::analyse;
            } else {
                ++e;
                direction = 1;
            }
            break;
        case platform::key_up:
            if (e > 0) {
                --e;
                direction = -1;
                line = line_back_into(screen.elements[e], data);
            }
            break;
        default:  // any other key that ends an element: the same element again
            break;
        }
    }
}

}  // namespace ui
