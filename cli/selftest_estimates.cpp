// The self-test of the estimates with their 95% limits: 2 x 2 effect measures, the diagnostic
// test, one proportion, means with their rank tests, Hedges' g and regression, against R.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/reference/estimate_values.h"
#include "cli/selftest.h"
#include "stats/estimates.h"
#include "stats/mean_estimates.h"
#include "stats/regression_estimates.h"

namespace cli {
namespace {

using namespace estimate_reference;

// The t quantile and tail are good to about 1e-6 relative.
constexpr double t_accuracy = 1e-6;

// The stored triple is ordered estimate, lower limit, upper limit. An array of three or more
// doubles fits: r.rr and r.woolf carry a flag in a fourth element, which is not read here but
// compared by the caller.
void interval_near(selftest_case& c, const char* what, const stats::interval& got, const double want[3],
                   double relative, double absolute = 1e-300) {
    std::string name(what);
    c.near((name + " estimate").c_str(), got.estimate, want[0], relative, absolute);
    c.near((name + " lower limit").c_str(), got.lower, want[1], relative, absolute);
    c.near((name + " upper limit").c_str(), got.upper, want[2], relative, absolute);
}

// The counts are doubles, and %g prints whole ones without a decimal point: 10, 5, 3 and 12 end
// the name as "10 5 / 3 12".
std::string counts_name(const char* what, double a, double b, double c, double d) {
    char text[120];
    std::snprintf(text, sizeof text, "%s, %g %g / %g %g", what, a, b, c, d);
    return text;
}

// An n2 of 0 stands for a single sample and is left out of the name: 8 gives "8 values", 8 and 10
// give "8 and 10 values".
std::string sizes_name(const char* what, std::size_t n1, std::size_t n2 = 0) {
    return std::string(what) + ", " + std::to_string(n1) + (n2 > 0 ? " and " + std::to_string(n2) : "") + " values";
}

// A new selftest_case per stored row keeps the faults of one table out of the next. Since a case
// keeps its first fault, the order of the comparisons decides which one is reported.
void two_by_two_tables(selftest_tally& tally) {
    for (const auto& r : two_by_two_references) {
        stats::effect_measures e = stats::effect_measures_2x2(r.a, r.b, r.c, r.d);
        selftest_case c;
        interval_near(c, "risk 1", e.risk1, r.risk1, 1e-12);
        interval_near(c, "risk 2", e.risk2, r.risk2, 1e-12);
        interval_near(c, "risk ratio", e.risk_ratio.value, r.rr, 1e-12);
        // The fourth stored element is 1 where R's value was made with 0.5 added to the cells. The
        // flag is checked apart from the numbers, so a wrong choice of correction is named as
        // such.
        c.same("whether 0.5 is added for the risk ratio", e.risk_ratio.half_added == (r.rr[3] == 1));
        interval_near(c, "risk difference", e.risk_difference, r.rd, 1e-12);
        // The columns are a, c and b, d, so a table with a = c = 0 comes here. All three estimates
        // must then be NaN, and the stored odds ratios of the row are not read.
        if (r.a + r.c == 0 || r.b + r.d == 0) {
            // An empty column says nothing about the odds: no odds ratio exists.
            c.same("the odds ratios of an empty column", std::isnan(e.woolf.value.estimate) &&
                                                             std::isnan(e.conditional.estimate) &&
                                                             std::isnan(e.mid_p.estimate));
        } else {
            interval_near(c, "Woolf odds ratio", e.woolf.value, r.woolf, 1e-12);
            c.same("whether 0.5 is added for the odds ratio", e.woolf.half_added == (r.woolf[3] == 1));
            // The conditional and mid-P ratios are held to 1e-9, not to the 1e-12 of Woolf's,
            // because their estimates and limits solve equations in the odds ratio instead of
            // following from a formula.
            interval_near(c, "conditional odds ratio", e.conditional, r.fisher, 1e-9);
            interval_near(c, "mid-P odds ratio", e.mid_p, r.mid_p, 1e-9);
        }
        case_done(tally, counts_name("2 x 2 effect measures", r.a, r.b, r.c, r.d), c);
    }
    for (const auto& r : diagnostic_references) {
        stats::diagnostic_measures m = stats::diagnostic_measures_2x2(r.a, r.b, r.c, r.d);
        selftest_case c;
        interval_near(c, "sensitivity", m.sensitivity, r.se, 1e-9);
        interval_near(c, "specificity", m.specificity, r.sp, 1e-9);
        interval_near(c, "positive predictive value", m.positive_predictive, r.ppv, 1e-9);
        interval_near(c, "negative predictive value", m.negative_predictive, r.npv, 1e-9);
        interval_near(c, "prevalence", m.prevalence, r.prevalence, 1e-9);
        interval_near(c, "accuracy", m.accuracy, r.accuracy, 1e-9);
        interval_near(c, "positive likelihood ratio", m.lr_positive, r.lr_positive, 1e-12);
        interval_near(c, "negative likelihood ratio", m.lr_negative, r.lr_negative, 1e-12);
        // The index can be 0, as with sensitivity and specificity both 0.5, where a relative
        // tolerance would allow no rounding at all. The tolerance is therefore purely absolute.
        c.near("Youden index", m.youden, r.youden, 0, 1e-12);
        case_done(tally, counts_name("diagnostic test", r.a, r.b, r.c, r.d), c);
    }
}

// The stored limits are pairs, lower at 0 and upper at 1, without the estimate in front, so
// interval_near, which expects the lower limit at 1, cannot take them.
void proportions(selftest_tally& tally) {
    for (const auto& r : proportion_references) {
        stats::interval w = stats::wilson_limits(r.x, r.n), e = stats::exact_binomial_limits(r.x, r.n),
                        m = stats::mid_p_binomial_limits(r.x, r.n);
        selftest_case c;
        c.near("Wilson lower limit", w.lower, r.wilson[0], 1e-12);
        c.near("Wilson upper limit", w.upper, r.wilson[1], 1e-12);
        c.near("exact lower limit", e.lower, r.exact[0], 1e-9);
        c.near("exact upper limit", e.upper, r.exact[1], 1e-9);
        c.near("mid-P lower limit", m.lower, r.mid_p[0], 1e-9);
        c.near("mid-P upper limit", m.upper, r.mid_p[1], 1e-9);
        c.near("binomial test P", stats::binomial_test_p(r.x, r.n, r.p0), r.binomial_p, 1e-9);
        stats::test_result s = stats::proportion_score_test(r.x, r.n, r.p0);
        c.near("score chi-square", s.statistic, r.chi_square, 1e-12);
        c.near("score test P", s.p, r.score_p, 1e-12);
        char name[96];
        std::snprintf(name, sizeof name, "proportion estimates, %g of %g against %g", r.x, r.n, r.p0);
        case_done(tally, name, c);
    }
}

// The absolute 1e-13 beside most relative tolerances covers values at or near 0, such as the t of
// a sample whose mean equals mu0.
void one_means(selftest_tally& tally) {
    for (const auto& r : one_mean_references) {
        selftest_case c;
        stats::t_estimate t = stats::one_sample_t(r.x, r.mu0);
        // The limits are built on a t quantile, so the whole interval gets t_accuracy, while the t
        // statistic itself needs no quantile and is held to 1e-12.
        interval_near(c, "mean", t.value, r.mean, t_accuracy, 1e-13);
        c.near("t", t.test.statistic, r.t, 1e-12, 1e-13);
        c.same("the df", t.test.df == r.df);
        c.near("P of t", t.test.p, r.p, 1e-5, 1e-13);
        stats::rank_test v = stats::signed_rank_test(r.x, r.mu0);
        // Equality is fair here: V is a sum of ranks, whole or ending in one half where values
        // tie, and a double holds such sums exactly.
        c.same("V", v.statistic == r.v);
        c.same("whether V's P is exact", v.exact == (r.v_exact == 1));
        c.near("P of V", v.p, r.v_p, 1e-12, 1e-13);
        stats::rank_estimate hl = stats::hodges_lehmann_one(r.x, 0);
        c.same("whether the pseudomedian is exact", hl.exact == (r.hl_exact == 1));
        c.near("pseudomedian", hl.value.estimate, r.hl[0], 1e-9, 1e-13);
        // hl_level is the confidence level stored with R's limits. Few values cannot reach 95% in
        // the exact distribution: five give at most 1 - 2/32 = 0.9375, six give 1 - 2/64 =
        // 0.96875. Below 0.95 the status must say so and the lower limit must be NaN; the estimate
        // has been compared above in either case.
        if (r.hl_level >= 0.95) {
            c.same("whether the pseudomedian's limits exist", hl.status == stats::estimate_status::done);
            c.near("pseudomedian lower limit", hl.value.lower, r.hl[1], 1e-9, 1e-13);
            c.near("pseudomedian upper limit", hl.value.upper, r.hl[2], 1e-9, 1e-13);
        } else {
            c.same("the pseudomedian's limits that R cannot reach",
                   hl.status == stats::estimate_status::level_not_reached && std::isnan(hl.value.lower));
        }
        case_done(tally, sizes_name("one mean", r.x.size()), c);
    }
}

// Two loops: independent samples by Welch's and Student's t, the rank sum, the shift and Hedges'
// g, then paired samples.
void two_means(selftest_tally& tally) {
    for (const auto& r : two_mean_references) {
        selftest_case c;
        stats::t_estimate w = stats::welch_t(r.x, r.y);
        interval_near(c, "Welch difference", w.value, r.welch, t_accuracy, 1e-13);
        c.near("Welch t", w.test.statistic, r.welch_t, 1e-12, 1e-13);
        // Welch's df is a fraction computed from the two variances, so it gets a tolerance;
        // Student's df below is a whole number and must be equal.
        c.near("Welch df", w.test.df, r.welch_df, 1e-12, 1e-13);
        c.near("Welch P", w.test.p, r.welch_p, 1e-5, 1e-13);
        stats::t_estimate p = stats::pooled_t(r.x, r.y);
        interval_near(c, "pooled difference", p.value, r.pooled, t_accuracy, 1e-13);
        c.near("Student t", p.test.statistic, r.pooled_t, 1e-12, 1e-13);
        c.same("Student df", p.test.df == r.pooled_df);
        c.near("Student P", p.test.p, r.pooled_p, 1e-5, 1e-13);
        stats::rank_test mw = stats::rank_sum_test(r.x, r.y);
        c.same("W", mw.statistic == r.w);
        c.same("whether W's P is exact", mw.exact == (r.w_exact == 1));
        c.near("P of W", mw.p, r.w_p, 1e-12, 1e-13);
        stats::rank_estimate shift = stats::hodges_lehmann_shift(r.x, r.y);
        c.same("whether the shift is exact", shift.exact == (r.shift_exact == 1));
        // As for the pseudomedian, a level under 0.95 means that no 95% limits exist. In that case
        // the status alone is compared, not the estimate of the shift.
        if (r.shift_level >= 0.95) {
            interval_near(c, "shift", shift.value, r.shift, 1e-9, 1e-13);
        } else {
            c.same("the shift's limits that R cannot reach", shift.status == stats::estimate_status::level_not_reached);
        }
        interval_near(c, "Hedges g", stats::hedges_g(r.x, r.y).value, r.g, 1e-12, 1e-13);
        case_done(tally, sizes_name("two means", r.x.size(), r.y.size()), c);
    }
    for (const auto& r : paired_references) {
        selftest_case c;
        stats::t_estimate t = stats::paired_t(r.x, r.y);
        interval_near(c, "mean difference", t.value, r.mean, t_accuracy, 1e-13);
        c.near("P of t", t.test.p, r.p, 1e-5, 1e-13);
        // The rank methods take one sample, so the pairs are reduced to x - y, the direction of
        // the stored values; y - x would turn the sign of the pseudomedian. y must hold as many
        // values as x, whose size bounds the loop.
        std::vector<double> d;
        for (std::size_t i = 0; i < r.x.size(); ++i) d.push_back(r.x[i] - r.y[i]);
        stats::rank_test v = stats::signed_rank_test(d, 0);
        c.same("V", v.statistic == r.v);
        c.near("P of V", v.p, r.v_p, 1e-12, 1e-13);
        interval_near(c, "pseudomedian", stats::hodges_lehmann_one(d, 0).value, r.hl, 1e-9, 1e-13);
        case_done(tally, sizes_name("paired means", r.x.size()), c);
    }
}

// Intercept and slope have limits from a t quantile and get t_accuracy; r, its limits and r
// squared are held to 1e-12.
void regressions(selftest_tally& tally) {
    for (const auto& r : regression_references) {
        stats::regression_estimates e = stats::regression_estimates_of(r.x, r.y);
        selftest_case c;
        interval_near(c, "intercept", e.intercept, r.intercept, t_accuracy, 1e-13);
        interval_near(c, "slope", e.slope, r.slope, t_accuracy, 1e-13);
        interval_near(c, "r", e.correlation, r.r, 1e-12, 1e-13);
        c.near("r squared", e.r_squared, r.r_squared, 1e-12, 1e-13);
        case_done(tally, sizes_name("regression estimates", r.x.size()), c);
    }
}

}  // namespace

// The groups share one tally and go on after a failed case, so a single run shows the fault of
// every failing case. The order of the calls is the order of the printed lines.
void estimates_selftest(selftest_tally& tally) {
    two_by_two_tables(tally);
    proportions(tally);
    one_means(tally);
    two_means(tally);
    regressions(tally);
}

}  // namespace cli
