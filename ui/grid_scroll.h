// Moving through the data rows of a scrolling grid: the view of numbered lines inside the frame
// scrolls one line when the move leaves it.
#pragma once

namespace ui {

// The data lines 1 to lines of a grid framed from top to bottom and from left to right (1-based).
struct grid_view {
    int top = 0, bottom = 0, left = 0, right = 0, lines = 0;
};

// Moves from data row R on line s to the next (or previous) row. When s was the last (first)
// line of the view, the lines inside the frame scroll up (down) one line and the result is true:
// the caller then draws the new row on line s.
bool grid_view_down(const grid_view& v, int& R, int& s);
bool grid_view_up(const grid_view& v, int& R, int& s);

}  // namespace ui
