// A grid of numbered rows, one per item (a study, a stratum): its name and its numbers in columns
// laid out by a table, scrolling one line at a time inside its frame.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {

// Where the value of a row in one column is: one of the three.
struct row_value {
    char* name = nullptr;           // a name: the column's width in characters and a zero byte
    std::int32_t* count = nullptr;  // a count, in an integer field
    double* real = nullptr;         // a real, in a real field
};

// One column: the heading is centred in the first slot - 1 characters of its slot, the cell
// (width characters) in the whole slot. cell edits or draws the value of row R from the screen
// cell at; or, when cell is nullptr, the grid does it with the field of the value that value
// gives for row R and column c (field_name, field_integer, field_real; in a table with a paste,
// their cells that hand it to the table).
struct row_column {
    const char* heading;
    int offset;  // of the slot's first character from the frame's left column
    int slot;
    int width;
    platform::key (*cell)(void* data, int R, int c, int width, ui::cell at, const char* help_file, int mode);
    row_value (*value)(void* data, int R, int c) = nullptr;
};

struct row_table {
    void* data;
    int rows;  // exactly as many as there are items
    const row_column* columns;
    int column_count;
    int inner;  // the right frame column is left + inner
    // A paste that began in cell (R, c), whose cell gave key_paste_begin: read and put into the
    // data (nullptr: each cell takes its paste itself). The grid draws its rows again after it.
    void (*paste)(void* data, int R, int c) = nullptr;
};

// The frame from its top left corner at top_left to its bottom border on row bottom (0-based).
// Gives key_none in display mode and for a table without rows, else the key that ended the edit:
// Esc, F2 to F10, Down on the last row, Up on the first, Enter on the last cell.
platform::key grid_row_table(const row_table& table, cell top_left, int bottom, const char* title,
                             const char* help_file, int mode);

// The screen column of a column's cell in a grid whose frame's left side is in column left.
int row_cell_col(const row_column& column, int left);

}  // namespace ui
