// The deviance term x ln(x / m) + m - x of the saddle-point densities (Loader 2000, R's bd0).
//
// Where |x - m| < (x + m) / 10, with v = (x - m) / (x + m), the series
//   (x - m) v + 2 x (v^3 / 3 + v^5 / 5 + ...),
// summed until a term no longer changes it (v^2 < 0.01, so at most about 10 terms); otherwise
// the direct form, which has no cancellation there. Full double precision.
#include <cmath>

#include "stats/exact_tails.h"

namespace stats {

double deviance_term(double x, double m) {
    if (std::fabs(x - m) < 0.1 * (x + m)) {
        double v = (x - m) / (x + m), s = (x - m) * v;
        double e = 2 * x * v;
        v *= v;
        for (int j = 1; j < 1000; ++j) {
            e *= v;
            double next = s + e / (2 * j + 1);
            if (next == s) break;
            s = next;
        }
        return s;
    }
    return x * std::log(x / m) + m - x;
}

}  // namespace stats
