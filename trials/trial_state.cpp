// The ways the trial in hand is set to known values.
#include "trials/trial_state.h"

#include <cstring>

#include "store/data_field.h"
#include "store/widths.h"

namespace trials {

void patient_clear(trial_in_hand& in_hand) {
    store::field_blank(in_hand.patient.patient_name, store::trial_patient_width);
    store::field_blank(in_hand.patient.chart_number, store::trial_patient_width);
    for (std::int32_t& level : in_hand.patient.levels) level = 0;
}

void trial_clear(trial_in_hand& in_hand) {
    store::trial_data_clear(in_hand.trial);
    // Read after trial_data_clear; any earlier, the letter would be that of the previous method.
    in_hand.method_letter = method_letter_of(in_hand.trial.definition.method);
    patient_clear(in_hand);
}

void title_from_record(trial_in_hand& in_hand) {
    store::title_blank(in_hand.trial.title);
    // Stops at the field width if no NUL comes first. No terminator is copied, so after a
    // 12-character title the rest stays as title_blank left it.
    std::size_t length = strnlen(in_hand.record.title, store::title_width);
    std::memcpy(in_hand.trial.title, in_hand.record.title, length);
}

char method_letter_of(store::trial_method method) {
    switch (method) {
    case store::trial_method::blocks: return 'B';
    case store::trial_method::minimization: return 'M';
    // Shares the final return, which also covers a value outside the enumeration.
    case store::trial_method::simple: break;
    }
    return 'S';
}

}  // namespace trials
