// Two-sided P of the exact binomial test of x out of n against p0, R's binom.test(x, n, p0)$p.value:
// P(X <= x) plus P(X >= k) for the first k beyond n p0 whose probability is no more than x's
// (times 1 + 1e-7), or the mirror of that for x above n p0.
//
// The density falls monotonically on either side of n p0, so that k is found by bisection over
// the outcomes (about 25 densities for 20 million trials) rather than by trying each; both tails
// come from binomial_tails. Full double precision; a P above 1 is given as 1.
#include <cmath>
#include <limits>

#include "stats/exact_tails.h"

namespace stats {

double binomial_two_sided_p(double x, double n, double p0) {
    if (!(p0 > 0 && p0 < 1) || !(n >= 1) || !(x >= 0 && x <= n) || x != std::floor(x) || n != std::floor(n))
        return std::numeric_limits<double>::quiet_NaN();
    double q0 = 1 - p0, m = n * p0;
    if (x == m) return 1;
    double limit = binomial_density(x, n, p0, q0) * (1 + 1e-7);
    auto within = [&](double k) { return binomial_density(k, n, p0, q0) <= limit; };
    double p;
    if (x < m) {
        // The first k from ceil(m) up at or below the limit (n + 1 when there is none).
        double low = std::ceil(m), high = n + 1;
        while (low < high) {
            double middle = std::floor((low + high) / 2);
            if (within(middle)) high = middle;
            else low = middle + 1;
        }
        p = binomial_tails(x, n, p0, q0).lower + (low <= n ? binomial_tails(low - 1, n, p0, q0).upper : 0);
    } else {
        // The last k up to floor(m) at or below the limit (-1 when there is none).
        double low = -1, high = std::floor(m);
        while (low < high) {
            double middle = std::ceil((low + high) / 2);
            if (within(middle)) low = middle;
            else high = middle - 1;
        }
        p = (low >= 0 ? binomial_tails(low, n, p0, q0).lower : 0) + binomial_tails(x - 1, n, p0, q0).upper;
    }
    return p < 1 ? p : 1;
}

}  // namespace stats
