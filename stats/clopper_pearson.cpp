// Clopper-Pearson exact limits for a proportion x / n (Biometrika 1934), R's binom.test(x, n,
// conf.level = 1 - 2 alpha)$conf.int, each limit with its complement to full relative precision.
//
// Each limit is found as the smaller of itself and its complement: the lower limit u of j / n
// (j <= n / 2) solves P(X >= j) = alpha, the upper P(X <= j) = alpha, and a limit of x / n above
// one half is 1 minus the other limit of (n - x) / n. Newton's method on binomial_tails, whose
// slope in u is n times the binomial density of n - 1 trials, kept inside (0, j / n) or
// (j / n, 1) and started from the Wilson score limit: about six steps, as accurate as the tails
// (1e-13 relative). alpha in (0, 1/2).
#include <cmath>
#include <limits>

#include "stats/exact_tails.h"
#include "stats/newton_root.h"
#include "stats/probability.h"

namespace stats {
namespace {

// The Wilson score limit (lower or upper) of j / n with the normal quantile z, inside the bracket.
double wilson_start(double j, double n, double z, bool lower, double low, double high) {
    double centre = (j + z * z / 2) / (n + z * z);
    double half = z * std::sqrt(j * (n - j) / n + z * z / 4) / (n + z * z);
    double start = lower ? centre - half : centre + half;
    return start > low && start < high ? start : 0.5 * (low + high);
}

// The u with P(X >= j) = alpha, 1 <= j <= n / 2.
double lower_root(double j, double n, double alpha, double z) {
    auto f = [&](double u) -> value_and_slope {
        return {binomial_tails(j - 1, n, u, 1 - u).upper - alpha, n * binomial_density(j - 1, n - 1, u, 1 - u)};
    };
    return newton_in_bracket(f, 0, j / n, wilson_start(j, n, z, true, 0, j / n));
}

// The u with P(X <= j) = alpha, 0 <= j < n / 2.
double upper_root(double j, double n, double alpha, double z) {
    auto f = [&](double u) -> value_and_slope {
        return {alpha - binomial_tails(j, n, u, 1 - u).lower, n * binomial_density(j, n - 1, u, 1 - u)};
    };
    return newton_in_bracket(f, j / n, 1, wilson_start(j, n, z, false, j / n, 1));
}

}  // namespace

proportion_limits clopper_pearson(double x, double n, double alpha) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(n >= 1) || !(x >= 0 && x <= n) || x != std::floor(x) || n != std::floor(n) || !(alpha > 0 && alpha < 0.5))
        return {none, none, none, none};
    double z = -normal_quantile(alpha);
    proportion_limits r{};
    if (x == 0) r.lower = 0, r.lower_complement = 1;
    else if (2 * x <= n) r.lower = lower_root(x, n, alpha, z), r.lower_complement = 1 - r.lower;
    else r.lower_complement = upper_root(n - x, n, alpha, z), r.lower = 1 - r.lower_complement;
    if (x == n) r.upper = 1, r.upper_complement = 0;
    else if (2 * x < n) r.upper = upper_root(x, n, alpha, z), r.upper_complement = 1 - r.upper;
    else r.upper_complement = lower_root(n - x, n, alpha, z), r.upper = 1 - r.upper_complement;
    return r;
}

}  // namespace stats
