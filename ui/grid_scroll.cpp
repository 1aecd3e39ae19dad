// The moves through the cells of grids whose rows do not all fit in their frame, scrolling one line.
#include "ui/grid_scroll.h"

namespace ui {
namespace {

grid_step line_step(const list_window& w, list_place& at, int step) {
    return list_line(w, at, step) == list_move::scrolled ? grid_step::draw : grid_step::moved;
}

}  // namespace

grid_step grid_move(const list_window& w, platform::key key, list_place& at, int columns, int& c) {
    bool last_row = at.current == at.count - 1, last_col = c == columns - 1;
    switch (key) {
    case platform::key_down:
        if (last_row) return grid_step::ends;
        return line_step(w, at, 1);
    case platform::key_up:
        if (at.current == 0) return grid_step::ends;
        return line_step(w, at, -1);
    case platform::key_enter:
        if (!last_col) {
            ++c;
            return grid_step::moved;
        }
        if (last_row) return grid_step::ends;
        c = 0;
        return line_step(w, at, 1);
    case platform::key_right:
        if (!last_col) ++c;
        return grid_step::moved;
    case platform::key_left:
        if (c > 0) --c;
        return grid_step::moved;
    default: return grid_step::ends;
    }
}

}  // namespace ui
