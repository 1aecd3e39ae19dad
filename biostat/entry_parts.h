// Pieces the four entry screens share: the title box, labels, heading copies and the messages
// of the checks.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace biostat {

inline constexpr const char* entry_key_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data";

// The "Analysis title" box: one field 60 wide, its frame from row 3, column 8 (0-based).
platform::key title_box(char* title, int start_line, int mode);

// Copies of name fields for grid headings, which the grids centre in place: the stored names
// keep the form they were typed in.
struct heading_copies {
    char text[store::table_limit][store::name_width + 1] = {};
    char* items[5] = {};
};
void headings_of(heading_copies& h, const char (*names)[store::name_width + 1], int n);

// Pointers to n name fields, as the text forms take them.
struct name_pointers {
    char* items[5] = {};
};
name_pointers pointers_of(char (*names)[store::name_width + 1], int n);

void negative_message();  // a count below zero

// Counts of a grid_counts array over columns x rows: 0 all present and not negative; else the
// message has been shown and the result is negative.
int counts_check(const std::int32_t* cells, int columns, int rows);

}  // namespace biostat
