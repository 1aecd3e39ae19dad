// The module-wide trial in hand and the ways it is set to known values.
#include "trials/trial_state.h"

#include <cstring>

#include "shell/data_field.h"

namespace trials {

trial_data trial;

void patient_clear() {
    shell::field_blank(trial.patient_name, patient_field_width);
    shell::field_blank(trial.chart_number, patient_field_width);
}

void treatments_clear() {
    trial.header.treatment_count = 1;
    for (auto& name : trial.header.treatment_names) shell::field_blank(name, treatment_name_width);
}

void trial_clear() {
    shell::title_blank(trial.title);
    treatments_clear();
    patient_clear();
}

void title_from_record() {
    shell::title_blank(trial.title);
    std::size_t length = strnlen(trial.record.title, shell::title_width);
    std::memcpy(trial.title, trial.record.title, length);
}

}  // namespace trials
