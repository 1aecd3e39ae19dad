// The fields that the meta-analysis entry screens share: the title box, the number of studies,
// the names box and a yes/no answer.
#pragma once
#include <cstdint>

namespace meta {

// The title box at row 4, column 9 (1-based).
int title_field(char* title, int mode);

// "Number of studies: " at row 8, its field of 3 digits at column 23.
int studies_field(std::int32_t* studies, int mode);

// The number of studies edited until it lies in 1 to limit (an ERROR box says so otherwise) or
// the user leaves with Esc; a valid number changed from a valid one calls redraw(data).
int edit_studies(std::int32_t* studies, int limit, void (*redraw)(void* data), void* data);

// The names box at row 8, column 35: three lines of names (each 10 characters and a NUL).
int names_field(char* const* names, const char* const* labels, int start_line, int mode);

// A one-letter answer after its label at a 0-based row and column: 1 for Y, 0 for N. Editing
// asks again, after an ERROR box, until the answer is Y or N or the user leaves with Esc.
int yes_no_field(const char* label, int row, int col, std::int32_t* answer, int mode);

}  // namespace meta
