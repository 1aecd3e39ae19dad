// The fields that the meta-analysis entry screens share: the title box, the number of studies,
// the names box and a yes/no answer.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace meta {

// The title box, its frame from row 3, column 8 (0-based).
platform::key title_field(char* title, int mode);

// "Number of studies: " on row 7 from column 2, its field of 3 digits at column 22 (0-based).
platform::key studies_field(std::int32_t* studies, int mode);

// The number of studies edited until it lies in 1 to limit (an ERROR box says so otherwise) or
// the user leaves with Esc; a valid number changed from a valid one calls redraw(data).
platform::key edit_studies(std::int32_t* studies, int limit, void (*redraw)(void* data), void* data);

// The names box, its frame from row 7, column 34 (0-based): three lines of names (each 10 characters and
// a NUL).
platform::key names_field(char* const* names, const char* const* labels, int start_line, int mode);

// A one-letter answer after its label, the label from the cell at (0-based): 1 for Y, 0 for N. Editing
// asks again, after an ERROR box, until the answer is Y or N or the user leaves with Esc.
platform::key yes_no_field(const char* label, ui::cell at, std::int32_t* answer, int mode);

}  // namespace meta
