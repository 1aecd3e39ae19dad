// centre_text: a heading rewritten in place, centred in a given width.
#include "ui/grid.h"

#include <cstring>

namespace ui {

void centre_text(char* text, int width) {
    if (width < 0) width = 0;
    const char* start = text;
    while (*start == ' ') ++start;
    int length = 0;
    while (length < width && start[length] != '\0') ++length;
    while (length > 0 && start[length - 1] == ' ') --length;
    int front = (width - length + 1) / 2;
    std::memmove(text + front, start, static_cast<std::size_t>(length));
    std::memset(text, ' ', static_cast<std::size_t>(front));
    std::memset(text + front + length, ' ', static_cast<std::size_t>(width - front - length));
    text[width] = '\0';
}

}  // namespace ui
