// Quantile of chi-square: the value whose upper tail is p.
//
// Inverts chi_square_p by bracketed_root on a bracket doubled from the mean, down to a few
// adjacent doubles, so the quantile is as accurate as the tail it inverts. NaN when df < 1 or p is not in
// [0, 1]; 0 for p = 1, +inf for p = 0.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/probability.h"

namespace stats {

double chi_square_quantile(double p, int df) {
    if (std::isnan(p) || p < 0.0 || p > 1.0 || df < 1) return std::numeric_limits<double>::quiet_NaN();
    if (p == 1.0) return 0.0;
    if (p == 0.0) return std::numeric_limits<double>::infinity();
    auto f = [&](double x) { return chi_square_p(x, df) - p; };  // falls from 1 - p at 0
    double low = 0.0, f_low = 1.0 - p;
    double high = df + 10.0, f_high = f(high);
    while (f_high > 0) {
        low = high, f_low = f_high;
        high *= 2.0;
        if (std::isinf(high)) return high;
        f_high = f(high);
    }
    return bracketed_root(f, low, high, f_low, f_high);
}

}  // namespace stats
