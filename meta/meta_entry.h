// The meta-analysis entry screen: title, number of studies, the three names and the studies.
#pragma once

#include "meta/meta_data.h"

namespace meta {

// The data set in hand, edited by the entry screen and shown by the results.
meta_data& meta_current();

// Draws the key bar and every element with its current value.
void meta_entry_show();

// Edits the elements in order; gives 27 (Esc) or 13 (the data are complete and F2 or the end
// of the studies table asked for the analysis).
int meta_entry();

// The completeness checks, with their messages; true when the analysis can be made.
bool meta_data_complete(const meta_data& data);

}  // namespace meta
