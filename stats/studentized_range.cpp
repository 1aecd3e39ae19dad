// Distribution function of the studentized range, as R's ptukey (one range).
//
// Q = R / S with R the range of k standard normal values and S^2 = X / df, X chi-square on df
// degrees of freedom, so that with t = S^2, gamma-distributed with shape and rate df / 2,
//   P(Q <= q) = integral over t from 0 to infinity of P(R <= q sqrt(t)) g(t) dt,
//   g(t) = (df/2)^(df/2) t^(df/2 - 1) e^(-df t / 2) / Gamma(df / 2).
// Copenhaver & Holland (1988) take the integral by 16-point Gauss-Legendre quadrature on
// successive intervals of t of length h = 1, 1/2, 1/4 or 1/8 (df up to 100, 800, 5000, above),
// at least up to t = 1 and then until an interval adds at most 1e-14 (at most 50 intervals);
// points where h/2 g(t) is below e^-30 add nothing. Above 25000 df S is taken as 1 and the
// range distribution of normal_range.cpp is returned. The quadrature is R's: the two agree to
// about 3e-16 times df (absolute), the rounding of the density's constant, a difference of logarithms
// near 2e4 at 5000 df. Against adaptive quadrature to 1e-12 the method is within 3e-8 (absolute)
// from 6 to 5000 df and on an infinite df; the fixed rule is coarser where the integrand bends
// fast near t = 0 or is narrow beside its intervals: 8e-8 on 5 df, 2e-7 on 4, 3e-6 on 3, 5e-6 on
// 2 (1e-4 for two means), 5e-7 just below 25000 df.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {
namespace {

// The 16-point Gauss-Legendre rule on [-1, 1]: the positive nodes and their weights.
constexpr double node[8] = {0.98940093499164993260, 0.94457502307323257608, 0.86563120238783174388,
                            0.75540440835500303390, 0.61787624440264374845, 0.45801677765722738634,
                            0.28160355077925891323, 0.095012509837637440185};
constexpr double weight[8] = {0.027152459411754094852, 0.062253523938647892863, 0.095158511682492784810,
                              0.12462897125553387205,  0.14959598881657673208,  0.16915651939500253819,
                              0.18260341504492358887,  0.18945061045506849629};

}  // namespace

double studentized_range_lower(double q, int k, double df) {
    if (std::isnan(q) || std::isnan(df) || k < 2 || df < 2.0) return std::numeric_limits<double>::quiet_NaN();
    if (q <= 0.0) return 0.0;
    if (std::isinf(q)) return 1.0;
    if (df > 25000.0) return normal_range_lower(q, k);

    const double h = df <= 100.0 ? 1.0 : df <= 800.0 ? 0.5 : df <= 5000.0 ? 0.25 : 0.125;
    const double shape = 0.5 * df;
    // ln of h/2 times the constant of g.
    const double log_front = shape * std::log(shape) - std::lgamma(shape) + std::log(0.5 * h);
    double total = 0.0;
    for (int i = 1; i <= 50; ++i) {
        const double centre = (i - 0.5) * h;
        double sum = 0.0;
        for (int j = 0; j < 16; ++j) {
            const int m = j < 8 ? j : j - 8;
            const double t = centre + 0.5 * h * (j < 8 ? -node[m] : node[m]);
            const double log_density = log_front + (shape - 1.0) * std::log(t) - shape * t;
            if (log_density < -30.0) continue;
            sum += weight[m] * std::exp(log_density) * normal_range_lower(q * std::sqrt(t), k);
        }
        if (i * h >= 1.0 && sum <= 1e-14) break;
        total += sum;
    }
    return std::min(total, 1.0);
}

}  // namespace stats
