// A paste into a studies table: rows of names and numbers put in from the cell where the paste
// began, every value checked first as its cell's field would take it typed, then all put in or none.
#pragma once

#include "meta/grid_studies.h"

namespace meta {

// Reads the paste that began in the cell of study r0 and column c0 (both 0-based) and puts it
// into the table from there: each row of the text across a study, each line end on to the next
// study from column c0 again. Values are separated by tabs and semicolons, and by commas
// (paste_commas_separate) in text without a tab or semicolon; by blanks only in text with none of
// these, so that a name keeps its blanks (and a decimal comma its comma) among tabs. A header row
// or a first column of row labels is left out (paste_skip_labels, the names and subgroups counting
// as data), as row 24 then says. A name takes the characters of a text field (code page 437
// without its control codes; the key decoder gives 127 for a pasted character that code page 437
// lacks) up to the column's width, a count what the integer field takes typed, a real what the
// real field takes; an empty value empties its cell, and beyond the last column asks nothing.
// Nothing changes, and an ERROR box says why, when the paste is longer than paste_limit, has more
// rows than the table has studies from r0, or holds a value that its cell cannot take or that
// falls beyond the last column. Gives whether the cells were changed; the caller draws them again.
// Every column of the table gives where its values are (value).
bool study_paste(const study_table& table, int r0, int c0);

}  // namespace meta
