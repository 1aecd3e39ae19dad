// Fisher's noncentral hypergeometric distribution of the first cell of a 2 x 2 table given its
// margins, as R's fisher.test takes it: weights C(n1, k) C(n2, m - k) psi^k over the range of k;
// the sums below, at and above x and the mean.
//
// The weights are taken relative to the largest, at the mode, so that no psi over- or underflows
// (a log-sum-exp with the exponentials built up one from the next). The ratio of neighbours
//   w(k + 1) / w(k) = psi (n1 - k)(m - k) / ((k + 1)(n2 - m + k + 1))
// falls as k grows (the distribution is log-concave); the mode is where it passes 1, the root of a
// quadratic, and from the mode each weight is its neighbour's times that ratio, outwards on both sides. Once the ratio r is below 1 the rest of a
// side is at most w / (1 - r); a side is left where that falls below 1e-17 of the mode's weight. So
// one evaluation costs one step per table that carries mass (about 20 standard deviations), not per
// table of the support, and no logarithm or exponential per term; the products lose about 2e-16
// relative per step from the mode, 1e-13 at the far ends of what is summed. t beyond -+700 is
// taken as -+700: the mass is on one table there to far below 1e-17.
#include <algorithm>
#include <cmath>

#include "stats/estimate_solvers.h"

namespace stats {

table_margins_2x2 margins_2x2_of(double a, double b, double c, double d) {
    table_margins_2x2 g;
    g.n1 = a + b;
    g.n2 = c + d;
    g.m = a + c;
    g.lo = std::max(0.0, g.m - g.n2);
    g.hi = std::min(g.n1, g.m);
    return g;
}

discrete_sums noncentral_sums(const table_margins_2x2& g, double x, double t) {
    constexpr double negligible = 1e-17;
    double psi = std::exp(std::clamp(t, -700.0, 700.0));
    auto up = [&](double k) { return psi * (g.n1 - k) * (g.m - k) / ((k + 1) * (g.n2 - g.m + k + 1)); };
    // The mode: the last k with w(k) >= w(k - 1), from the root K of up(K - 1) = 1, a quadratic
    // (divided by psi when psi > 1 so that its coefficients stay finite), and a step or two where
    // rounding put it off by one.
    double big = psi > 1 ? 1 / psi : 1, small = psi > 1 ? 1 : psi;
    double qa = small - big, qb = -(small * (g.n1 + g.m + 2) + big * (g.n2 - g.m)), qc = small * (g.n1 + 1) * (g.m + 1);
    double root = 2 * qc / (-qb + std::sqrt(std::max(0.0, qb * qb - 4 * qa * qc)));
    double mode = root >= g.lo ? std::min(std::floor(root), g.hi) : g.lo;
    while (mode < g.hi && up(mode) > 1) ++mode;
    while (mode > g.lo && up(mode - 1) < 1) --mode;
    discrete_sums s{0, 0, 0, 0};
    double total = 0, offset = 0;  // offset: the sum of (k - mode) w(k)
    auto add = [&](double k, double w) {
        total += w;
        offset += (k - mode) * w;
        (k < x ? s.below : k > x ? s.above : s.at) += w;
    };
    add(mode, 1);
    double w = 1;
    for (double k = mode - 1; k >= g.lo; --k) {
        double r = 1 / up(k);
        w *= r;
        if (r < 1 && w / (1 - r) < negligible) break;
        add(k, w);
    }
    w = 1;
    for (double k = mode + 1; k <= g.hi; ++k) {
        double r = up(k - 1);
        w *= r;
        if (r < 1 && w / (1 - r) < negligible) break;
        add(k, w);
    }
    s.below /= total, s.at /= total, s.above /= total;
    s.mean = mode + offset / total;
    return s;
}

}  // namespace stats
