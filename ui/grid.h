// The data grids: framed tables of number fields with headings (and row labels), edited in place.
// Screen rows and columns are 1-based; cells are stored column after column, the cell of
// row r and column c (both counted from 0) at per_column * c + r.
#pragma once
#include <cstdint>

#include "store/widths.h"

namespace ui {

// Cells per column: grid_counts store::counts_per_column, grid_points store::points_per_column.
inline constexpr int reals_per_column = 5;  // grid_reals

// Each heading is a writable buffer of at least 11 bytes, centred in 10 characters in place.
// Give 0 in display mode, else the key that ended the edit: Esc, F2 to F10, Down on the last
// row, Up on the first row, Enter on the last cell.
int grid_counts(std::int32_t* cells, int columns, int rows, int w, int top, int left, const char* title,
                char* const* headings, const char* const* row_labels, const char* help_file, int mode);
int grid_reals(double* cells, int columns, int rows, int w, int top, int left, const char* title, char* const* headings,
               const char* const* row_labels, const char* help_file, int mode);

// Up to 200 numbered rows scrolling between top and bottom: Esc, F2 to F10, Down on row 200,
// Up on row 1, Enter on the last column of row 200; 0 in display mode.
int grid_points(double* cells, int columns, int w, int top, int left, int bottom, const char* title,
                char* const* headings, const char* help_file, int mode);
// The same with rows numbered rows (at most 9999), each column rows cells long: row r and column c
// at rows c + r.
int grid_points_rows(double* cells, int rows, int columns, int w, int top, int left, int bottom, const char* title,
                     char* const* headings, const char* help_file, int mode);

// Rewrites text in place as exactly width characters, centred, followed by a zero byte; the
// buffer must hold width + 1 bytes.
void centre_text(char* text, int width);

}  // namespace ui
