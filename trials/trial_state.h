// The trial in hand: what the module holds while it runs, as the entry fields edit it, handed to
// every step and screen that reads or changes it.
#pragma once
#include "store/catalogue.h"
#include "store/widths.h"
#include "trials/trial_file.h"

namespace trials {

inline constexpr const char* trial_catalogue = "CLI.DAT";

struct trial_data {
    store::catalogue_record record;           // title and data-set number
    char title[store::title_width + 1] = {};  // 60 characters, blanks after the text
    trial_header header;                      // number of treatments and their names
    char patient_name[patient_field_width + 1] = {};
    char chart_number[patient_field_width + 1] = {};
    bool new_trial = false;            // until the catalogue has the trial
    bool from_identification = false;  // back from the patient fields
    patient_record patient;            // the patient being randomized
};

// The values of a new trial: blank title, one treatment, blank names, blank patient.
void trial_clear(trial_data& trial);
// Blank patient name and chart number.
void patient_clear(trial_data& trial);
// The title of the current catalogue record, as a 60-character field.
void title_from_record(trial_data& trial);
// The number of treatments and blank names of a new trial, the title kept.
void treatments_clear(trial_data& trial);

}  // namespace trials
