// The tables of studies: one numbered row per study, its name and its numbers in columns laid
// out by a table, scrolling one line at a time inside its frame.
#pragma once

#include "platform/key_codes.h"
#include "store/meta_data.h"
#include "ui/screen.h"

namespace meta {

// One column of a studies table: the heading is centred in the first slot - 1 characters of its
// slot, the cell (width characters) in the whole slot. cell edits or draws the value of study R
// from the screen cell at.
struct study_column {
    const char* heading;
    int offset;  // of the slot's first character from the frame's left column
    int slot;
    int width;
    platform::key (*cell)(void* data, int R, int c, int width, ui::cell at, const char* help_file, int mode);
};

struct study_table {
    void* data;
    int studies;  // rows: exactly as many as there are studies
    const study_column* columns;
    int column_count;
    int inner;  // the right frame column is left + inner
};

// The frame from its top left corner at top_left to its bottom border on row bottom (0-based).
// Gives key_none in display mode and for a table without studies, else the key that ended the
// edit: Esc, F2 to F10, Down on the last study, Up on the first, Enter on the last cell.
platform::key grid_study_table(const study_table& table, ui::cell top_left, int bottom, const char* title,
                               const char* help_file, int mode);

// The table of the two-by-two data set: the name, the four counts and the subgroup.
platform::key grid_studies(store::meta_data& data, ui::cell top_left, int bottom, const char* title,
                           const char* help_file, int mode);

// The screen column of cell column c (0 the name, 1 to 4 the counts, 5 the subgroup) of a grid
// whose frame's left side is in column left.
int study_cell_col(int left, int c);

}  // namespace meta
