// The binomial tail P(X >= k) on n trials with probability p: the regularized incomplete beta
// function I_p(k, n - k + 1) of whole parameters, to about 1e-14 relative in the tails (1e-13
// within a few standard deviations of the mean, where the fraction takes hundreds of steps; 1e-12
// in the corner named below).
//
// With a = k and b = n - k + 1,
//   I_p(a, b) = p^a q^b / (a B(a, b)) / (1 + d1 / (1 + d2 / (1 + ...))),
//   d(2m+1) = -(a+m)(a+b+m) p / ((a+2m)(a+2m+1)),  d(2m) = m (b-m) p / ((a+2m-1)(a+2m)),
// the continued fraction evaluated from the top by the modified Lentz method (Numerical Recipes,
// 2nd ed., 6.4). It converges fast for p < (a+1)/(a+b+2), in about 70 steps at the 2.5% points of
// 400,000 trials; on the other side the complement 1 - I_q(b, a) is taken, whose fraction
// converges there (the term taken from 1 is then above about one half, so no digits are lost).
// Where the fraction's argument is above 1/2 it loses digits as 1 - p gets small (1e-11 relative
// for P(X <= 30) of 400,000 trials at its 2.5% point), so a tail of at most 200 terms is summed
// term by term instead, each from its neighbour by the ratio (n - j) p / ((j + 1) q); longer tails
// there keep about 1e-12, which moves a limit solved on them by less than 1e-13, their slope in p
// being steep.
// The factor in front is q P(X = k) = p^k q^(n-k+1) C(n, k) from binomial_point, exact to about
// 1e-15 relative where ln Gamma would lose digits, and the fraction is run until a step changes it
// by less than 1e-15.
#include <cmath>

#include "stats/estimate_solvers.h"

namespace stats {
namespace {

// The continued fraction of I_x(a, b) above, without its front factor; y = 1 - x. Its first
// term 1 - (a+b) x / (a+1) is ((a+b) y - (b-1)) / (a+1) when x is near 1, which keeps the
// digits of y.
double beta_fraction(double x, double y, double a, double b) {
    constexpr double tiny = 1e-300;
    auto guard = [](double v) { return std::fabs(v) < tiny ? tiny : v; };
    double first = x < 0.5 ? 1 - (a + b) * x / (a + 1) : ((a + b) * y - (b - 1)) / (a + 1);
    double c = 1, d = 1 / guard(first), h = d;
    for (int m = 1; m <= 100000; ++m) {
        double m2 = 2.0 * m;
        double even = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
        d = 1 / guard(1 + even * d);
        c = guard(1 + even / c);
        h *= d * c;
        double odd = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2));
        d = 1 / guard(1 + odd * d);
        c = guard(1 + odd / c);
        double change = d * c;
        h *= change;
        if (std::fabs(change - 1) < 1e-15) break;
    }
    return h;
}

}  // namespace

double binomial_at_least(double k, double n, double p, double q) {
    constexpr double few = 200;  // terms, summed directly where the fraction would lose digits
    if (k <= 0) return 1;
    if (k > n || p <= 0) return 0;
    if (q <= 0) return 1;
    double a = k, b = n - k + 1;
    if (p < (a + 1) / (a + b + 2)) {
        if (p <= 0.5 || n - k + 1 > few) return q * binomial_point(k, n, p, q) * beta_fraction(p, q, a, b);
        double term = binomial_point(k, n, p, q), sum = 0;
        for (double j = k; j <= n && term > 0; ++j) sum += term, term *= (n - j) / (j + 1) * p / q;
        return sum;
    }
    // 1 - I_q(b, a), its front factor p q^b p^(a-1) C(n, k - 1) = p P(X = k - 1).
    if (q <= 0.5 || k > few) return 1 - p * binomial_point(k - 1, n, p, q) * beta_fraction(q, p, b, a);
    double term = binomial_point(k - 1, n, p, q), sum = 0;
    for (double j = k - 1; j >= 0 && term > 0; --j) sum += term, term *= j / (n - j + 1) * q / p;
    return 1 - sum;
}

}  // namespace stats
