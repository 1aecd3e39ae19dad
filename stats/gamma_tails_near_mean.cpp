// Both tails of the incomplete gamma function for large a with x near a, by the expansion of R's
// ppois_asymp (nmath pgamma.c) around the normal tail, after Temme's uniform expansion.
//
// P(a, x) is the probability of a or more events of a Poisson count of mean x. For the count
// k = a - 1 and w = sign(x - k) sqrt(-2 k (ln(1 + u) - u)), u = (x - k) / k,
//   P(N <= k) = Phi(-w) + phi(w) F,  P(N > k) = Phi(w) - phi(w) F,
// F = sum_i (alpha_i A_i + beta_i B_i) / (k + sum_i beta_i / k^(i - 1)) over seven terms, A_i and
// B_i partial sums of sqrt(k) and w in powers of -(ln(1 + u) - u) / k, the beta_i the
// coefficients of Stirling's series. gamma_tails uses it for a above about 200 with x within a
// fifth of a, where it keeps about 1e-14 relative in both tails.
#include <cmath>
#include <numbers>

#include "stats/exact_tails.h"
#include "stats/probability.h"

namespace stats {
namespace {

// The standard normal density, split where |z| > 5 so that z^2 / 2 keeps its digits.
double normal_density(double z) {
    constexpr double root = 0.398942280401432677939946059934;  // 1 / sqrt(2 pi)
    z = std::fabs(z);
    if (z < 5) return root * std::exp(-0.5 * z * z);
    double z1 = std::ldexp(std::nearbyint(std::ldexp(z, 16)), -16), z2 = z - z1;
    return root * (std::exp(-0.5 * z1 * z1) * std::exp((-0.5 * z2 - z1) * z2));
}

// P(N <= k) (or P(N > k) when !lower) for N Poisson with mean lambda.
double poisson_tail(double k, double lambda, bool lower) {
    static const double alpha[8] = {
        0, 2 / 3., -4 / 135., 8 / 2835., 16 / 8505., -8992 / 12629925., -334144 / 492567075., 698752 / 1477701225.};
    static const double beta[8] = {0,
                                   1 / 12.,
                                   1 / 288.,
                                   -139 / 51840.,
                                   -571 / 2488320.,
                                   163879 / 209018880.,
                                   5246819 / 75246796800.,
                                   -534703531 / 902961561600.};
    double difference = lambda - k;
    double pt = -log1p_minus_x_precise(difference / k);
    double w = std::sqrt(2 * k * pt);
    if (difference < 0) w = -w;
    double sum = 0;
    double a_term = std::sqrt(k), a_sum = a_term, b_term = w, b_sum = w;
    for (int i = 1; i < 8; ++i) {
        sum += a_sum * alpha[i] + b_sum * beta[i];
        a_term *= pt / i;
        b_term *= 2 * pt / (2 * i + 1);
        a_sum = a_sum / k + a_term;
        b_sum = b_sum / k + b_term;
    }
    double denominator = k, power = 1;
    for (int i = 1; i < 8; ++i) {
        denominator += power * beta[i];
        power /= k;
    }
    if (!lower) denominator = -denominator;
    double f = sum / denominator;
    double tail = lower ? normal_lower(-w) : normal_lower(w);
    return tail + f * normal_density(w);
}

}  // namespace

tail_pair gamma_tails_near_mean(double a, double x) {
    // P(a, x) = P(N >= a) for N Poisson with mean x: the Poisson's upper tail at a - 1.
    return {poisson_tail(a - 1, x, false), poisson_tail(a - 1, x, true)};
}

}  // namespace stats
