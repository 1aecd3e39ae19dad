// The allocation of a new patient from the trial's log: the state each method needs counted from
// the allocations so far (the patients of each arm in the patient's stratum, the patient's block,
// the counts at the patient's levels), and the draw of stats/allocation.h on a source of random
// words.
#pragma once
#include <cstdint>

#include "stats/allocation.h"
#include "store/trial_data.h"

namespace store {

// The new patient's treatment (from 1) and the size of the block it belongs to (0 outside blocks).
struct trial_draw {
    std::int32_t treatment = 0;
    std::int32_t block_size = 0;
};

enum class draw_status {
    drawn,
    level_missing,  // a level of the patient is not one of its factor's
    no_random,      // the source gave no words
    inconsistent,   // the log's blocks do not fit the definition (a damaged file)
};

// Simple: by the weights. Blocks: the next place of the current block of the patient's stratum
// (the combination of its levels). Minimization: the counts of each arm at the patient's levels
// of each factor (the totals when there are no factors); the first patient of the trial by the
// weights. A trial of the old layout is simple with equal weights.
draw_status trial_allocate(const trial_data& trial, const std::int32_t* levels, const stats::random_words& source,
                           trial_draw& out);

// The source of the randomization: 64-bit words of platform::random_fill (the system's generator,
// or the one a test has set).
stats::random_words trial_random_words();

}  // namespace store
