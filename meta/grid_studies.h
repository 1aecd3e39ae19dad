// The tables of studies: one numbered row per study, its name and its numbers in columns laid
// out by a table, scrolling one line at a time inside its frame.
#pragma once

#include "platform/key_codes.h"
#include "store/meta_data.h"
#include "ui/grid_rows.h"
#include "ui/screen.h"

namespace meta {

// A studies table is the kit's grid of rows, a row per study; its columns give where their values
// are (value, no cell of their own), and its paste is study_paste's.
using study_column = ui::row_column;
using study_table = ui::row_table;
using study_value = ui::row_value;

// The frame from its top left corner at top_left to its bottom border on row bottom (0-based).
// Gives key_none in display mode and for a table without studies, else the key that ended the
// edit: Esc, F2 to F10, Down on the last study, Up on the first, Enter on the last cell. A paste
// begun in a cell fills the table from there.
inline platform::key grid_study_table(const study_table& table, ui::cell top_left, int bottom, const char* title,
                                      const char* help_file, int mode) {
    return ui::grid_row_table(table, top_left, bottom, title, help_file, mode);
}

// The table of the two-by-two data set: the name, the four counts and the subgroup.
platform::key grid_studies(store::meta_data& data, ui::cell top_left, int bottom, const char* title,
                           const char* help_file, int mode);

// The screen column of cell column c (0 the name, 1 to 4 the counts, 5 the subgroup) of a grid
// whose frame's left side is in column left.
int study_cell_col(int left, int c);

}  // namespace meta
