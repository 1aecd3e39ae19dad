// The entry of the Clinical Trials module: its top-level menu, left with Esc.
#pragma once

namespace trials {

void trials_module();

}  // namespace trials
