// The trial definition: title, number of treatments and treatment names, edited or shown.
#pragma once

#include "trials/trial_state.h"

namespace trials {

// How the definition was left: abandoned with Esc, F5 to list the patients (only with
// from_identification), or done (Enter or Down on the last name).
enum class definition_outcome { abandoned, list_patients, done };

// The three definition steps; when the trial comes back from the identification fields it
// starts on the last treatment name.
definition_outcome trial_definition_edit(trial_data& trial);

// Draws the definition and the patient identification fields, display only.
void trial_definition_show(trial_data& trial);

// The stored number of treatments is 1 to 9.
bool treatment_count_valid(const trial_header& header);

}  // namespace trials
