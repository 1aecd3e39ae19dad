// The entry screen of a decision data set: five groups edited in turn, with their checks.
#pragma once

#include "store/decision_data.h"
#include "ui/entry_screen.h"

namespace decision {

inline constexpr const char* screen_title = "Decision analysis";
inline constexpr const char* entry_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data";

// The entry screen of the kit: the five groups of the decision_set walked, each checked before
// the walk moves on.
extern const ui::entry_screen decision_entry;

// True when every number of set is present; otherwise says so in a box and gives false.
bool decision_data_complete(const store::decision_set& set);

}  // namespace decision
