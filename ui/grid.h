// The data grids: framed tables of number fields with headings (and row labels), edited in place.
// Screen rows and columns are 0-based; cells are stored column after column, the cell of
// row r and column c (both counted from 0) at per_column * c + r.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "store/widths.h"
#include "ui/screen.h"

namespace ui {

// Cells per column: grid_counts store::counts_per_column, grid_points store::points_per_column
// unless given.
inline constexpr int reals_per_column = 5;  // grid_reals

// The frame's top left corner at top_left. Each heading is a writable buffer of at least 11
// bytes, centred in 10 characters in place.
// Give key_none in display mode (and for a grid without cells), else the key that ended the
// edit: Esc, F2 to F10, Down on the last row, Up on the first row, Enter on the last cell.
platform::key grid_counts(std::int32_t* cells, int columns, int rows, int w, cell top_left, const char* title,
                          char* const* headings, const char* const* row_labels, const char* help_file, int mode);
platform::key grid_reals(double* cells, int columns, int rows, int w, cell top_left, const char* title,
                         char* const* headings, const char* const* row_labels, const char* help_file, int mode);

// Up to 200 numbered rows (or rows, cells per column, up to 9999) scrolling in a frame from
// top_left to its bottom border on row bottom: Esc, F2 to F10, Down on the last row, Up on row 1,
// Enter on the last column of the last row; key_none in display mode.
platform::key grid_points(double* cells, int columns, int w, cell top_left, int bottom, const char* title,
                          char* const* headings, const char* help_file, int mode, int rows = store::points_per_column);

// Rewrites text in place as exactly width characters, centred, followed by a zero byte; the
// buffer must hold width + 1 bytes.
void centre_text(char* text, int width);

}  // namespace ui
