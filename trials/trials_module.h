// The entry of the Clinical Trials module: its menu, left with Esc or Quit.
#pragma once

namespace trials {

void trials_module();

}  // namespace trials
