// The entry of the decision-analysis module: its menu of data sets, left with Esc or Quit.
#pragma once

namespace decision {

void decision_module();

}  // namespace decision
