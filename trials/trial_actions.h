// The four actions of the module menu on the trial in hand, each ending where the menu is shown again.
#pragma once

#include "trials/trial_state.h"

namespace trials {

void trial_randomize_patient(trial_in_hand& in_hand);
void trial_list_patients(trial_in_hand& in_hand);
void trial_create(trial_in_hand& in_hand);
void trial_delete(trial_in_hand& in_hand);

}  // namespace trials
