// Estimates with 95% confidence limits for counts: proportions, 2 x 2 effect measures and a
// diagnostic test.
#pragma once

namespace stats {

// A value that does not exist is NaN; an infinite limit is +infinity (or 0 at the lower end).
struct interval {
    double estimate;
    double lower;
    double upper;
};

// A test: its statistic, degrees of freedom (NaN where there are none) and two-sided P.
struct test_result {
    double statistic;
    double df;
    double p;
};

// The normal quantile used by every normal-theory limit: qnorm(0.975) = 1.959964.
double z_975();

// One proportion x / n (n > 0; otherwise every field NaN).
interval wilson_limits(double x, double n);                        // score limits, no continuity correction
interval exact_binomial_limits(double x, double n);                // Clopper-Pearson
interval mid_p_binomial_limits(double x, double n);                // mid-P exact
double binomial_test_p(double x, double n, double p0);             // exact, two-sided
test_result proportion_score_test(double x, double n, double p0);  // chi-square on 1 df

// 2 x 2 table a b / c d, risks in column 1: p1 = a / (a + b), p2 = c / (c + d).
struct ratio_estimate {
    interval value;
    bool half_added;  // 0.5 was added to every cell
};
ratio_estimate katz_risk_ratio(double a, double b, double c, double d);
interval newcombe_risk_difference(double a, double b, double c, double d);
ratio_estimate woolf_odds_ratio(double a, double b, double c, double d);
interval conditional_odds_ratio(double a, double b, double c, double d);  // Fisher exact limits
interval mid_p_odds_ratio(double a, double b, double c, double d);        // median-unbiased

// Patients per extra outcome (or per outcome avoided) from a risk difference: exists only when
// the risk difference's limits exclude 0; `avoided` when the difference is negative.
struct number_needed {
    bool exists;
    bool avoided;
    interval value;
};
number_needed number_needed_of(const interval& risk_difference);

struct effect_measures {
    interval risk1, risk2;
    ratio_estimate risk_ratio;
    interval risk_difference;
    number_needed needed;
    ratio_estimate woolf;
    interval conditional;
    interval mid_p;
};
effect_measures effect_measures_2x2(double a, double b, double c, double d);

// Row 1 test positive, row 2 negative; column 1 condition present, column 2 absent.
struct diagnostic_measures {
    interval sensitivity, specificity, positive_predictive, negative_predictive, prevalence, accuracy;
    interval lr_positive, lr_negative;  // log limits; NaN limits where the ratio is 0 or infinite
    ratio_estimate odds_ratio;
    double youden;
};
interval likelihood_ratio(double hit, double hit_total, double miss, double miss_total);
diagnostic_measures diagnostic_measures_2x2(double a, double b, double c, double d);

}  // namespace stats
