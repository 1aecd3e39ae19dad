// The tables of studies: one numbered row per study, its name and its numbers in columns laid
// out by a table, scrolling one line at a time inside its frame.
#pragma once

#include "store/meta_data.h"

namespace meta {

// One column of a studies table: the heading is centred in the first slot - 1 characters of its
// slot, the cell (width characters) in the whole slot. cell edits or draws the value of study R.
struct study_column {
    const char* heading;
    int offset;  // of the slot's first character from the frame's left column
    int slot;
    int width;
    int (*cell)(void* data, int R, int c, int width, int row, int col, const char* help_file, int mode);
};

struct study_table {
    void* data;
    int studies;  // rows: exactly as many as there are studies
    const study_column* columns;
    int column_count;
    int inner;  // the right frame column is left + inner
};

// Rows and columns 1-based. Gives 0 in display mode, else the key that ended the edit: Esc,
// F2 to F10, Down on the last study, Up on the first, Enter on the last cell.
int grid_study_table(const study_table& table, int top, int left, int bottom, const char* title, const char* help_file,
                     int mode);

// The table of the two-by-two data set: the name, the four counts and the subgroup.
int grid_studies(store::meta_data& data, int top, int left, int bottom, const char* title, const char* help_file,
                 int mode);

// The screen column (1-based) of cell column c (0 the name, 1 to 4 the counts, 5 the subgroup) of a
// grid at left.
int study_cell_col(int left, int c);

}  // namespace meta
