// The Poisson density e^-lambda lambda^x / Gamma(x + 1) for real x >= 0.
//
// By the saddle point (Loader 2000, R's dpois_raw):
//   exp(-stirling_error(x) - deviance_term(x, lambda)) / sqrt(2 pi x),
// which has none of the cancellation of x ln lambda - lambda - ln Gamma(x + 1) at large counts:
// full double precision (a few units in the last place). e^-lambda at x = 0; 0 for x < 0.
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/exact_tails.h"

namespace stats {

double poisson_density(double x, double lambda) {
    if (lambda == 0) return x == 0 ? 1 : 0;
    if (std::isinf(lambda) || x < 0) return 0;
    if (x <= lambda * std::numeric_limits<double>::min()) return std::exp(-lambda);
    if (lambda < x * std::numeric_limits<double>::min()) {
        if (std::isinf(x)) return 0;
        return std::exp(-lambda + x * std::log(lambda) - std::lgamma(x + 1));
    }
    return std::exp(-stirling_error(x) - deviance_term(x, lambda)) / std::sqrt(2 * std::numbers::pi * x);
}

}  // namespace stats
