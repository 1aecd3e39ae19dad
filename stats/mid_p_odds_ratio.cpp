// Median-unbiased odds ratio with mid-P exact limits (Rothman and Greenland, Modern Epidemiology):
// over the noncentral hypergeometric distribution of a given the margins, the estimate solves
// P(X > a) + P(X = a)/2 = 0.5, the lower limit P(X > a) + P(X = a)/2 = 0.025 and the upper
// P(X < a) + P(X = a)/2 = 0.025; 0 and infinity at the ends of the range. Solved by root_near on
// ln psi to 1e-15 over the sums of noncentral_sums. NaN when the margins allow one table only.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/estimates.h"

namespace stats {

interval mid_p_odds_ratio(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    table_margins_2x2 g = margins_2x2_of(a, b, c, d);
    if (!(g.hi > g.lo)) return {none, none, none};
    auto upper_half = [&](double t, double level) {
        discrete_sums s = noncentral_sums(g, a, t);
        return s.above + s.at / 2 - level;
    };
    // Each root from the log odds ratio with 0.5 added to every cell, to 1e-15 in ln psi.
    double guess = std::log((a + 0.5) * (d + 0.5) / ((b + 0.5) * (c + 0.5)));
    auto root = [&](auto f) { return std::exp(root_near(f, guess, 1, -1400, 1400, 1e-15)); };
    interval r;
    r.estimate = a == g.lo ? 0 : a == g.hi ? infinity : root([&](double t) { return upper_half(t, 0.5); });
    r.lower = a == g.lo ? 0 : root([&](double t) { return upper_half(t, 0.025); });
    r.upper = a == g.hi ? infinity : root([&](double t) {
        discrete_sums s = noncentral_sums(g, a, t);
        return 0.025 - (s.below + s.at / 2);
    });
    return r;
}

}  // namespace stats
