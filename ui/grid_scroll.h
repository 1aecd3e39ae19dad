// Moving through the cells of a grid whose data rows do not all fit in its frame: the rows are a
// list of the kit in the window inside the frame, scrolling one line when a move leaves it.
#pragma once

#include "platform/key_codes.h"
#include "ui/list_screen.h"

namespace ui {

// What grid_move did with a key: ends gives the key back to the caller (Down on the last row, Up
// on the first, Enter on the last cell, any key not named below); moved, the cell moved within
// the window (or stayed); draw, the window scrolled and the caller draws the current row on its
// line.
enum class grid_step { ends, moved, draw };

// Moves from the cell of the current row and column c, in a grid of columns columns: Down and Up
// by a row, Enter to the next cell (the first of the next row after the last column), Right and
// Left within the row.
grid_step grid_move(const list_window& w, platform::key key, list_place& at, int columns, int& c);

}  // namespace ui
