// The list screen of a catalogue: its titles on rows 3 to 21 (0-based), one chosen with the cursor
// keys.
#pragma once

#include "store/catalogue.h"

namespace ui {

// The list position of the record chosen (its record filled in), or -1 when none was.
int catalogue_select(const char* file_name, store::catalogue_record* record);

}  // namespace ui
