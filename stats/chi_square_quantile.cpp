// Quantile of chi-square: the value whose upper tail is p.
//
// Inverts chi_square_p by bisection on a bracket doubled from the mean, down to two adjacent
// doubles, so the quantile is as accurate as the tail it inverts. NaN when df < 1 or p is not in
// [0, 1]; 0 for p = 1, +inf for p = 0.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double chi_square_quantile(double p, int df) {
    if (std::isnan(p) || p < 0.0 || p > 1.0 || df < 1) return std::numeric_limits<double>::quiet_NaN();
    if (p == 1.0) return 0.0;
    if (p == 0.0) return std::numeric_limits<double>::infinity();
    double low = 0.0;
    double high = df + 10.0;
    while (chi_square_p(high, df) > p) {
        low = high;
        high *= 2.0;
        if (std::isinf(high)) return high;
    }
    for (int step = 0; step < 2000; ++step) {
        double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high) break;
        (chi_square_p(middle, df) > p ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace stats
