// How the random-effects (REML) result of a meta-analysis moves with its studies: leave-one-out,
// cumulative and trim-and-fill, as metafor's leave1out, cumul and trimfill on rma(method =
// "REML"). Pure computation in double precision, each fit a stats::fit_reml.
#pragma once

#include <limits>
#include <vector>

#include "stats/pooling.h"
#include "stats/reml_fit.h"

namespace stats {

// One fit for each of the first `studies` effects (at most meta_study_limit): the fit of the
// others without it; not computed for a study left out (no effect) or when fewer than 2 studies
// have an effect.
std::vector<reml_fit> leave_one_out(int studies, const study_effect* effects);

// One fit for each of the first `studies` effects, in their order: the fit of the studies up to
// and with it; not computed for a study left out (the one before it stands for it).
std::vector<reml_fit> cumulative_fits(int studies, const study_effect* effects);

// Trim-and-fill (Duval and Tweedie 2000) with the estimator L0 on the REML fit. The side on which
// studies are missing is metafor's: left when the slope of the REML meta-regression of the effects
// on their standard errors is >= 0, right when below 0. The k0 studies farthest out on the other
// side are trimmed until k0 repeats (each fit REML); their mirror images about the last trimmed
// estimate, 2 beta - y with the same variance, are then filled in and everything refitted by REML.
enum class funnel_side { left, right };
enum class trim_fill_status {
    computed,
    too_few_studies,  // fewer than 3 studies with an effect: no regression to choose the side
    equal_variances,  // the standard errors (nearly) all equal: the regression cannot be fitted
    not_converged,    // a REML fit did not converge, or k0 did not settle in 100 rounds
};
struct trim_and_fill_result {
    trim_fill_status status = trim_fill_status::too_few_studies;
    int pooled = 0;            // studies with an effect (k)
    bool few_studies = false;  // k < 10: the method has little power to see asymmetry
    funnel_side side = funnel_side::left;
    int missing = 0;                   // k0, the studies filled
    std::vector<study_effect> filled;  // their effects and variances, for the funnel plot
    reml_fit fit;                      // REML on the studies and the filled ones (k + k0)
};
trim_and_fill_result trim_and_fill(int studies, const study_effect* effects);

// The slope of the effects on their standard errors sqrt(v) in the REML meta-regression
// y = b0 + b1 sqrt(v) + u + e (tau² by Fisher scoring as fit_reml, from the method-of-moments
// value; 0 when the likelihood at 0 is higher, as metafor checks), for the k effects y with
// variances v (k >= 3). No slope (NaN) when the design is not of full rank (the smallest
// eigenvalue of X'X at or below 1e-7, metafor's test: equal_variances) or scoring does not
// converge (not_converged).
struct funnel_regression {
    trim_fill_status status = trim_fill_status::computed;
    double slope = std::numeric_limits<double>::quiet_NaN();
};
funnel_regression funnel_regression_of(int k, const double* y, const double* v);

}  // namespace stats
