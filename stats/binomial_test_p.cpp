// Two-sided P of the exact binomial test of x out of n against p0, as R's binom.test defines it:
// the probability of x plus that of every outcome on the far side of n p0 no more probable than x,
// "no more" with a relative tolerance of 1e-7. NaN unless 0 < p0 < 1 and 0 <= x <= n.
//
// Up to 1000 trials every term is summed, exp(ln C(n, k) + k ln p0 + (n - k) ln(1 - p0)), in
// double precision (about 1e-13 relative): the small cases, whose P is often a decimal ending in 5
// at the fifth place, then round at the fourth as binom.test's own do (all but 1 of 12,900 cases
// up to 40 trials; 8 for the tails below). Beyond, the probabilities fall away from the mode,
// which lies within one of n p0, so the outcomes on the far side no more probable than x are a
// tail: its end is found by bisection on binomial_point, and both tails are the incomplete beta
// functions of binomial_at_least (about 1e-13 relative), so the cost does not grow with n.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"

namespace stats {
namespace {

double summed(double x, double n, double p0, double m) {
    double lp = std::log(p0), lq = std::log1p(-p0);
    auto probability = [&](double k) { return std::exp(log_choose(n, k) + k * lp + (n - k) * lq); };
    double limit = probability(x) * (1 + 1e-7), p = 0;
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
    return p;
}

double from_tails(double x, double n, double p0, double m) {
    double q0 = 1 - p0;
    double limit = binomial_point(x, n, p0, q0) * (1 + 1e-7);
    auto small = [&](double k) { return binomial_point(k, n, p0, q0) <= limit; };
    if (x < m) {
        // P(X <= x) plus P(X >= k), k the first outcome from ceil(m) up that small: the
        // probabilities fall from there on.
        double low = std::ceil(m), high = n + 1;
        while (low < high) {
            double middle = std::floor(0.5 * (low + high));
            if (small(middle)) high = middle;
            else low = middle + 1;
        }
        return binomial_at_least(n - x, n, q0, p0) + binomial_at_least(low, n, p0, q0);
    }
    // P(X >= x) plus P(X <= k), k the last outcome up to floor(m) that small: the probabilities
    // rise up to there.
    double low = -1, high = std::floor(m);
    while (low < high) {
        double middle = std::ceil(0.5 * (low + high));
        if (small(middle)) low = middle;
        else high = middle - 1;
    }
    return binomial_at_least(x, n, p0, q0) + (low < 0 ? 0 : binomial_at_least(n - low, n, q0, p0));
}

}  // namespace

double binomial_test_p(double x, double n, double p0) {
    if (!(p0 > 0 && p0 < 1) || !(n > 0) || x < 0 || x > n) return std::numeric_limits<double>::quiet_NaN();
    double m = n * p0;
    if (x == m) return 1;
    double p = n <= 1000 ? summed(x, n, p0, m) : from_tails(x, n, p0, m);
    return p < 1 ? p : 1;
}

}  // namespace stats
