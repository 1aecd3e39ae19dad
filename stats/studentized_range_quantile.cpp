// Quantile of the studentized range: the q with P(Q <= q) = p for k means on df degrees of freedom.
//
// The root of studentized_range_lower(q) - p, bracketed between two bounds: the range of two of
// the means, sqrt(2) |T| on df, lies below Q, and by Bonferroni's inequality over the
// k (k - 1) / 2 pairs P(Q > q) is at most k (k - 1) / 2 times P(sqrt(2) |T| > q). Their t
// quantiles are taken from the normal one by the Cornish-Fisher expansion, and the bracket is
// widened until it holds the root. The bracket is then narrowed by the Illinois variant of false
// position (the end that stays has its value halved) to 1e-12 of q, so the quantile is as
// accurate as the distribution function it inverts; R's qtukey stops its secant steps once they
// are below 1e-4, and may be that far off. p = 0 gives 0, p = 1 +infinity; NaN outside [0, 1].
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/probability.h"

namespace stats {
namespace {

// Student's t quantile for a lower tail p above 1/2 by two terms of the Cornish-Fisher expansion.
double approximate_t(double p, double df) {
    double z = normal_quantile(p);
    if (std::isinf(df)) return z;
    double z2 = z * z;
    return z + z * (z2 + 1.0) / (4.0 * df) + z * ((5.0 * z2 + 16.0) * z2 + 3.0) / (96.0 * df * df);
}

}  // namespace

double studentized_range_quantile(double p, int k, double df) {
    if (std::isnan(p) || p < 0.0 || p > 1.0 || k < 2 || std::isnan(df) || df < 2.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0) return 0.0;
    if (p == 1.0) return std::numeric_limits<double>::infinity();
    auto f = [&](double q) { return studentized_range_lower(q, k, df) - p; };

    double pairs = 0.5 * k * (k - 1.0);
    double low = 0.98 * std::numbers::sqrt2 * approximate_t(0.5 + 0.5 * p, df);
    double high = 1.02 * std::numbers::sqrt2 * approximate_t(1.0 - 0.5 * (1.0 - p) / pairs, df);
    double f_low = f(low), f_high = f(high);
    while (f_low > 0.0) {
        high = low, f_high = f_low;
        low *= 0.5;
        f_low = f(low);
    }
    while (f_high < 0.0) {
        low = high, f_low = f_high;
        high *= 2.0;
        f_high = f(high);
    }
    if (f_low == 0.0) return low;
    if (f_high == 0.0) return high;

    int kept = 0;  // which end stayed at the last step: -1 the low, +1 the high
    double q = low;
    for (int step = 0; step < 200; ++step) {
        q = (low * f_high - high * f_low) / (f_high - f_low);
        if (!(q > low && q < high)) q = 0.5 * (low + high);
        double value = f(q);
        if (value == 0.0) return q;
        if (value < 0.0) {
            low = q, f_low = value;
            if (kept == 1) f_high *= 0.5;
            kept = 1;
        } else {
            high = q, f_high = value;
            if (kept == -1) f_low *= 0.5;
            kept = -1;
        }
        if (high - low <= 1e-12 * high) break;
    }
    return 0.5 * (low + high);
}

}  // namespace stats
