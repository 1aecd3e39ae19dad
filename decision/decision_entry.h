// The entry screen of a decision data set: five groups edited in turn, with their checks.
#pragma once

namespace decision {

inline constexpr const char* screen_title = "Decision analysis";
inline constexpr const char* entry_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data";

// Edits the data set in hand: 27 when abandoned, 13 when complete and to be analysed.
int decision_data_edit();

// The entry screen's frame and every group in display-only mode.
void decision_data_show();

// True when every number is present; otherwise says so in a box and gives false.
bool decision_data_complete();

}  // namespace decision
