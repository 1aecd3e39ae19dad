// The patient's level of each strata factor, chosen from the factor's levels and never typed: a
// framed form of one line per factor, its name as the label. Rows and columns 0-based.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "store/trial_data.h"
#include "ui/screen.h"

namespace trials {

// The frame's top left corner at top_left; levels[f] is 0 (none chosen yet, shown blank) or a level
// from 1. In edit mode the space bar or Right chooses the next level, Left the one before, a digit
// that level; Enter and Down go to the next line, Up to the one before; the key that leaves is
// given: Esc, Enter or Down on the last line, Up on the first, F2 to F10. key_none in display mode
// and for a trial without factors.
platform::key levels_choice(const store::trial_definition& definition, std::int32_t* levels, ui::cell top_left,
                            int start_line, int mode);

}  // namespace trials
