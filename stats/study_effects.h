// The effect of each study with its variance, from 2 x 2 counts, from means and SDs, or from a
// published estimate with its 95% limits; and the Mantel-Haenszel risk ratio and weights of 2 x 2
// counts. Pure computation.
#pragma once

#include "stats/meta_statistics.h"
#include "stats/pooling.h"

namespace stats {

// The log odds ratio, 0.5 added to every cell when one of them is 0; left out when neither group
// has an event or both groups have only events.
study_effect log_odds_ratio_effect(const study_counts& counts);

// Patients, mean and SD of each group of one study.
struct mean_sd_study {
    int patients_treated = 0;
    double mean_treated = 0, sd_treated = 0;
    int patients_control = 0;
    double mean_control = 0, sd_control = 0;
};

// The mean difference m1 - m2 with v = s1²/n1 + s2²/n2; or Hedges' g, the standardized
// difference with the exact small-sample correction J(n1 + n2 - 2), and its large-sample variance
// 1/n1 + 1/n2 + g² / (2 (n1 + n2)), as metafor's escalc("SMD"). Left out with fewer than 2
// patients in a group or an SD (pooled SD for g) that is not above 0; out of range (see
// study_effect) when the difference or its variance is beyond double precision. The pooled SD of
// g is taken through the SDs divided by the larger where their squares would overflow.
study_effect mean_difference_effect(const mean_sd_study& s);
study_effect hedges_g_effect(const mean_sd_study& s);

// A published estimate with its 95% limits: y = ln(estimate), v = ((ln upper - ln lower) / 2z)²
// for a ratio; y = estimate, v = ((upper - lower) / 2z)² for a difference. Left out when the
// limits have no width, are out of order, or (ratios) are not all above 0; out of range when
// limits apart give a variance beyond double precision.
study_effect published_effect(double estimate, double lower, double upper, bool ratio);

// The Mantel-Haenszel risk ratio on the log scale with the Greenland-Robins variance, as
// metafor's rma.mh(measure = "RR"); not computed when either group has no events in any study.
pooled_estimate mantel_haenszel_risk_ratio(int studies, const study_counts* counts);

// The Mantel-Haenszel odds ratio on the log scale with the Robins-Breslow-Greenland variance and
// limits at z_975(), as metafor's rma.mh(measure = "OR"): no cell has 0.5 added, and a study
// without events (or with only events) adds nothing to the sums. Not computed when the sum of
// a d / n or of b c / n is 0.
pooled_estimate mantel_haenszel_odds_ratio(int studies, const study_counts* counts);

// The weights of the Mantel-Haenszel odds ratio, b c / n, in percent of their sum; false (and
// every weight 0) when the sum is 0.
bool mantel_haenszel_weights(int studies, const study_counts* counts, double* percent);

}  // namespace stats
