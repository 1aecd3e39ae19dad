// The cells of a grid, integers or reals, drawn and edited through the number fields.
#pragma once
#include <cstdint>

namespace ui {

struct grid_cells {
    std::int32_t* counts = nullptr;  // integer cells, or
    double* reals = nullptr;         // real cells
    int per_column = 0;
    const char* help_file = nullptr;
};

// The cell of row r and column c (0-based) in the field at the 1-based row and col.
void grid_cell_show(const grid_cells& cells, int r, int c, int w, int row, int col);
int grid_cell_edit(const grid_cells& cells, int r, int c, int w, int row, int col);

// The grid's column headings, each centred in place in 10 characters, from the 1-based row;
// column k's heading starts at first_col + 12 k.
void grid_headings(char* const* headings, int columns, int row, int first_col);

}  // namespace ui
