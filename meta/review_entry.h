// The entry screens of the mean-difference and published-estimate data sets: title, number of
// studies (1 to 30), the kind of effect, the names and the studies table.
#pragma once

#include "store/mec_data.h"
#include "store/meg_data.h"
#include "ui/entry_screen.h"

namespace meta {

extern const ui::entry_screen mec_entry;  // on an mec_data
extern const ui::entry_screen meg_entry;  // on a meg_data

// The checks of F2, each with its ERROR box; true when the analysis can be made.
bool mec_data_complete(const store::mec_data& data);
bool meg_data_complete(const store::meg_data& data);

}  // namespace meta
