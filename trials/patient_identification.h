// The patient identification step and the randomizing of the patient it identifies.
#pragma once

#include "trials/trial_state.h"

namespace trials {

// What the module does after the identification step.
enum identification_result { identification_menu, identification_definition, identification_list };

// The patient name or the chart number is not all blanks.
bool patient_identified(const trial_data& trial);

// Draws the two identification fields, display only.
void patient_identification_show(trial_data& trial);

// Edits the fields until the patient is randomized or the user leaves: gives what comes next
// (the menu, the definition with from_identification set, or the patient list).
identification_result patient_identification(trial_data& trial);

// Draws the treatment, writes the patient to the trial file and, once written, announces the
// treatment: 0, or -2 when the record could not be written (nobody is randomized then).
int patient_randomize(trial_data& trial);

}  // namespace trials
