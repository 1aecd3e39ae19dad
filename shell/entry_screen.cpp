// The entry walk over a table of elements, and the display of every element.
#include "shell/entry_screen.h"

#include "platform/key_codes.h"
#include "ui/key_bar.h"

namespace shell {
namespace {

int line_back_into(const entry_element& element, const void* data) {
    return element.last_line ? element.last_line(data) : 0;
}

bool esc_leaves(const entry_screen& screen, void* data) {
    return screen.may_leave == nullptr || screen.may_leave(data);
}

}  // namespace

void entry_show(const entry_screen& screen, void* data) {
    ui::key_bar(screen.key_hints, screen.title);
    for (int e = 0; e < screen.element_count; ++e) screen.elements[e].show(data);
}

int entry_walk(const entry_screen& screen, void* data) {
    const int n = screen.element_count;
    int e = 0;
    int line = 0;
    int direction = 1;
    for (;;) {
        int key = screen.elements[e].edit(data, line);
        line = 0;
        if (key == element_passed) {
            // Passing the last of 5 elements on the way down turns the walk round to the fourth.
            // At least one element must not pass, or the walk would never stop.
            if (e + direction < 0 || e + direction >= n) direction = -direction;  // never off the ends
            e += direction;
            if (direction < 0) line = line_back_into(screen.elements[e], data);
            continue;
        }
        switch (key) {
        case platform::key_esc:
            if (esc_leaves(screen, data)) return platform::key_esc;
            break;
        case platform::key_f2:
            // F2 is reported as Enter, so callers have one code, 13, for complete data however it
            // was asked for.
            if (screen.complete(data)) return platform::key_enter;
            break;
        case platform::key_enter:
        case platform::key_down:
            if (e == n - 1) {
                // With incomplete data the walk stays on the last element, after complete has
                // shown its message.
                if (screen.complete(data)) return platform::key_enter;
            } else {
                ++e;
                direction = 1;
            }
            break;
        case platform::key_up:
            if (e > 0) {
                --e;
                direction = -1;
                // Going up enters the element at its last line, the one nearest to where the user
                // came from.
                line = line_back_into(screen.elements[e], data);
            }
            break;
        default:  // any other key that ends an element: the same element again
            break;
        }
    }
}

}  // namespace shell
