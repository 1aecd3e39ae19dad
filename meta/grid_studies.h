// The table of studies: one numbered row per study, its name and four counts, scrolling eight
// rows at a time inside its frame.
#pragma once

#include "meta/meta_data.h"

namespace meta {

// Rows and columns 1-based. Gives 0 in display mode, else the key that ended the edit: Esc,
// F2 to F10, Down on the last study, Up on the first, Enter on the last cell.
int grid_studies(meta_data& data, int top, int left, int bottom, const char* title, const char* help_file, int mode);

// The screen column (1-based) of cell column c (0 the name, 1 to 4 the counts) of a grid at left.
int study_cell_col(int left, int c);

}  // namespace meta
