// The patient identification step and the randomizing of the patient it identifies.
#pragma once

#include "trials/trial_state.h"

namespace trials {

// What the module does after the identification step.
enum class identification_result { menu, definition, list };

// The patient name or the chart number is not all blanks.
bool patient_identified(const trial_in_hand& in_hand);

// Draws the patient's fields (and the strata form of a trial with factors), display only.
void patient_identification_show(trial_in_hand& in_hand);

// Edits the fields until the patient is randomized or the user leaves: gives what comes next
// (the menu, the definition with from_identification set, or the patient list).
identification_result patient_identification(trial_in_hand& in_hand);

// Randomizes the patient into the trial's file (store::trial_randomize: drawn, written and flushed
// under the file's lock) and only then announces the allocation: the patient, the treatment's
// name, the sequence number, the stratum, the time and the receipt. 0; 1 when the chart number is
// in the trial already (a box shows that first allocation, nothing is written); negative when
// nobody was randomized (its box says why).
int patient_randomize(trial_in_hand& in_hand);

}  // namespace trials
