// Clopper-Pearson exact limits for a proportion (Biometrika 1934), R's binom.test(x, n)$conf.int:
// the lower limit solves P(X >= x) = 0.025, the 2.5% point of Beta(x, n - x + 1), the upper
// P(X <= x) = 0.025, the 97.5% point of Beta(x + 1, n - x) (0 at x = 0, 1 at x = n). Each tail is
// the incomplete beta function of binomial_at_least, and each limit is solved from the Wilson
// limit by proportion_root to 1e-13 relative, in about ten evaluations of a tail whatever n.
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"

namespace stats {

interval exact_binomial_limits(double x, double n) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(n > 0) || x < 0 || x > n) return {none, none, none};
    interval start = wilson_limits(x, n);
    double lower = x == 0 ? 0
                          : proportion_root([&](double p, double q) { return binomial_at_least(x, n, p, q) - 0.025; },
                                            start.lower);
    // P(X <= x) is P(n - X >= n - x), n - X binomial with probability q.
    double upper = x == n
                       ? 1
                       : proportion_root([&](double p, double q) { return 0.025 - binomial_at_least(n - x, n, q, p); },
                                         start.upper);
    return {x / n, lower, upper};
}

}  // namespace stats
