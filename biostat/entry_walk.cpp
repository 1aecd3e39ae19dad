// The element walk of the entry screens: Enter and Down go on, Up goes back, F2 checks.
#include "biostat/entry_walk.h"

#include "platform/key_codes.h"

namespace biostat {
namespace {

int line_back_into(const entry_element& element) { return element.last_line ? element.last_line() : 0; }

}  // namespace

int entry_walk(const entry_element* elements, int n, bool (*complete)()) {
    int e = 0;
    int line = 0;
    int direction = 1;
    for (;;) {
        int key = elements[e].edit(line);
        line = 0;
        if (key == element_passed) {
            if (e + direction < 0 || e + direction >= n) direction = -direction;  // never off the ends
            e += direction;
            if (direction < 0) line = line_back_into(elements[e]);
            continue;
        }
        switch (key) {
        case platform::key_esc:
            return platform::key_esc;
        case platform::key_f2:
            if (complete()) return platform::key_enter;
            break;
        case platform::key_enter:
        case platform::key_down:
            if (e == n - 1) {
                if (complete()) return platform::key_enter;
            } else {
                ++e;
                direction = 1;
            }
            break;
        case platform::key_up:
            if (e > 0) {
                --e;
                direction = -1;
                line = line_back_into(elements[e]);
            }
            break;
        default:  // any other key that ends an element: the same element again
            break;
        }
    }
}

}  // namespace biostat
