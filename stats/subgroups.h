// Subgroup analysis of a meta-analysis: for each subgroup the fixed-effect estimate (the
// Mantel-Haenszel odds ratio for 2 x 2 counts, inverse variance for other effects) with its
// heterogeneity, and the REML random-effects fit; then the tests for subgroup differences, as
// metafor gives them (rma or rma.mh per subgroup, then rma(yi, sei = se, method = "FE") over the
// subgroups' estimates). Pure computation in double precision.
#pragma once

#include <vector>

#include "stats/meta_statistics.h"
#include "stats/pooling.h"
#include "stats/reml_fit.h"

namespace stats {

struct subgroup_result {
    int subgroup = 0;  // its number as given
    int studies = 0;   // studies in it, a 2 x 2 study without events (or with only events) too
    int pooled = 0;    // of them with an effect (that study has no odds ratio)
    // On the log scale for odds ratios, limits at z_975(); for one study its own estimate.
    pooled_estimate fixed;
    // Cochran's Q around the fixed estimate on pooled - 1 df (inverse-variance weights of the
    // studies' effects, as metafor's rma.mh for counts), its P and Higgins' I², for pooled >= 2.
    heterogeneity_test heterogeneity;
    reml_fit random;  // tau² of the subgroup's own; one study enters with its effect and limits
};

// The test for subgroup differences: Q-between of the subgroups' estimates weighted by 1 / se²
// on (subgroups with an estimate) - 1 df, its P and I² = 100 (Q - df) / Q; computed for at least
// two subgroups with an estimate.
struct subgroup_analysis {
    std::vector<subgroup_result> subgroups;  // in increasing order of number, each with a study
    heterogeneity_test fixed_difference;     // of the fixed-effect estimates
    heterogeneity_test random_difference;    // of the REML estimates, each with its own tau²
};

// subgroup[i] is the number of study i's subgroup (any number >= 0; a study with a negative
// number is in none and left out). At most meta_study_limit studies.
subgroup_analysis subgroups_of_effects(int studies, const study_effect* effects, const int* subgroup);
// The effects are the log odds ratios of log_odds_ratio_effect; the fixed estimate is the
// Mantel-Haenszel odds ratio of the subgroup's counts (not computed for a subgroup whose sums
// a d / n or b c / n are 0).
subgroup_analysis subgroups_of_counts(int studies, const study_counts* counts, const int* subgroup);

}  // namespace stats
