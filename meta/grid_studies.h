// The tables of studies: one numbered row per study, its name and its numbers in columns laid
// out by a table, scrolling one line at a time inside its frame.
#pragma once

#include "store/meta_data.h"
#include "ui/grid_rows.h"

namespace meta {

// A studies table is the kit's grid of rows, a row per study.
using study_column = ui::row_column;
using study_table = ui::row_table;

// Rows and columns 1-based. Gives 0 in display mode, else the key that ended the edit: Esc,
// F2 to F10, Down on the last study, Up on the first, Enter on the last cell.
inline int grid_study_table(const study_table& table, int top, int left, int bottom, const char* title,
                            const char* help_file, int mode) {
    return ui::grid_row_table(table, top, left, bottom, title, help_file, mode);
}

// The table of the two-by-two data set: the name and the four counts.
int grid_studies(store::meta_data& data, int top, int left, int bottom, const char* title, const char* help_file,
                 int mode);

// The screen column (1-based) of cell column c (0 the name, 1 to 4 the counts) of a grid at left.
int study_cell_col(int left, int c);

}  // namespace meta
