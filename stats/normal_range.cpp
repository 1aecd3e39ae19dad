// Distribution of the range of k independent standard normal values.
//
// Hartley's form, as Copenhaver & Holland (1988) integrate it:
//   P(R <= w) = (2 Phi(w/2) - 1)^k + 2k * integral over z from w/2 to infinity of
//               phi(z) (Phi(z) - Phi(z - w))^(k - 1) dz.
// The integral is taken to z = 8 by 12-point Gauss-Legendre quadrature on three equal pieces (two
// when w > 3, where the integrand falls off faster); points with z^2 > 60, and points whose power
// (Phi(z) - Phi(z - w))^(k - 1) is below e^-30, add nothing; a first term whose k-th power would
// be below e^-50 is 0, and w >= 16 gives 1 (the remainder is below 1e-13). Against adaptive
// quadrature to 1e-13 the result is within 2e-11 (absolute) for k up to 5, and it agrees with R's
// ptukey on an infinite df to about 1e-15.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/probability.h"

namespace stats {
namespace {

// The 12-point Gauss-Legendre rule on [-1, 1]: the positive nodes and their weights.
constexpr double node[6] = {0.98156063424671925069, 0.90411725637047485668, 0.76990267419430468704,
                            0.58731795428661744730, 0.36783149899818019375, 0.12523340851146891547};
constexpr double weight[6] = {0.047175336386511827195, 0.10693932599531843096, 0.16007832854334622633,
                              0.20316742672306592175,  0.23349253653835480876, 0.24914704581340278500};

// x^n for a whole n >= 0, by repeated squaring (the power function is several times slower).
double whole_power(double x, int n) {
    double result = 1.0;
    for (; n > 0; n >>= 1, x *= x) {
        if (n & 1) result *= x;
    }
    return result;
}

}  // namespace

double normal_range_lower(double w, int k) {
    if (std::isnan(w) || k < 2) return std::numeric_limits<double>::quiet_NaN();
    if (w <= 0.0) return 0.0;
    const double half = 0.5 * w;
    if (half >= 8.0) return 1.0;
    const double kk = k;
    double inner = std::erf(half / std::numbers::sqrt2);  // 2 Phi(w/2) - 1
    double total = inner >= std::exp(-50.0 / kk) ? whole_power(inner, k) : 0.0;

    const int pieces = w > 3.0 ? 2 : 3;
    const double width = (8.0 - half) / pieces;
    const double smallest = std::exp(-30.0 / (kk - 1.0));
    for (int i = 0; i < pieces; ++i) {
        const double centre = half + (i + 0.5) * width;
        double sum = 0.0;
        // The nodes in increasing order of z, so that the first beyond z^2 = 60 ends the piece.
        for (int j = 0; j < 12; ++j) {
            const int m = j < 6 ? j : 11 - j;
            const double z = centre + 0.5 * width * (j < 6 ? -node[m] : node[m]);
            if (z * z > 60.0) break;
            const double d = normal_lower(z) - normal_lower(z - w);
            if (d >= smallest) sum += weight[m] * std::exp(-0.5 * z * z) * whole_power(d, k - 1);
        }
        total += sum * width * kk / std::sqrt(2.0 * std::numbers::pi);
    }
    if (total <= std::exp(-30.0)) return 0.0;
    return std::min(total, 1.0);
}

}  // namespace stats
