// The ways the trial in hand is set to known values.
#include "trials/trial_state.h"

#include <cstring>

#include "store/data_field.h"
#include "store/widths.h"

namespace trials {

void patient_clear(trial_data& trial) {
    store::field_blank(trial.patient_name, patient_field_width);
    store::field_blank(trial.chart_number, patient_field_width);
}

void treatments_clear(trial_data& trial) {
    trial.header.treatment_count = 1;
    for (auto& name : trial.header.treatment_names) store::field_blank(name, treatment_name_width);
}

void trial_clear(trial_data& trial) {
    store::title_blank(trial.title);
    treatments_clear(trial);
    patient_clear(trial);
}

void title_from_record(trial_data& trial) {
    store::title_blank(trial.title);
    std::size_t length = strnlen(trial.record.title, store::title_width);
    std::memcpy(trial.title, trial.record.title, length);
}

}  // namespace trials
