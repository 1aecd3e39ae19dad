// ROC analysis of one or two diagnostic tests on the same patients, each patient's status 1 when
// the condition is present (a case) and 0 when it is absent (a control): the area under the
// empirical ROC curve with DeLong's limits, the Youden cut-off with its sensitivity and
// specificity, a table of cut-offs, the curve's points, and DeLong's test of two correlated
// areas. Every limit is a 95% one; every statistic agrees with R's pROC (roc, ci.auc, roc.test
// with method = "delong").
#pragma once
#include <vector>

#include "stats/estimates.h"

namespace stats {

// Which values point to the condition: a cut-off c calls "value >= c" positive, or "value <= c".
enum class roc_direction { higher_positive, lower_positive };

// Why a result is missing.
enum class roc_status {
    done,
    no_cases,                // no patient with the condition has a value: nothing is computed
    no_controls,             // no patient without it has a value: nothing is computed
    single_case_or_control,  // one case or one control: the area and the cut-offs, but no DeLong
                             // variance, so no limits and no test (NaN)
    no_second_test           // compare_roc_tests was given no values of test B
};

// Groups below this size are flagged: the normal limits of the area are then rough.
inline constexpr int roc_small_group = 10;

// One cut-off: its sensitivity and specificity, and the likelihood ratios
// LR+ = sensitivity / (1 - specificity) and LR- = (1 - sensitivity) / specificity, +infinity where
// only the denominator is 0 and NaN where both are.
struct roc_cutoff {
    double cutoff;
    int true_positives, false_positives;  // cases and controls called positive
    double sensitivity, specificity;
    double lr_positive, lr_negative;
};

// A point of the curve for plots.
struct roc_point {
    double false_positive_rate;  // 1 - specificity
    double sensitivity;
};

struct roc_result {
    roc_status status;
    int cases, controls;  // the patients with a value of the test
    bool small_group;     // fewer than roc_small_group cases or controls
    // The area: the Mann-Whitney probability that a case's value points further to the condition
    // than a control's, ties counted one half; DeLong's limits area +- 1.96 se, clipped to [0, 1].
    interval auc;
    double auc_se;
    // The Youden cut-off: the observed value maximizing sensitivity + specificity - 1 (its index),
    // the lowest such value on ties; its sensitivity and specificity with Clopper-Pearson limits.
    roc_cutoff youden;
    double youden_index;
    interval sensitivity, specificity;
    // Every distinct value when there are at most 20 of them (ascending). With more, 20 cut-offs
    // taken evenly through all the values in order: sorted v_1 <= ... <= v_N (every patient's
    // value, cases and controls together), the k-th is v_j, j = 1 + floor(k (N - 1) / 19) for
    // k = 0 .. 19: the lowest value, the highest, and between them the lower of the two values
    // that R's default quantile interpolates between at probability k / 19. A value repeated
    // often enough to be taken twice is given once, so there may be fewer than 20 rows.
    std::vector<roc_cutoff> table;
    // The empirical curve from (0, 0) to (1, 1): a cut-off above every value, then every distinct
    // value from the one pointing furthest to the condition; tied cases and controls make a
    // diagonal step, and the trapezoids under the points sum to the area.
    std::vector<roc_point> curve;
};

// The analysis of one test. status[i] is patient i's status; values[i] the test's value, NaN when
// missing; a patient with a missing value, or a status other than 0 or 1, is left out. The two
// vectors are of the same length (the shorter one's length is used otherwise).
roc_result roc_of(const std::vector<int>& status, const std::vector<double>& values, roc_direction direction);

// DeLong's test of two tests on the same patients (DeLong, DeLong and Clarke-Pearson 1988), on
// the patients with a value of both (a patient without a value of B is left out only here), as
// pROC's roc.test(roc_b, roc_a, method = "delong", paired = TRUE): the difference of the areas
// B - A with limits +- 1.96 se, se^2 = var A + var B - 2 cov(A, B) from the placements' covariance
// matrix, and z = (B - A) / se with its two-sided normal P (z = 0 and P = 1 when the difference
// and se are both 0, z infinite and P = 0 when only se is).
struct roc_comparison {
    roc_status status;
    int cases, controls;  // the patients with a value of both tests
    bool small_group;
    double auc_a, auc_b;  // on those patients
    interval difference;  // B - A, not clipped
    double se;
    test_result test;  // z, df NaN, P
};
roc_comparison compare_roc_tests(const std::vector<int>& status, const std::vector<double>& a,
                                 roc_direction direction_a, const std::vector<double>& b, roc_direction direction_b);

}  // namespace stats
