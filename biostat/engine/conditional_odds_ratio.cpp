// Conditional maximum-likelihood odds ratio with Fisher's exact limits, computed as R's
// fisher.test computes them. Over the noncentral hypergeometric distribution of a given the
// margins, the estimate is the psi whose mean is a, the lower limit the psi with
// P(X >= a) = 0.025 and the upper the psi with P(X <= a) = 0.025; at the lowest a of the range the
// estimate and lower limit are 0, at the highest the estimate and upper limit are infinite.
// Each root is found as R finds it: uniroot (Brent, tolerance DBL_EPSILON^0.25 = 1.2e-4) on psi in
// (0, 1), or on 1/psi in (DBL_EPSILON, 1) when the root lies above 1. That tolerance leaves the
// limits up to a few parts in 1e3 from the equation's exact root (60.99 for 60.95 on 10 5 / 3 12);
// the steps are reproduced so that the numbers printed are R's. NaN when the margins allow one
// table only.
#include <cmath>
#include <limits>

#include "biostat/engine/estimate_solvers.h"
#include "biostat/engine/estimates.h"

namespace engine {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
const double r_tolerance = std::pow(epsilon, 0.25);

// R's two-branch root of f(psi) = 0 for f increasing in psi (sign = 1) or decreasing (-1), f_one
// its value at psi = 1 and f_zero its limit at psi = 0.
template <typename F>
double r_root(F f, double f_zero, double f_one, int sign) {
    if (f_one == 0) return 1;
    if (sign * f_one > 0) return r_zeroin(f, 0, 1, f_zero, f_one, r_tolerance);
    auto inverse = [&](double t) { return f(1 / t); };
    return 1 / r_zeroin(inverse, epsilon, 1, f(1 / epsilon), f_one, r_tolerance);
}

}  // namespace

interval conditional_odds_ratio(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    table_margins_2x2 g = margins_2x2_of(a, b, c, d);
    if (!(g.hi > g.lo)) return {none, none, none};
    auto sums = [&](double psi) { return noncentral_sums(g, a, std::log(psi)); };
    interval r;
    auto mean = [&](double psi) { return psi == 0 ? g.lo - a : sums(psi).mean - a; };
    r.estimate = a == g.lo ? 0 : a == g.hi ? infinity : r_root(mean, g.lo - a, mean(1), 1);
    auto upper_tail = [&](double psi) {
        if (psi == 0) return -0.025;
        discrete_sums s = sums(psi);
        return s.at + s.above - 0.025;
    };
    r.lower = a == g.lo ? 0 : r_root(upper_tail, -0.025, upper_tail(1), 1);
    auto lower_tail = [&](double psi) {
        if (psi == 0) return 0.975;
        discrete_sums s = sums(psi);
        return s.below + s.at - 0.025;
    };
    r.upper = a == g.hi ? infinity : r_root(lower_tail, 0.975, lower_tail(1), -1);
    return r;
}

}  // namespace engine
