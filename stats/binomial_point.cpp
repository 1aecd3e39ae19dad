// The binomial probability P(X = k) on n trials with probability p, to full relative precision.
//
// Loader's saddle-point form (Loader, Fast and accurate computation of binomial probabilities,
// 2000), as R's dbinom computes it:
//   P(X = k) = exp(e(n) - e(k) - e(n - k) - D(k, np) - D(n - k, nq)) sqrt(n / (2 pi k (n - k))),
// with e the error of Stirling's formula, ln k! - (k + 1/2) ln k + k - ln(2 pi)/2 (tabulated to 15,
// its asymptotic series beyond), and D(x, M) = x ln(x / M) + M - x the deviance, summed as a series
// in (x - M) / (x + M) where x and M are close. No term loses digits by cancellation, so the
// relative error stays about 1e-15 for any n. q is passed beside p, and k - np is taken from the
// smaller of the two, which carries the digits of 1 - the other. k = 0 and k = n are q^n and p^n.
#include <cmath>

#include "stats/estimate_solvers.h"

namespace stats {
namespace {

// ln k! - (k + 1/2) ln k + k - ln(2 pi)/2 for whole k >= 1.
double stirling_error(double k) {
    static constexpr double table[16] = {0,
                                         0.081061466795327261,
                                         0.041340695955409297,
                                         0.027677925684998338,
                                         0.020790672103765093,
                                         0.016644691189821193,
                                         0.013876128823070748,
                                         0.01189670994589177,
                                         0.010411265261972096,
                                         0.0092554621827127329,
                                         0.0083305634333628708,
                                         0.0075736754879518406,
                                         0.0069428401072095299,
                                         0.0064089941880042071,
                                         0.0059513701127588475,
                                         0.0055547335519628011};
    if (k <= 15) return table[static_cast<int>(k)];
    // 1/12k - 1/360k^3 + 1/1260k^5 - 1/1680k^7 + 1/1188k^9: the next term is below 2e-16 at k = 16.
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
    double kk = k * k;
    if (k > 500) return (s0 - s1 / kk) / k;
    if (k > 80) return (s0 - (s1 - s2 / kk) / kk) / k;
    if (k > 35) return (s0 - (s1 - (s2 - s3 / kk) / kk) / kk) / k;
    return (s0 - (s1 - (s2 - (s3 - s4 / kk) / kk) / kk) / kk) / k;
}

// x ln(x / M) + M - x for x > 0 and M > 0, given x - M with its own digits.
double deviance(double x, double M, double x_minus_M) {
    if (std::fabs(x_minus_M) >= 0.1 * (x + M)) return x * std::log(x / M) - x_minus_M;
    // With v = (x - M) / (x + M): (x - M) v + 2x (v^3/3 + v^5/5 + ...), summed until it no longer
    // changes.
    double v = x_minus_M / (x + M), sum = x_minus_M * v, term = 2 * x * v;
    v *= v;
    for (int j = 1; j < 1000; ++j) {
        term *= v;
        double next = sum + term / (2 * j + 1);
        if (next == sum) break;
        sum = next;
    }
    return sum;
}

}  // namespace

double binomial_point(double k, double n, double p, double q) {
    if (k < 0 || k > n) return 0;
    if (p == 0) return k == 0 ? 1 : 0;
    if (q == 0) return k == n ? 1 : 0;
    if (k == 0) return std::exp(n * (p <= q ? std::log1p(-p) : std::log(q)));
    if (k == n) return std::exp(n * (q <= p ? std::log1p(-q) : std::log(p)));
    // k - np, from the smaller of p and q, which carries the digits of 1 - the other.
    double excess = p <= q ? k - n * p : n * q - (n - k);
    double exponent = stirling_error(n) - stirling_error(k) - stirling_error(n - k) - deviance(k, n * p, excess) -
                      deviance(n - k, n * q, -excess);
    constexpr double two_pi = 6.283185307179586;
    return std::exp(exponent) * std::sqrt(n / (two_pi * k * (n - k)));
}

}  // namespace stats
