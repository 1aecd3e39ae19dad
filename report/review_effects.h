// The study effects of a mean-difference or published-estimate data set, for stats::pool_studies: a
// study with a missing number is left out.
#pragma once

#include "stats/pooling.h"
#include "store/mec_data.h"
#include "store/meg_data.h"

namespace report {

// Fill out[0 .. studies - 1] and give the number of studies (0 when it is missing).
int mec_effects(const store::mec_data& data, stats::study_effect* out);
int meg_effects(const store::meg_data& data, stats::study_effect* out);

}  // namespace report
