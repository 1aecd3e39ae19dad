// Conditional maximum-likelihood odds ratio with Fisher's exact limits (Cornfield 1956; as R's
// fisher.test defines them). Over the noncentral hypergeometric distribution of a given the
// margins, the estimate is the psi whose mean is a, the lower limit the psi with
// P(X >= a) = 0.025 and the upper the psi with P(X <= a) = 0.025; at the lowest a of the range the
// estimate and lower limit are 0, at the highest the estimate and upper limit are infinite. Each
// root is solved by root_near on ln psi to 1e-15 (fisher.test itself stops at a tolerance near
// 1e-4 and so may differ in the fourth digit, 60.99 for 60.95 on 10 5 / 3 12), over the sums of
// noncentral_sums, which cost about 20 standard deviations of the distribution, not its support.
// NaN when the margins allow one table only.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"

namespace stats {

interval conditional_odds_ratio(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    table_margins_2x2 g = margins_2x2_of(a, b, c, d);
    if (!(g.hi > g.lo)) return {none, none, none};
    // Each root from the log odds ratio with 0.5 added to every cell, to 1e-15 in ln psi.
    double guess = std::log((a + 0.5) * (d + 0.5) / ((b + 0.5) * (c + 0.5)));
    auto root = [&](auto f) { return std::exp(root_near(f, guess, 1, -1400, 1400, 1e-15)); };
    interval r;
    r.estimate = a == g.lo   ? 0
                 : a == g.hi ? infinity
                             : root([&](double t) { return noncentral_sums(g, a, t).mean - a; });
    r.lower = a == g.lo ? 0 : root([&](double t) {
        discrete_sums s = noncentral_sums(g, a, t);
        return s.at + s.above - 0.025;
    });
    r.upper = a == g.hi ? infinity : root([&](double t) {
        discrete_sums s = noncentral_sums(g, a, t);
        return 0.025 - (s.below + s.at);
    });
    return r;
}

}  // namespace stats
