// The estimate lines of a regression: intercept and slope with t limits, r with Fisher's z limits
// and r squared.
#include "report/estimate_line.h"
#include "report/estimate_lines.h"
#include "stats/regression_estimates.h"

namespace report {

estimate_text regression_lines(const std::vector<double>& x, const std::vector<double>& y) {
    stats::regression_estimates e = stats::regression_estimates_of(x, y);
    estimate_text t;
    t.push_back(estimate_line("Intercept a (t, n - 2 df)", e.intercept));
    t.push_back(estimate_line("Slope b (t, n - 2 df)", e.slope));
    t.push_back(estimate_line(
        x.size() < 4 ? label_with_reason("Correlation r (Fisher z)", "too few") : "Correlation r (Fisher z)",
        e.correlation));
    t.push_back(estimate_line("r squared", e.r_squared));
    return t;
}

}  // namespace report
