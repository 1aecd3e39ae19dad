// The entry of the Decision Analysis module: its top-level menu, left with Esc.
#pragma once

namespace decision {

void decision_module();

}  // namespace decision
