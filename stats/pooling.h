// Pooling of study effects (each an estimate with its variance on the analysis scale): fixed
// effect, DerSimonian-Laird and REML random effects, Hartung-Knapp limits, the prediction
// interval, Egger's test and the study weights, each estimate with its z test. Pure computation in
// double precision.
#pragma once

#include <limits>

#include "stats/meta_limits.h"

namespace stats {

inline constexpr double z_pooling = 1.959964;    // normal limits and the limits of published estimates
inline constexpr double reml_tolerance = 1e-10;  // Fisher scoring stops at a change of tau² below this
// Where the likelihood is flat scoring nears its maximum slowly, each step a few per cent closer:
// some hundreds of steps to reach reml_tolerance (a leave-one-out fit of 11 published ratios took
// 200), which is why the limit is metafor's maxiter of an exact fit rather than its default 100.
inline constexpr int reml_step_limit = 1000;

// One study's effect y (log ratio or difference) and its variance v; present is false for a study
// left out (no events in either group, an SD of 0, limits of no width, ...). out_of_range is set
// (present false) when the data are sound but the effect or its variance is beyond double
// precision (means of 1e300, an SD whose square overflows or underflows): such a study is not
// left out, it stops the pooling.
struct study_effect {
    bool present = false;
    double y = 0, v = 0;
    bool out_of_range = false;
};

// An estimate on the analysis scale with its standard error, 95% limits and the test of no effect:
// z = value / se with its two-sided normal P (t on k - 1 df and its P for Hartung-Knapp; NaN for a
// prediction interval, and where se is 0). computed is false when it cannot be computed (too few
// studies), and then its numbers mean nothing.
struct pooled_estimate {
    bool computed = false;
    double value = 0, se = 0, lower = 0, upper = 0;
    double z = std::numeric_limits<double>::quiet_NaN(), p = std::numeric_limits<double>::quiet_NaN();
};

// Cochran's Q on df = k - 1 degrees of freedom, its P and Higgins' I² in percent (k >= 2).
struct heterogeneity_test {
    bool computed = false;
    double q = 0, p = 1, i_squared = 0;
    int df = 0;
};

// tau² by REML (k >= 2 and Fisher scoring converged) with its 95% Q-profile limits, and I² of the
// REML model, 100 tau² / (tau² + typical within-study variance).
struct reml_tau_squared {
    bool computed = false;
    bool converged = false;
    int steps = 0;
    double value = 0, lower = 0, upper = 0, i_squared = 0;
};

// Egger's regression test (k >= 3, the standard errors not all equal): the coefficient of the
// standard error in the weighted regression of the effects (the classic intercept of the
// standard normal deviate on precision), its standard error, t on df = k - 2 and two-sided P.
struct egger_test {
    bool computed = false;
    bool exact_fit = false;  // the line goes through every study: no residual scale, no t (computed false)
    double bias = 0, se = 0, t = 0, p = 1;
    int df = 0;
};

struct pooled_result {
    int studies = 0;  // studies given
    int pooled = 0;   // studies with an effect (k)
    // A study's effect is out of range, or the effects and standard errors span more than 2^240
    // (about 1e72) so that the sums of the pooling overflow even on scaled values: nothing is
    // computed.
    bool out_of_range = false;
    study_effect study[meta_study_limit];
    double weight_fixed[meta_study_limit] = {};  // percent; 0 for a study left out
    double weight_reml[meta_study_limit] = {};
    pooled_estimate fixed;
    heterogeneity_test heterogeneity;
    double dl_tau_squared = 0;  // DerSimonian-Laird, meaningful when dl.computed
    pooled_estimate dl;
    reml_tau_squared reml_tau;
    pooled_estimate reml;           // normal limits
    pooled_estimate hartung_knapp;  // t limits on k - 1 df; value is the REML estimate, z its t
    double hartung_knapp_p = 1;     // two-sided P of the t test of no effect (hartung_knapp.p)
    pooled_estimate prediction;     // 95% prediction interval; se is that of a new study's effect
    egger_test egger;
};

// Pools the present ones of the first `studies` effects (at most meta_study_limit). Effects and
// standard errors far from 1 (beyond 2^-120 to 2^120) are pooled on values scaled by a power of
// 2, exactly, and the results scaled back: Q, I², P values, the weights and Egger's test do not
// change with the scale, estimates and limits go with it, tau² with its square.
pooled_result pool_studies(int studies, const study_effect* effects);

// Sums over the present ones of `studies` effects with weights w = 1 / (v + tau²): the weighted
// mean and the generalized Q, sum of w (y - mean)² (Cochran's Q at tau² = 0).
struct weighted_sums {
    double w = 0, w2 = 0, w3 = 0, wy = 0, mean = 0, q = 0, w2_residual2 = 0;  // the last: sum w² (y - mean)²
};
weighted_sums weighted_sums_of(int studies, const study_effect* effects, double tau_squared);
weighted_sums weighted_sums_at(const pooled_result& r, double tau_squared);

// The estimate with normal limits value -/+ z se from its value and standard error, and its z test.
// The pooled results of pool_studies use z_pooling; the subgroups, leave-one-out, cumulative and
// trim-and-fill results use z_975(), qnorm(0.975) to the last digit, as metafor does.
pooled_estimate normal_estimate(double value, double se, double z = z_pooling);

// The pieces of pool_studies, each in its own file, in this order.
void pool_fixed_and_dl(pooled_result& r);
void pool_reml(pooled_result& r);
void pool_egger(pooled_result& r);

}  // namespace stats
