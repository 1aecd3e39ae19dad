// The two layouts of the meta-analysis data files ("MET", "MEC" and "MEG"): the first holds 15
// studies of 2 x 2 counts or 30 of the other kinds and starts with the number of studies; the
// second holds up to meta_studies studies, each with its subgroup's name, and starts with the
// kind's three letters and the version byte meta_layout_version. A data set that the first layout
// can hold (no more studies than it has room for, no subgroup named) is written in it, so that
// its file stays as it was; any other in the second.
#pragma once

#include "stats/meta_limits.h"
#include "store/widths.h"

namespace store {

inline constexpr int meta_studies = stats::meta_study_limit;  // the studies a data set holds
inline constexpr unsigned char meta_layout_version = 2;
inline constexpr int meta_layout_mark_size = 4;

// A study's name or subgroup name: 10 characters and a NUL.
using study_name = char[store::name_width + 1];

// The mark of the second layout: the code's three letters, then the version byte.
unsigned char* put_layout_mark(unsigned char* out, const char* code);

// What the file starts with: 2 the mark of the second layout; 1 no mark of the code (the first
// layout); 0 the code's letters with another version byte, a file this program cannot read.
int layout_of(const unsigned char* bytes, int size, const char* code);

// Whether the names of the first `studies` studies are all blank (or empty).
bool names_blank(const study_name* names, int studies);

}  // namespace store
