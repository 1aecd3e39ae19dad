// Several groups of values compared: each group's mean with its t limits, the tests of equal
// means (one-way ANOVA, Welch's ANOVA, Kruskal-Wallis), Bartlett's test of equal variances, and
// Tukey's honestly significant differences between every two groups.
//
// The groups are given in their order; every value must be a finite number. The tests that use
// only counts, means and variances take group_moments, so that they serve summary data too.
#pragma once
#include <vector>

#include "stats/estimates.h"

namespace stats {

// Why a value is missing (NaN) or infinite in a result.
enum class groups_status {
    done,
    too_few_values,              // fewer than two groups, or a group of fewer than two values
    all_values_equal,            // every value of every group the same: nothing varies
    no_variation_in_a_group,     // a group whose values are all equal: its variance is 0
    no_variation_within_groups,  // every group constant, not all alike: no residual variance, F infinite
};

// One group: its size, mean, variance (n - 1 divisor; NaN below two values) and whether all its
// values are the same (the mean is then that value exactly and the variance exactly 0).
struct group_moments {
    double n;
    double mean;
    double variance;
    bool constant;
};
group_moments moments_of_group(const std::vector<double>& values);
std::vector<group_moments> moments_of_groups(const std::vector<std::vector<double>>& groups);

// What the groups allow, the first that applies: too_few_values, all_values_equal,
// no_variation_within_groups (every group constant), no_variation_in_a_group, done.
groups_status variation_of_groups(const std::vector<group_moments>& groups);

// n, SD and the mean with its 95% t limits on n - 1 df (as t.test). The limits are NaN for a
// group of one value (too_few_values) and for a constant group (no_variation_in_a_group).
struct group_summary {
    double n;
    double sd;
    interval mean;
    groups_status status;
};
group_summary summary_of_group(const group_moments& g);

// An F test on df1 and df2 degrees of freedom (df2 need not be a whole number).
struct groups_f_test {
    double statistic;
    double df1;
    double df2;
    double p;
    groups_status status;
};

// A chi-square test on test.df = k - 1 degrees of freedom.
struct groups_chi_square_test {
    test_result test;
    groups_status status;
};

// Equal means with a pooled variance, as oneway.test(var.equal = TRUE) and anova(aov()):
// F = (SSB / (k - 1)) / (SSW / (N - k)). Every group constant gives F = +infinity with P = 0
// (no_variation_within_groups); all values equal, F and P NaN.
groups_f_test one_way_anova(const std::vector<group_moments>& groups);

// Welch's test of equal means without equal variances, as oneway.test(var.equal = FALSE);
// df2 is not a whole number. A constant group has no weight: NaN (no_variation_in_a_group).
groups_f_test welch_anova(const std::vector<group_moments>& groups);

// Bartlett's test of equal variances, as bartlett.test. A constant group: NaN
// (no_variation_in_a_group), where R gives an infinite statistic.
groups_chi_square_test bartlett_test(const std::vector<group_moments>& groups);

// The Kruskal-Wallis rank test with the correction for ties, as kruskal.test; NaN when all
// values are equal.
groups_chi_square_test kruskal_wallis_groups(const std::vector<std::vector<double>>& groups);

// The difference of the means of group `later` minus group `earlier` (earlier < later, 0-based)
// with its 95% Tukey HSD limits and the P adjusted for all k (k - 1) / 2 comparisons.
struct group_difference {
    int earlier;
    int later;
    interval difference;
    double p;
};

// Tukey's honestly significant differences, as TukeyHSD(aov(value ~ group)): the pairs in R's
// order (2-1, 3-1, ..., k-1, 3-2, ..., k-(k-1)), the residual df N - k and the critical value
// q(0.95; k, N - k) of the studentized range. With no variation within groups the limits are the
// differences themselves, and P is 0 where the means differ and NaN where they do not.
struct tukey_comparisons {
    std::vector<group_difference> pairs;
    double df;
    double critical_q;
    groups_status status;
};
tukey_comparisons tukey_hsd(const std::vector<group_moments>& groups);

// Everything above for one data set of several groups.
struct groups_analysis {
    std::vector<group_summary> summaries;
    groups_f_test anova;
    groups_f_test welch;
    groups_chi_square_test kruskal_wallis;
    groups_chi_square_test bartlett;
    tukey_comparisons tukey;
};
groups_analysis analyse_groups(const std::vector<std::vector<double>>& groups);

}  // namespace stats
