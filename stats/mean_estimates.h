// Estimates with 95% confidence limits for means: t limits and tests, the rank tests with their
// Hodges-Lehmann estimates, and Hedges' g.
#pragma once
#include <vector>

#include "stats/estimates.h"

namespace stats {

// Why a value is missing (NaN) from a result.
enum class estimate_status {
    done,
    too_few_values,    // a group of one value (or none)
    all_equal,         // no spread: every value (or every difference) the same
    all_zero,          // a signed-rank test with every difference zero
    level_not_reached  // the ranks cannot give 95% limits with so few values
};

// A t estimate with its limits and the t test of it (against mu0, or of no difference).
struct t_estimate {
    interval value;
    test_result test;
    estimate_status status;
};
t_estimate one_sample_t(const std::vector<double>& x, double mu0);  // the mean; paired: of x - y
t_estimate welch_t(const std::vector<double>& x, const std::vector<double>& y);
t_estimate pooled_t(const std::vector<double>& x, const std::vector<double>& y);
t_estimate paired_t(const std::vector<double>& x, const std::vector<double>& y);

// Wilcoxon's signed-rank V (of x - mu) and the Mann-Whitney W (of x - mu against y) with R's
// wilcox.test P: exact below 50 values without ties (or zeros), otherwise normal with continuity
// correction.
struct rank_test {
    double statistic;
    double p;
    bool exact;
    estimate_status status;
};
rank_test signed_rank_test(const std::vector<double>& x, double mu);
rank_test rank_sum_test(const std::vector<double>& x, const std::vector<double>& y);
// The same with the exact null counts of W already built (exact_rank_sum_counts below), or empty
// to have them built here where the exact case needs them.
rank_test rank_sum_test(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& counts);

// Hodges-Lehmann estimates with the limits of wilcox.test(..., conf.int = TRUE): the pseudomedian
// of x (mu as the test's), and the shift of x against y.
struct rank_estimate {
    interval value;
    bool exact;
    estimate_status status;
};
rank_estimate hodges_lehmann_one(const std::vector<double>& x, double mu);
rank_estimate hodges_lehmann_shift(const std::vector<double>& x, const std::vector<double>& y);
rank_estimate hodges_lehmann_shift(const std::vector<double>& x, const std::vector<double>& y,
                                   const std::vector<double>& counts);  // as rank_sum_test's

// Hedges' g, bias-corrected standardized mean difference, with normal limits from its
// large-sample variance (as metafor's escalc("SMD")).
struct hedges_estimate {
    interval value;
    double variance;
    estimate_status status;
};
hedges_estimate hedges_g(const std::vector<double>& x, const std::vector<double>& y);

// The exact null distributions: the number of the 2^n sign patterns giving each V = 0..n(n+1)/2,
// and of the C(m + n, m) orderings giving each W = 0..mn. R's rule for their quantile: the
// smallest q with P(V <= q) >= p (10 DBL_EPSILON of slack).
std::vector<double> signed_rank_counts(int n);
std::vector<double> rank_sum_counts(int m, int n);
// The counts of W where the rank-sum test and the shift of x against y take the exact case (both
// groups below 50, no ties in the pooled sample), else empty: built once for an analysis that
// gives both.
std::vector<double> exact_rank_sum_counts(const std::vector<double>& x, const std::vector<double>& y);
double lower_sum(const std::vector<double>& counts, double q);  // P(X <= q)
int lower_quantile(const std::vector<double>& counts, double p);

}  // namespace stats
