// The trial in hand: what the module holds while it runs, as the entry fields edit it, handed to
// every step and screen that reads or changes it.
#pragma once
#include "store/catalogue.h"
#include "store/trial_data.h"
#include "store/trial_randomize.h"

namespace trials {

struct trial_in_hand {
    store::catalogue_record record;    // title and data-set number
    store::trial_data trial;           // its title as a 60-character field, the definition, the allocations read
    char method_letter = 'S';          // S, B or M as typed (the definition's method once valid)
    store::trial_patient patient;      // the patient being identified and the levels chosen
    bool new_trial = false;            // until the catalogue has the trial
    bool from_identification = false;  // back from the patient fields
};

// The values of a new trial (store::trial_data_clear), simple randomization, a blank patient.
void trial_clear(trial_in_hand& in_hand);
// Blank patient name and chart number, no level chosen.
void patient_clear(trial_in_hand& in_hand);
// The title of the current catalogue record, as a 60-character field.
void title_from_record(trial_in_hand& in_hand);
// The letter of the definition's method: S, B or M.
char method_letter_of(store::trial_method method);

}  // namespace trials
