// The widths of the fixed-width fields every data file and catalogue stores, and the column
// lengths of the grids whose cells are stored as they are edited.
#pragma once

namespace store {

// A title: 60 characters padded with blanks, then a NUL (title_width + 1 bytes).
inline constexpr int title_width = 60;

// A name: 10 characters padded with blanks, then a NUL (name_width + 1 bytes).
inline constexpr int name_width = 10;

// Counts and data points are stored column after column, the cell of row r and column c at
// per_column * c + r; a data-point column is also the most rows a data set holds.
inline constexpr int counts_per_column = 10;
inline constexpr int points_per_column = 200;

}  // namespace store
