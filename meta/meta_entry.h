// The meta-analysis entry screen: title, number of studies, the three names and the studies.
#pragma once

#include "store/meta_data.h"
#include "ui/entry_screen.h"

namespace meta {

// The entry screen of the kit, on a meta_data.
extern const ui::entry_screen meta_entry;

// The completeness checks, with their messages; true when the analysis can be made.
bool meta_data_complete(const store::meta_data& data);

}  // namespace meta
