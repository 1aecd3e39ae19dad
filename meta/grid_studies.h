// The tables of studies: one numbered row per study, its name and its numbers in columns laid
// out by a table, scrolling one line at a time inside its frame.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "store/meta_data.h"
#include "ui/screen.h"

namespace meta {

// Where the value of a study in one column of a studies table is: one of the three.
struct study_value {
    char* name = nullptr;           // a name: the column's width in characters and a zero byte
    std::int32_t* count = nullptr;  // a count, in an integer field
    double* real = nullptr;         // a real, in a real field
};

// One column of a studies table: the heading is centred in the first slot - 1 characters of its
// slot, the cell (a field of width characters) in the whole slot; value gives where the value of
// study R in column c is.
struct study_column {
    const char* heading;
    int offset;  // of the slot's first character from the frame's left column
    int slot;
    int width;
    study_value (*value)(void* data, int R, int c);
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
// edit: Esc, F2 to F10, Down on the last study, Up on the first, Enter on the last cell. A paste
// begun in a cell fills the table from there (study_paste).
platform::key grid_study_table(const study_table& table, ui::cell top_left, int bottom, const char* title,
                               const char* help_file, int mode);

// The table of the two-by-two data set: the name, the four counts and the subgroup.
platform::key grid_studies(store::meta_data& data, ui::cell top_left, int bottom, const char* title,
                           const char* help_file, int mode);

// The screen column of cell column c (0 the name, 1 to 4 the counts, 5 the subgroup) of a grid
// whose frame's left side is in column left.
int study_cell_col(int left, int c);

}  // namespace meta
