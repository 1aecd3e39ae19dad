// The cells of a grid, integers or reals, drawn and edited through the number fields.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

struct grid_cells {
    std::int32_t* counts = nullptr;  // integer cells, or
    double* reals = nullptr;         // real cells
    int per_column = 0;
    const char* help_file = nullptr;
};

// The cell of row r and column c (0-based) in the field from the screen cell at (0-based).
void grid_cell_show(const grid_cells& cells, int r, int c, int w, cell at);
// Gives the key that ended the edit, key_paste_begin when a paste begins in the cell.
platform::key grid_cell_edit(const grid_cells& cells, int r, int c, int w, cell at);

// The paste that began in cell (r0, c0) of a grid of rows and columns (0-based), read and put
// into the cells from there: each row of the text across a row of cells, each line end on to the
// first pasted column of the next row; a header row or row labels (paste_skip_labels) left out,
// as row 24 says. Each value passes the checks of typing; the first that a cell cannot take (or
// that falls outside the grid) refuses the whole paste with an ERROR box naming its row and
// column, and no cell changes. The caller draws the cells again. The box counts columns from the
// grid's first cells, or from first_column when columns of other fields (a name) stand before
// them.
void grid_paste(const grid_cells& cells, int rows, int columns, int w, int r0, int c0, int first_column = 1);

// The grid's column headings, each centred in place in 10 characters, on the row of first;
// column k's heading starts at first.col + 12 k.
void grid_headings(char* const* headings, int columns, cell first);

}  // namespace ui
