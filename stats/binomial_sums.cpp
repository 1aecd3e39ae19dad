// Binomial probabilities below, at and above x, summed term by term in double precision.
//
// Each term is exp(ln C(n, k) + k ln p + (n - k) ln(1 - p)); every tail is summed from its own
// terms, never as 1 minus the rest, so a small tail keeps its relative accuracy (about 1e-13).
#include <cmath>

#include "stats/estimate_solvers.h"

namespace stats {

discrete_sums binomial_sums(double x, double n, double p) {
    discrete_sums s{0, 0, 0, n * p};
    double lp = std::log(p), lq = std::log1p(-p);
    for (double k = 0; k <= n; ++k) {
        double term = std::exp(log_choose(n, k) + k * lp + (n - k) * lq);
        (k < x ? s.below : k > x ? s.above : s.at) += term;
    }
    return s;
}

}  // namespace stats
