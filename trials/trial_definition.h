// The trial definition: title, number of treatments and treatment names, edited or shown.
#pragma once

#include "trials/trial_state.h"

namespace trials {

// The three definition steps; when the trial comes back from the identification fields it
// starts on the last treatment name.
// Gives Esc (abandon), F5 (list the patients; only with from_identification) or Enter.
int trial_definition_edit(trial_data& trial);

// Draws the definition and the patient identification fields, display only.
void trial_definition_show(trial_data& trial);

// The stored number of treatments is 1 to 9.
bool treatment_count_valid(const trial_header& header);

}  // namespace trials
