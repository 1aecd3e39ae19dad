// A block pasted into the table of variables: rows of values separated by tabs (or, in text that
// has no tab, by semicolons or commas), from the cell where the paste began; put in whole, or not
// at all with a message that says why.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/variable_grid.h"

namespace ui {

// The most bytes of one paste into the table: 2,000 rows of three cells, or 5,000 of eleven.
inline constexpr std::size_t variable_paste_limit = std::size_t{1} << 20;

// The values of a pasted text, row by row (a line end is CR, LF or CR LF; a last line end does
// not start a row; a line of nothing but blanks is a row without values).
std::vector<std::vector<std::string>> variable_paste_split(std::string_view text);

// Reads the paste that began in cell (row, column) and puts it in from there when every value
// fits the table and its cell; otherwise an ERROR box says why and nothing is changed. Gives
// whether the cells were changed. Empty values beyond the last column or row ask nothing.
bool variable_paste(const variable_table& table, int row, int column);

}  // namespace ui
