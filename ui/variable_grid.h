// A table of variables: named columns of numbers, short texts, small codes (an event 1 or 0) or
// cells that hold either a number or a text (a variable whose kind its cells tell)
// over up to thousands of numbered rows, edited cell by cell inside a frame that scrolls down
// when the rows do not fit and across when the columns do not; a block pasted from a
// spreadsheet goes in whole or not at all. The data stay where their owner keeps them: each
// column is told the array that holds its cells. Rows, columns and screen places are 0-based.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"

namespace ui {

// number_or_text: a text cell whose value, when it reads as a number, is shown right-aligned as
// numbers are (a decimal comma typed or pasted in it is kept as a point, and NA, R's missing
// value, leaves the cell empty).
enum class variable_type { number, text, code, number_or_text };

inline constexpr int variable_text_most = 10;     // characters of a text cell
inline constexpr int variable_number_most = 12;   // characters of a number cell
inline constexpr int variable_decimals_most = 4;  // digits after the point of a number cell
inline constexpr int variable_codes_most = 10;    // a code is one digit

struct variable_column {
    const char* name = nullptr;  // the heading, centred in 10 characters (trailing blanks dropped)
    variable_type type = variable_type::number;
    int width = 10;         // number: 1 to 12 characters; text and number_or_text: 1 to 10; code: 1
    int decimals = 0;       // number: at most this many digits after the point (0 to 4)
    bool negative = false;  // number: a minus sign may be typed
    int codes = 2;          // code: the values 0 to codes - 1, typed as their digit
    // The cells, row r of the column at index r: a number (store::missing_real() where empty), a
    // code (store::missing_code where empty), or a text (also of number_or_text) of width
    // characters padded with blanks and a NUL at texts + r * (width + 1) (all blanks where empty).
    double* numbers = nullptr;
    std::int8_t* code_cells = nullptr;
    char* texts = nullptr;
};

struct variable_table {
    const variable_column* columns = nullptr;
    int column_count = 0;
    int rows = 0;                     // numbered 1 to rows on the screen
    const char* help_file = nullptr;  // F1 in a cell
};

// The frame: its top and bottom rows (the headings on the row below the top, the data lines
// between them), its left column and the rightmost column it may take (it ends sooner when every
// column fits), the title in its top border.
struct variable_frame {
    int top = 0, left = 0, bottom = 0, right = 79;
    const char* title = "";
};

// Where the cell being edited is and which rows and columns are in view: the caller keeps it
// between edits, so that an edit goes on where the last one ended.
struct variable_cursor {
    int row = 0, column = 0;
    int first_row = 0, first_column = 0;
};

// Draws the grid; in edit mode edits it from the cursor's cell and gives the key that ended the
// edit: Esc, F2 to F10, Up on the first row, Down on the last, Enter on the last cell of the last
// row. Gives key_none in display mode (the cursor's view drawn). In a cell: Enter the next cell
// (the first of the next row after the last), Up and Down, Left and Right; PgDn and PgUp the next
// or the previous page of rows, from its first row (the last or the first row where there is no
// such page); Home the first row, End the row after the last that holds a value; Del empties the
// cell, Backspace takes back the last character typed, F1 shows the help file.
platform::key variable_grid(const variable_table& table, const variable_frame& frame, variable_cursor& cursor,
                            int mode);

// The row after the last one that holds any value (0 for an empty table, rows - 1 at most).
int variable_first_free_row(const variable_table& table);

}  // namespace ui
