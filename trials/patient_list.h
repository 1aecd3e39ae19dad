// The patient list of a trial: fifteen allocations to a page with the stratum of each, then the
// patients of each treatment overall and in each stratum, under a legend of the treatments; paged,
// and printed whole.
#pragma once

#include "trials/trial_state.h"

namespace trials {

// Shows page 0 and pages through the list until Esc, or Enter on the last page; the trial's file
// is read again for each page drawn, so that patients randomized meanwhile by another program are
// listed. F4 prints every page.
void patient_list(const trial_in_hand& in_hand);

}  // namespace trials
