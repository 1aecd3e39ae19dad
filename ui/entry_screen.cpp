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

// Where a walk stands: the element and the direction it came from.
struct walk_place {
    int element = 0;
    int direction = 1;
};

// A form's computation, the walk moved on to the element whose value it refused; true when
// nothing was refused.
bool computed(const entry_screen& screen, void* data, walk_place& at) {
    int refused = screen.compute(data);
    if (refused < 0) return true;
    if (refused < screen.element_count) at = {refused, 1};
    return false;
}

// F2, or the end of the last element: true when the walk ends for the analysis. A form that
// computes does so instead and stays open.
bool finished(const entry_screen& screen, void* data, walk_place& at) {
    if (screen.compute == nullptr) return screen.complete == nullptr || screen.complete(data);
    computed(screen, data, at);
    return false;
}

}  // namespace

std::uint64_t entry_digest(const void* bytes, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    std::uint64_t digest = 0xcbf29ce484222325u;
    for (std::size_t k = 0; k < size; ++k) digest = (digest ^ b[k]) * 0x100000001b3u;
    return digest;
}

void entry_show(const entry_screen& screen, void* data) {
    ui::key_bar(screen.key_hints, screen.title);
    for (int e = 0; e < screen.element_count; ++e) screen.elements[e].show(data);
}

entry_outcome entry_walk(const entry_screen& screen, void* data) {
    int element = 0;
    return entry_walk_from(screen, data, element);
}

entry_outcome entry_walk_from(const entry_screen& screen, void* data, int& element, int line) {
    const int n = screen.element_count;
    if (element < 0 || element >= n) {
        element = 0;
        line = 0;
    }
    walk_place at{element, 1};
    opened_state opened;
    state_keep(screen, data, opened);
    for (;;) {
        element = at.element;
        platform::key key = screen.elements[at.element].edit(data, line);
        line = 0;
        if (key == platform::key_none) {
            if (at.element + at.direction < 0 || at.element + at.direction >= n) at.direction = -at.direction;
            at.element += at.direction;  // never off the ends
            if (at.direction < 0) line = line_back_into(screen.elements[at.element], data);
            continue;
        }
        if (key == screen.aside_key) return entry_outcome::aside;
        switch (key) {
        case platform::key_esc:
            if (esc_leaves(screen, data, opened)) return entry_outcome::left;
            break;
        case platform::key_f2:
            if (finished(screen, data, at)) return entry_outcome::analyse;
            break;
        case platform::key_f4:
            if (screen.compute != nullptr && screen.print != nullptr && computed(screen, data, at)) screen.print(data);
            break;
        case platform::key_enter:
        case platform::key_down:
            if (at.element < n - 1) at = {at.element + 1, 1};
            else if (finished(screen, data, at)) return entry_outcome::analyse;
            break;
        case platform::key_up:
            if (at.element > 0) {
                at = {at.element - 1, -1};
                line = line_back_into(screen.elements[at.element], data);
            } else if (screen.up_leaves) {
                return entry_outcome::back;
            }
            break;
        default:  // any other key that ends an element: the same element again
            break;
        }
    }
}

}  // namespace ui
