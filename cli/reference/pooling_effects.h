// The study effects of a stored pooling case, computed from its data as the data sets hold them,
// for the tests and the self-test alike.
#pragma once

#include "cli/reference/pooling_values.h"
#include "stats/study_effects.h"

namespace pooling_reference {

// Fills effects (and counts, for tables of counts); gives the number of studies.
inline int effects_of(const case_reference& c, stats::study_effect* effects, stats::study_counts* counts) {
    for (int i = 0; i < c.studies; ++i) {
        const double* d = c.study[i].data;
        stats::mean_sd_study m{static_cast<int>(d[0]), d[1], d[2], static_cast<int>(d[3]), d[4], d[5]};
        switch (c.kind) {
        case two_by_two:
            counts[i] = {static_cast<int>(d[0]), static_cast<int>(d[1]), static_cast<int>(d[2]),
                         static_cast<int>(d[3])};
            effects[i] = stats::log_odds_ratio_effect(counts[i]);
            break;
        case mean_difference: effects[i] = stats::mean_difference_effect(m); break;
        case standardized: effects[i] = stats::hedges_g_effect(m); break;
        case ratio: effects[i] = stats::published_effect(d[0], d[1], d[2], true); break;
        case difference: effects[i] = stats::published_effect(d[0], d[1], d[2], false); break;
        }
    }
    return c.studies;
}

}  // namespace pooling_reference
