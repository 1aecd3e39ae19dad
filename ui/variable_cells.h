// The cells of the table of variables: their text on the screen, what they take typed or pasted,
// their values read and written where the columns keep them, and the edit of one cell.
#pragma once
#include <cstdint>
#include <string>

#include "platform/key_codes.h"
#include "ui/screen.h"
#include "ui/variable_grid.h"

namespace ui {

// What a cell makes of a text typed or pasted into it.
inline constexpr int cell_ok = 0;
inline constexpr int cell_not_taken = 1;          // a character of a kind the cell never takes
inline constexpr int cell_misplaced = 2;          // a sign, a point or a blank where it cannot stand
inline constexpr int cell_too_long = 3;           // more characters than the cell holds
inline constexpr int cell_too_many_decimals = 4;  // more digits after the point than the column has
inline constexpr int cell_negative = 5;           // a minus in a column of values not below 0
inline constexpr int cell_not_a_code = 6;         // a code outside 0 to codes - 1

struct cell_value {
    double number = 0;
    std::int8_t code = 0;
    char text[variable_text_most + 1] = {};
};

// The cell as the grid shows it: width characters, '_' where nothing stands (a number
// right-aligned, a text or a code from the left).
std::string variable_cell_text(const variable_column& c, int row);

bool variable_cell_empty(const variable_column& c, int row);
void variable_cell_clear(const variable_column& c, int row);

// Whether the cell takes the text as far as it is typed ("-" and "2." are on the way to numbers).
int variable_typed_check(const variable_column& c, const std::string& text);

// A whole value, blanks around it left out, as the cell takes it: "" is the empty cell.
int variable_value_of(const variable_column& c, const std::string& text, cell_value& value);
void variable_value_put(const variable_column& c, int row, const cell_value& value);

// What the cell takes, for row 24 and the paste's message: "a number (10 characters, 0 or more,
// up to 4 decimals)", "1 or 0", "a text of up to 10 characters".
std::string variable_takes(const variable_column& c);

// Edits the cell at the screen place `at` and gives the key that ended the edit
// (Esc, Enter, the arrows, Home, End, PgUp, PgDn, F2 to F10) or key_paste_begin, the value stored
// first. Typing replaces the value; Backspace takes back the last character; Del empties the cell.
platform::key variable_cell_edit(const variable_column& c, int row, cell at, const char* help_file);

}  // namespace ui
