// The estimate lines of a proportion analysis: one group with three kinds of limits and the two
// tests against p0; three to five groups with Wilson limits each.
#include <cmath>
#include <cstdio>

#include "report/estimate_line.h"
#include "report/estimate_lines.h"
#include "stats/estimates.h"

namespace report {
namespace {

// p0 with the fewest decimals, two to four, that give it to 1e-9 (0.30, 0.125); else four
// significant digits.
std::string p0_text(double p0) {
    for (int decimals = 2; decimals <= 4; ++decimals) {
        double scale = std::pow(10.0, decimals);
        if (std::fabs(std::round(p0 * scale) / scale - p0) < 1e-9) return statistic_number(p0, decimals);
    }
    return estimate_number(p0);
}

}  // namespace

estimate_text proportion_lines(double x, double n, double p0) {
    estimate_text t;
    t.push_back(estimate_line("Proportion (Wilson score)", stats::wilson_limits(x, n)));
    t.push_back(estimate_line("Proportion (exact)", stats::exact_binomial_limits(x, n)));
    t.push_back(estimate_line("Proportion (mid-P exact)", stats::mid_p_binomial_limits(x, n)));
    if (!(p0 > 0 && p0 < 1)) return t;
    t.push_back(test_line(" Exact binomial test against p0 = " + p0_text(p0), stats::binomial_test_p(x, n, p0)));
    stats::test_result score = stats::proportion_score_test(x, n, p0);
    t.push_back(test_line(" Score test, chi-square = " + statistic_number(score.statistic, 3), score));
    return t;
}

estimate_text group_proportion_lines(const std::vector<std::string>& names, const std::vector<double>& with,
                                     const std::vector<double>& without) {
    estimate_text t;
    for (std::size_t g = 0; g < names.size() && g < with.size() && g < without.size(); ++g) {
        // The name is cut so that the method always shows.
        std::string name = names[g].substr(0, static_cast<std::size_t>(label_width) - 22);
        t.push_back(
            estimate_line("Proportion, " + name + " (Wilson)", stats::wilson_limits(with[g], with[g] + without[g])));
    }
    return t;
}

}  // namespace report
