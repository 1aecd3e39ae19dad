// The trial definition: title, treatments and their weights, the method and its block sizes, the
// strata factors and their levels, edited or shown.
#pragma once

#include "trials/trial_state.h"

namespace trials {

// How the definition was left: abandoned with Esc (confirmed when something was changed), F5 to
// list the patients (only with from_identification), or done (the end of the last field, or F2,
// with a definition that keeps every rule).
enum class definition_outcome { abandoned, list_patients, done };

// The definition's walk; when the trial comes back from the identification fields it starts on the
// last treatment's weight.
definition_outcome trial_definition_edit(trial_in_hand& in_hand);

// Draws the whole definition, display only.
void trial_definition_show(trial_in_hand& in_hand);

// The box that says what is wrong with the definition, if anything: true when nothing is.
bool definition_passed(trial_in_hand& in_hand);

}  // namespace trials
