// Quantile of the standard normal distribution.
//
// A rough start from the logistic-like tail formula (Abramowitz and Stegun 26.2.23, error below
// 4.5e-4), then Halley steps on normal_lower until the step is below 1e-15 relative: three or four
// steps reach full double precision from 1e-300 to 1 - 1e-16. p outside (0, 1): -inf at 0, +inf
// at 1, NaN otherwise.
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/probability.h"

namespace stats {
namespace {

double rough_quantile(double p) {
    double q = p < 0.5 ? p : 1.0 - p;
    double t = std::sqrt(-2.0 * std::log(q));
    double x = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                       (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
    return p < 0.5 ? -x : x;
}

}  // namespace

double normal_quantile(double p) {
    if (std::isnan(p) || p < 0.0 || p > 1.0) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0) return -std::numeric_limits<double>::infinity();
    if (p == 1.0) return std::numeric_limits<double>::infinity();
    double x = rough_quantile(p);
    for (int step = 0; step < 50; ++step) {
        // The residual in the nearer tail, so that it keeps its digits far from the mean.
        double residual = x < 0.0 ? normal_lower(x) - p : (1.0 - p) - normal_lower(-x);
        double density = std::exp(-0.5 * x * x) / std::sqrt(2.0 * std::numbers::pi);
        if (density == 0.0) break;
        double u = residual / density;
        double change = u / (1.0 + 0.5 * x * u);
        x -= change;
        if (std::fabs(change) <= 1e-15 * std::fabs(x) || change == 0.0) break;
    }
    return x;
}

}  // namespace stats
