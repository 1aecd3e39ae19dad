// The four actions of the module menu, each ending where the menu is shown again.
#pragma once

namespace trials {

void trial_randomize_patient();
void trial_list_patients();
void trial_create();
void trial_delete();

}  // namespace trials
