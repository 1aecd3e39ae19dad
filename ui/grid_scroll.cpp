// The one-line scrolling of grids whose rows do not all fit in their frame.
#include "ui/grid_scroll.h"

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

}  // namespace ui
