// The module-wide trial in hand and the ways it is set to known values.
#include "trials/trial_state.h"

#include <cstring>

namespace trials {
namespace {

void blank_field(char* field, int width) {
    std::memset(field, ' ', static_cast<std::size_t>(width));
    field[width] = '\0';
}

}  // namespace

trial_data trial;

void patient_clear() {
    blank_field(trial.patient_name, patient_field_width);
    blank_field(trial.chart_number, patient_field_width);
}

void treatments_clear() {
    trial.header.treatment_count = 1;
    for (auto& name : trial.header.treatment_names) blank_field(name, treatment_name_width);
}

void trial_clear() {
    blank_field(trial.title, shell::title_width);
    treatments_clear();
    patient_clear();
}

void title_from_record() {
    blank_field(trial.title, shell::title_width);
    std::size_t length = strnlen(trial.record.title, shell::title_width);
    std::memcpy(trial.title, trial.record.title, length);
}

}  // namespace trials
