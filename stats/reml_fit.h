// The REML random-effects model of study effects: tau² by Fisher scoring, and the whole fit (tau²,
// I², Cochran's Q and the estimate with its limits and z test) that the subgroups, leave-one-out,
// cumulative and trim-and-fill analyses repeat on sets of studies, as metafor's rma(method =
// "REML"). Pure computation in double precision.
#pragma once

#include <limits>

#include "stats/pooling.h"

namespace stats {

// Fisher scoring for the REML tau² of the present ones among `studies` effects (k >= 2), from
// start: steps (Y'PPY - tr P) / tr PP, never below 0, until a step changes tau² by less than
// reml_tolerance (converged), at most reml_step_limit steps. As metafor does, a maximum whose
// likelihood is below that at 0 is replaced by 0. tau_squared is NaN when scoring did not converge.
struct reml_scoring {
    bool converged = false;
    int steps = 0;
    double tau_squared = std::numeric_limits<double>::quiet_NaN();
};
reml_scoring reml_fisher_scoring(int studies, const study_effect* effects, double start);

// The REML fit of the present ones among `studies` effects, scoring from the DerSimonian-Laird
// tau². computed is false with no study, or when scoring did not converge. One study gives its own
// effect and standard error with tau² = 0 and I² = 0, as metafor does. heterogeneity is Cochran's Q
// around the fixed-effect estimate on k - 1 df with its P and Higgins' I² (computed for k >= 2);
// i_squared is the REML model's, 100 tau² / (tau² + typical within-study variance). The limits
// are at z_975().
struct reml_fit {
    bool computed = false;
    int pooled = 0;  // studies with an effect (k)
    int steps = 0;   // scoring steps
    double tau_squared = std::numeric_limits<double>::quiet_NaN();
    double i_squared = std::numeric_limits<double>::quiet_NaN();
    heterogeneity_test heterogeneity;
    pooled_estimate estimate;
};
reml_fit fit_reml(int studies, const study_effect* effects);

}  // namespace stats
