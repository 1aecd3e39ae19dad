// Mid-P exact limits for a proportion (Lancaster 1961; Berry and Armitage, Statistician 1995):
// the lower limit solves P(X > x) + P(X = x)/2 = 0.025, the upper P(X < x) + P(X = x)/2 = 0.025
// (0 at x = 0, 1 at x = n). The tails are the incomplete beta function of binomial_at_least and
// P(X = x) is binomial_point; each limit is solved from the Wilson limit by proportion_root to
// 1e-13 relative.
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"

namespace stats {

interval mid_p_binomial_limits(double x, double n) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(n > 0) || x < 0 || x > n) return {none, none, none};
    interval start = wilson_limits(x, n);
    double lower = x == 0 ? 0
                          : proportion_root(
                                [&](double p, double q) {
                                    return binomial_at_least(x + 1, n, p, q) + binomial_point(x, n, p, q) / 2 - 0.025;
                                },
                                start.lower);
    // P(X < x) is P(n - X > n - x), n - X binomial with probability q.
    double upper =
        x == n ? 1
               : proportion_root(
                     [&](double p, double q) {
                         return 0.025 - (binomial_at_least(n - x + 1, n, q, p) + binomial_point(x, n, p, q) / 2);
                     },
                     start.upper);
    return {x / n, lower, upper};
}

}  // namespace stats
