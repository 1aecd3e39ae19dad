// The patient list of a trial: fifteen patients to a page, paged, and the page in hand printed.
#pragma once

#include "trials/trial_state.h"

namespace trials {

inline constexpr int patients_per_page = 15;

// Opens the trial's file (created empty when missing), shows page 0 and pages through the list
// until Esc, or Enter on the last page; the file is closed when the list is left.
void patient_list(const trial_data& trial);

}  // namespace trials
