// The root finder under every limit and quantile, and the discrete distributions under the estimates.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace stats {

// The root of f between a and b, where fa = f(a) and fb = f(b) differ in sign (an end where f is 0
// is the root; no change of sign gives NaN). Brent's method (Brent, Algorithms for Minimization
// without Derivatives, 1973, ch. 4): each step takes inverse quadratic interpolation through the
// last three points, or the secant through the last two, when that lands well inside the bracket
// and shrinks it fast enough, and bisects otherwise; so it converges superlinearly on a smooth f and
// is never much slower than bisection on any other. It stops when the bracket is within
// tolerance + 4 eps |root| (tolerance 0: down to a few adjacent doubles), at the end where |f| is
// the smaller.
template <typename F>
double bracketed_root(F f, double a, double b, double fa, double fb, double tolerance = 0) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    if (fa == 0) return a;
    if (fb == 0) return b;
    if (!((fa < 0 && fb > 0) || (fa > 0 && fb < 0))) return std::numeric_limits<double>::quiet_NaN();
    double c = a, fc = fa;               // the end of the bracket across the root from b
    double step = b - a, before = step;  // the last step and the one before it
    for (int count = 0; count < 500; ++count) {
        if ((fb > 0) == (fc > 0)) c = a, fc = fa, step = before = b - a;
        if (std::fabs(fc) < std::fabs(fb)) {  // b is the best point so far, a the one before it
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        double width = 2 * eps * std::fabs(b) + 0.5 * tolerance + std::numeric_limits<double>::min();
        double half = 0.5 * (c - b);
        if (std::fabs(half) <= width || fb == 0) return b;
        if (std::fabs(before) >= width && std::fabs(fa) > std::fabs(fb)) {
            // The interpolated step is p / q, taken only where it stays inside the bracket and is
            // smaller than half the step before last.
            double s = fb / fa, p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                double ac = fa / fc, bc = fb / fc;
                p = s * (2 * half * ac * (ac - bc) - (b - a) * (bc - 1));
                q = (ac - 1) * (bc - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            else p = -p;
            if (2 * p < std::min(3 * half * q - std::fabs(width * q), std::fabs(before * q))) {
                before = step;
                step = p / q;
            } else {
                step = before = half;
            }
        } else {
            step = before = half;
        }
        a = b, fa = fb;
        b += std::fabs(step) > width ? step : (half > 0 ? width : -width);
        fb = f(b);
    }
    return b;
}

// The root of an increasing f near guess, within [lowest, highest]: the bracket
// [guess - step, guess + step] is moved outwards, each move twice as far as the one before, until f
// changes sign across it, and the root is then solved in it by bracketed_root. Where f keeps its
// sign up to lowest or highest, that end is the answer.
template <typename F>
double root_near(F f, double guess, double step, double lowest, double highest, double tolerance) {
    double low = std::max(lowest, guess - step), high = std::min(highest, guess + step);
    double f_low = f(low), f_high = f(high);
    while (f_low > 0 && low > lowest) {
        high = low, f_high = f_low, step *= 2;
        low = std::max(lowest, low - step), f_low = f(low);
    }
    while (f_high < 0 && high < highest) {
        low = high, f_low = f_high, step *= 2;
        high = std::min(highest, high + step), f_high = f(high);
    }
    if (f_low > 0) return low;
    if (f_high < 0) return high;
    return bracketed_root(f, low, high, f_low, f_high, tolerance);
}

// The p in (0, 1) where an increasing f(p, q), q = 1 - p, passes 0, near guess (0 < guess < 1):
// solved by root_near on u = ln(p / q), from which p and q both come with their own digits, to
// 1e-13 in u, so p to 1e-13 relative (and q as well).
template <typename F>
double proportion_root(F f, double guess) {
    auto at = [&](double u) { return f(1 / (1 + std::exp(-u)), 1 / (1 + std::exp(u))); };
    double u = root_near(at, std::log(guess / (1 - guess)), 0.5, -700, 700, 1e-13);
    return 1 / (1 + std::exp(-u));
}

// P(X < x), P(X = x), P(X > x) and the mean of a discrete distribution.
struct discrete_sums {
    double below, at, above, mean;
};

// X binomial on n trials with probability p, q = 1 - p given with its own digits (0 <= p <= 1,
// k and n whole): P(X = k), and P(X >= k) (1 for k <= 0, 0 for k > n).
double binomial_point(double k, double n, double p, double q);
double binomial_at_least(double k, double n, double p, double q);

// X the count in the first cell of a 2 x 2 table with row 1 total n1, row 2 total n2 and column 1
// total m, weighted by psi^X (Fisher's noncentral hypergeometric); t = ln psi.
struct table_margins_2x2 {
    double n1, n2, m;
    double lo, hi;  // the range of X
};
table_margins_2x2 margins_2x2_of(double a, double b, double c, double d);
discrete_sums noncentral_sums(const table_margins_2x2& g, double x, double t);

// Ranks with ties given their average, as R's rank(); and the sum of t^3 - t over the tie groups.
std::vector<double> average_ranks(const std::vector<double>& values);
double tie_correction(const std::vector<double>& ranks);

// ln of the binomial coefficient.
double log_choose(double n, double k);

}  // namespace stats
