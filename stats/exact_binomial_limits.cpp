// Clopper-Pearson exact limits for a proportion (Biometrika 1934), R's binom.test(x, n)$conf.int:
// the lower limit solves P(X >= x) = 0.025, the upper P(X <= x) = 0.025 (0 at x = 0, 1 at
// x = n). Whole counts go to clopper_pearson (Newton's method on the full-precision tails, a few
// microseconds whatever n); a count that is not whole is solved by bisection on binomial_sums,
// term by term, to full double precision.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"
#include "stats/exact_tails.h"

namespace stats {

interval exact_binomial_limits(double x, double n) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(n > 0) || x < 0 || x > n) return {none, none, none};
    if (x == std::floor(x) && n == std::floor(n)) {
        proportion_limits r = clopper_pearson(x, n, 0.025);
        return {x / n, r.lower, r.upper};
    }
    double lower = x == 0 ? 0
                          : bisect_increasing(
                                [&](double p) {
                                    discrete_sums s = binomial_sums(x, n, p);
                                    return s.at + s.above - 0.025;
                                },
                                0, 1);
    double upper = x == n ? 1
                          : bisect_increasing(
                                [&](double p) {
                                    discrete_sums s = binomial_sums(x, n, p);
                                    return 0.025 - (s.below + s.at);
                                },
                                0, 1);
    return {x / n, lower, upper};
}

}  // namespace stats
