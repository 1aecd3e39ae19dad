// Two-sided P of the exact binomial test of x out of n against p0, as R's binom.test defines it:
// the probability of x plus that of every outcome on the far side of n p0 no more probable than x,
// "no more" with a relative tolerance of 1e-7. NaN unless 0 < p0 < 1 and 0 <= x <= n. Whole
// counts go to binomial_two_sided_p (full precision, a few dozen densities whatever n); a count
// that is not whole is summed here term by term.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"
#include "stats/exact_tails.h"

namespace stats {

double binomial_test_p(double x, double n, double p0) {
    if (!(p0 > 0 && p0 < 1) || !(n > 0) || x < 0 || x > n) return std::numeric_limits<double>::quiet_NaN();
    if (x == std::floor(x) && n == std::floor(n)) return binomial_two_sided_p(x, n, p0);
    double lp = std::log(p0), lq = std::log1p(-p0);
    auto probability = [&](double k) { return std::exp(log_choose(n, k) + k * lp + (n - k) * lq); };
    double limit = probability(x) * (1 + 1e-7), m = n * p0, p = 0;
    if (x == m) return 1;
    if (x < m) {
        // P(X <= x) plus the upper tail of the outcomes from ceil(m) up no more probable than x.
        for (double k = 0; k <= x; ++k) p += probability(k);
        for (double k = std::ceil(m); k <= n; ++k) {
            if (probability(k) <= limit) p += probability(k);
        }
    } else {
        for (double k = x; k <= n; ++k) p += probability(k);
        for (double k = 0; k <= std::floor(m); ++k) {
            if (probability(k) <= limit) p += probability(k);
        }
    }
    return p < 1 ? p : 1;
}

}  // namespace stats
