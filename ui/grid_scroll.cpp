// The moves through the cells of grids whose rows do not all fit in their frame, scrolling one line.
#include "ui/grid_scroll.h"

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

bool grid_view_down(const grid_view& v, int& R, int& s) {
    ++R;
    if (s < v.lines) {
        ++s;
        return false;
    }
    scroll_region_up(v.top + 2, v.bottom - 1, v.left + 1, v.right - 1);
    return true;
}

bool grid_view_up(const grid_view& v, int& R, int& s) {
    --R;
    if (s > 1) {
        --s;
        return false;
    }
    scroll_region_down(v.top + 2, v.bottom - 1, v.left + 1, v.right - 1);
    return true;
}

int grid_view_key(const grid_view& v, platform::key key, int rows, int columns, int& R, int& s, int& c) {
    bool last_row = R == rows - 1, last_col = c == columns - 1;
    switch (key) {
    case platform::key_down:
        if (last_row) return grid_key_ends;
        return grid_view_down(v, R, s) ? grid_key_draw : grid_key_moved;
    case platform::key_up:
        if (R == 0) return grid_key_ends;
        return grid_view_up(v, R, s) ? grid_key_draw : grid_key_moved;
    case platform::key_enter:
        if (!last_col) {
            ++c;
            return grid_key_moved;
        }
        if (last_row) return grid_key_ends;
        c = 0;
        return grid_view_down(v, R, s) ? grid_key_draw : grid_key_moved;
    case platform::key_right:
        if (!last_col) ++c;
        return grid_key_moved;
    case platform::key_left:
        if (c > 0) --c;
        return grid_key_moved;
    default: return grid_key_ends;
    }
}

}  // namespace ui
