// Moving through the data rows of a scrolling grid: the view of numbered lines inside the frame
// scrolls one line when the move leaves it.
#pragma once

#include "platform/key_codes.h"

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

// What grid_view_key did with a key: ends gives the key back to the caller (Down on the last row,
// Up on the first, Enter on the last cell, any key not named below); moved, the cell moved within
// the view (or stayed); draw, the view scrolled and the caller draws row R on line s.
inline constexpr int grid_key_ends = 0;
inline constexpr int grid_key_moved = 1;
inline constexpr int grid_key_draw = 2;

// Moves from cell (R, c) on line s for the key, in a grid of rows data rows and columns columns:
// Down and Up by a row, Enter to the next cell (the first of the next row after the last
// column), Right and Left within the row.
int grid_view_key(const grid_view& v, platform::key key, int rows, int columns, int& R, int& s, int& c);

}  // namespace ui
