// Stratified 2 x 2 tables: the odds ratio (and for a cohort the risk ratio) of each stratum, the
// crude odds ratio, the Mantel-Haenszel estimates with their limits, the conditional exact odds
// ratio with its test, the Mantel-Haenszel test and the Breslow-Day test of homogeneity.
#pragma once

#include <span>
#include <vector>

#include "stats/estimates.h"

namespace stats {

inline constexpr int min_strata = 2;
inline constexpr int max_strata = 10;

// One stratum: a exposed with the outcome, b exposed without, c unexposed with, d unexposed
// without (rows exposure, columns outcome).
struct stratum_counts {
    double a, b, c, d;
};

enum class study_design { cohort, case_control };

// A row or a column of the stratum is empty: it says nothing about the odds.
inline bool has_zero_margin(const stratum_counts& s) {
    return s.a + s.b <= 0 || s.c + s.d <= 0 || s.a + s.c <= 0 || s.b + s.d <= 0;
}

// What each stratum says and which pooled measures it adds to. A stratum with an empty row or
// column (a zero margin) adds nothing to any odds ratio, to the Mantel-Haenszel test or to the
// Breslow-Day test; an empty row, or no one with the outcome, nothing to the risk ratio; an empty
// row nothing to the risk difference.
struct stratum_measures {
    ratio_estimate odds_ratio;  // Woolf's limits, 0.5 added to every cell when one is 0
    ratio_estimate risk_ratio;  // Katz's limits; a cohort only (NaN for a case-control study)
    bool zero_margin;
    bool small_expected;  // an expected count (row total x column total / N) below 5
    bool in_odds_ratio, in_risk_ratio, in_risk_difference;
};

// A pooled estimate. Its limits are NaN when the estimate is 0 or infinite (the log variance is
// infinite then) and every field NaN when no stratum adds to it.
enum class strata_status { estimated, zero, infinite, none };
struct strata_estimate {
    strata_status status;
    interval value;
    int strata_used;
};

// Mantel-Haenszel odds ratio with the limits of Robins, Breslow & Greenland (1986), as R's
// mantelhaen.test(x, correct = FALSE) gives them.
strata_estimate mantel_haenszel_odds_ratio(std::span<const stratum_counts> strata);
// Mantel-Haenszel risk ratio with Greenland & Robins's (1985) limits (epiR's RR.mh.wald).
strata_estimate mantel_haenszel_risk_ratio(std::span<const stratum_counts> strata);
// Mantel-Haenszel risk difference with the limits epiR gives as ARisk.mh.green.
strata_estimate mantel_haenszel_risk_difference(std::span<const stratum_counts> strata);

// The Mantel-Haenszel chi-square of no association on 1 df, without and with the continuity
// correction (0.5, not applied when |sum(a - E)| < 0.5), as mantelhaen.test(x, correct = FALSE /
// TRUE). NaN when no stratum has a variance (every one has a zero margin).
struct mantel_haenszel_tests {
    test_result uncorrected, corrected;
    int strata_used;
};
mantel_haenszel_tests mantel_haenszel_test(std::span<const stratum_counts> strata);

// Breslow-Day chi-square of a common odds ratio, with Tarone's correction, on strata used - 1 df,
// about the Mantel-Haenszel odds ratio. It exists with two strata or more that add to the odds
// ratio and a Mantel-Haenszel odds ratio that is neither 0 nor infinite.
struct homogeneity_test {
    bool exists;
    test_result test;
    int strata_used;
};
homogeneity_test breslow_day_test(std::span<const stratum_counts> strata, double common_odds_ratio);

// The conditional maximum-likelihood common odds ratio with exact limits and the exact
// conditional test of no association, from the distribution of sum a over the tables with the
// strata's margins (mantelhaen.test(x, exact = TRUE)). At the lowest possible sum the estimate and
// lower limit are 0, at the highest the estimate and upper limit infinite; with one possible sum
// only, the estimate and limits NaN and P 1 (status one_table).
enum class exact_status { estimated, at_lowest, at_highest, one_table };
struct exact_common_estimate {
    exact_status status;
    interval odds_ratio;
    double p;  // two-sided: the probability of the sums no more probable than the one observed
    int strata_used;
};
exact_common_estimate exact_common_odds_ratio(std::span<const stratum_counts> strata);

// Everything the strata give. The status says why nothing was computed; the counts must be whole,
// nonnegative and finite, the strata min_strata to max_strata.
enum class stratified_status { done, bad_strata, bad_counts };
struct stratified_measures {
    stratified_status status;
    study_design design;
    std::vector<stratum_measures> strata;
    ratio_estimate crude_odds_ratio;  // Woolf's limits on the collapsed table
    strata_estimate mh_odds_ratio;
    exact_common_estimate exact;
    strata_estimate mh_risk_ratio, mh_risk_difference;  // a cohort only (status none otherwise)
    mantel_haenszel_tests mh_test;
    homogeneity_test breslow_day;
};
stratified_measures stratified_measures_of(std::span<const stratum_counts> strata, study_design design);

}  // namespace stats
