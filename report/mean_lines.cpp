// The estimate lines of a mean analysis: t limits and tests, the rank tests with the
// Hodges-Lehmann estimates, Hedges' g. A value that cannot be computed prints as "-" with the
// reason in its label where it fits.
#include <cmath>

#include "platform/glyphs.h"
#include "report/estimate_line.h"
#include "report/estimate_lines.h"
#include "stats/mean_estimates.h"

namespace report {
namespace {

// Turns raw samples into the text lines of a one-sample, two-sample or paired mean analysis. The
// three public functions call the statistics routines, and small helpers pair each result with a
// label, adding a reason when its status is not done. Estimates and tests are separate lines,
// added in the order they are shown. The functions keep no state and differ mainly in which
// results they ask for; the one-sample and paired ones share the signed-rank and pseudomedian
// lines.
std::string reason_of(stats::estimate_status s) {
    switch (s) {
    case stats::estimate_status::too_few_values: return "too few values";
    case stats::estimate_status::all_equal: return "no spread";
    case stats::estimate_status::all_zero: return "all differences 0";
    // Shares its wording with too_few_values, so the printed line does not tell the two apart.
    case stats::estimate_status::level_not_reached: return "too few values";
    case stats::estimate_status::done: break;
    }
    return "";
}

std::string labelled(const std::string& label, stats::estimate_status s) {
    return s == stats::estimate_status::done ? label : label_with_reason(label, reason_of(s));
}

// A group name cut so that the label keeps its method.
std::string named(const std::string& head, const std::string& name, const std::string& tail) {
    // "Mean, " and " (t)" take 10 characters, leaving label_width - 10 for the name. Head and tail
    // together must not exceed label_width, or the unsigned subtraction wraps and the name is not
    // cut.
    return head + name.substr(0, static_cast<std::size_t>(label_width) - head.size() - tail.size()) + tail;
}

// test_name carries its own trailing blank: "Welch " gives " Welch t = ...", an empty one " t =
// ...". A failed status puts its reason on the estimate line, while the test line just shows "-".
void t_lines(estimate_text& t, const std::string& label, const std::string& test_name, const stats::t_estimate& e) {
    t.push_back(estimate_line(labelled(label, e.status), e.value));
    std::string statistic =
        " " + test_name + "t = " + statistic_number(e.test.statistic, 3) + " on " + df_number(e.test.df) + " df";
    if (e.status != stats::estimate_status::done) statistic = " " + test_name + "t: -";
    t.push_back(test_line(statistic, e.test));
}

std::string rank_statistic(const std::string& name, const stats::rank_test& r) {
    // Tied values share averaged ranks, so the statistic can end in a half: 27 prints without
    // decimals, 27.5 with one.
    return " " + name + " = " + statistic_number(r.statistic, r.statistic == std::floor(r.statistic) ? 0 : 1);
}

void signed_rank_line(estimate_text& t, const std::vector<double>& x, double mu0) {
    stats::rank_test v = stats::signed_rank_test(x, mu0);
    // A rank test has no df, so NaN fills that field of the result.
    t.push_back(test_line(labelled(rank_statistic("Wilcoxon signed-rank V", v), v.status),
                          stats::test_result{v.statistic, std::nan(""), v.p}));
}

void pseudomedian_line(estimate_text& t, const std::vector<double>& x, const std::string& label) {
    stats::rank_estimate hl = stats::hodges_lehmann_one(x, 0);
    t.push_back(estimate_line(labelled(label, hl.status), hl.value));
}

}  // namespace

estimate_text one_mean_lines(const std::vector<double>& x, bool has_mu0, double mu0) {
    estimate_text t;
    // Without mu0 the test is made against 0, but just the mean and its limits are used from it.
    stats::t_estimate mean = stats::one_sample_t(x, has_mu0 ? mu0 : 0);
    t.push_back(estimate_line(labelled("Mean (t)", mean.status), mean.value));
    if (has_mu0) {
        stats::t_estimate d = mean;
        // The test in d was already made against mu0; the estimate and limits alone need shifting.
        // A mean of 5.2 (4.1 to 6.3) with mu0 = 5 becomes 0.2 (-0.9 to 1.3).
        d.value = {mean.value.estimate - mu0, mean.value.lower - mu0, mean.value.upper - mu0};
        t_lines(t, std::string("Difference from ") + static_cast<char>(glyph::mu) + "o (t)", "", d);
        signed_rank_line(t, x, mu0);
    }
    // Taken from x itself, so it is on the scale of the mean and not of the difference from mu0.
    pseudomedian_line(t, x, "Pseudomedian (Hodges-Lehmann)");
    return t;
}

estimate_text two_mean_lines(const std::string& name1, const std::string& name2, const std::vector<double>& x,
                             const std::vector<double>& y) {
    estimate_text t;
    // These two supply the means and their limits; their tests against 0 are not shown.
    stats::t_estimate m1 = stats::one_sample_t(x, 0), m2 = stats::one_sample_t(y, 0);
    t.push_back(estimate_line(labelled(named("Mean, ", name1, " (t)"), m1.status), m1.value));
    t.push_back(estimate_line(labelled(named("Mean, ", name2, " (t)"), m2.status), m2.value));
    t_lines(t, "Difference of means (Welch)", "Welch ", stats::welch_t(x, y));
    t_lines(t, "Difference of means (pooled SD)", "Student ", stats::pooled_t(x, y));
    std::vector<double> counts = stats::exact_rank_sum_counts(x, y);  // once, for the test and the shift
    stats::rank_test w = stats::rank_sum_test(x, y, counts);
    t.push_back(test_line(labelled(rank_statistic("Mann-Whitney W", w), w.status),
                          stats::test_result{w.statistic, std::nan(""), w.p}));
    // Takes the same counts as the test above, so x and y must be passed in the same order in all
    // three calls.
    stats::rank_estimate shift = stats::hodges_lehmann_shift(x, y, counts);
    t.push_back(estimate_line(labelled("Shift (Hodges-Lehmann)", shift.status), shift.value));
    stats::hedges_estimate g = stats::hedges_g(x, y);
    t.push_back(estimate_line(labelled("Standardized difference (Hedges g)", g.status), g.value));
    return t;
}

estimate_text paired_mean_lines(const std::vector<double>& x, const std::vector<double>& y) {
    estimate_text t;
    stats::t_estimate d = stats::paired_t(x, y);
    // Handled apart because t_lines would add the general "no spread" to the mean's label; here
    // the note names the differences instead. The rank lines below follow in both cases.
    if (d.status == stats::estimate_status::all_equal) {
        // Every pair differs by the same amount: the mean difference with no limits and no t.
        t.push_back(estimate_line("Mean difference (paired t)", d.value));
        t.push_back(note_line(" t: - ; no variation in the differences"));
    } else {
        t_lines(t, "Mean difference (paired t)", "", d);
    }
    std::vector<double> differences;
    // Pairs by position and stops at the shorter sample. The sign is x minus y: 5 and 7 against 4
    // and 9 give 1 and -2.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) differences.push_back(x[i] - y[i]);
    signed_rank_line(t, differences, 0);
    pseudomedian_line(t, differences, "Pseudomedian diff. (Hodges-Lehmann)");
    return t;
}

}  // namespace report
