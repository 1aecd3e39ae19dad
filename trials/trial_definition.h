// The trial definition: title, number of treatments and treatment names, edited or shown.
#pragma once

namespace trials {

// The three definition steps; with from_identification it starts on the last treatment name.
// Gives Esc (abandon), F5 (list the patients; only with from_identification) or Enter.
int trial_definition_edit(bool from_identification);

// Draws the definition and the patient identification fields, display only.
void trial_definition_show();

// The stored number of treatments is 1 to 9.
bool treatment_count_valid();

}  // namespace trials
