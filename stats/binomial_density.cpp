// The binomial density C(n, x) p^x q^(n - x), q = 1 - p given by the caller.
//
// By the saddle point (Loader 2000, R's dbinom_raw):
//   exp(sc(n) - sc(x) - sc(n - x) - D(x, n p) - D(n - x, n q)) / sqrt(2 pi x (1 - x / n)),
// sc the stirling_error and D the deviance_term; at x = 0 (or n) q^n (p^n) through D where p
// (q) is small. Full double precision for n in the tens of millions, where the direct form from
// ln Gamma loses about 1e-9 relative.
#include <cmath>
#include <numbers>

#include "stats/exact_tails.h"

namespace stats {

double binomial_density(double x, double n, double p, double q) {
    if (p == 0) return x == 0 ? 1 : 0;
    if (q == 0) return x == n ? 1 : 0;
    if (x == 0) {
        if (n == 0) return 1;
        return std::exp(p < 0.1 ? -deviance_term(n, n * q) - n * p : n * std::log(q));
    }
    if (x == n) return std::exp(q < 0.1 ? -deviance_term(n, n * p) - n * q : n * std::log(p));
    if (x < 0 || x > n) return 0;
    double lc = stirling_error(n) - stirling_error(x) - stirling_error(n - x) - deviance_term(x, n * p) -
                deviance_term(n - x, n * q);
    double lf = std::log(2 * std::numbers::pi) + std::log(x) + std::log1p(-x / n);
    return std::exp(lc - 0.5 * lf);
}

}  // namespace stats
