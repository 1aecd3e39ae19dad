// Densities, tails and quantiles of the Poisson (gamma) and binomial (beta) distributions to full
// double precision, for counts up to tens of millions: the exact limits of rates, rate ratios and
// proportions. incomplete_gamma beneath the older estimates keeps about 5e-6 relative, and
// binomial_sums takes a term per trial; these keep 1e-13 relative in every tail, the gamma ones
// in a bounded number of steps whatever the count, the binomial ones in about 9 sqrt(n p q).
#pragma once

namespace stats {

// Both tails of a distribution at one point, each to its own relative precision (never one as 1
// minus the other where that one is small).
struct tail_pair {
    double lower;  // P(X <= x)
    double upper;  // P(X > x)
};

// ln(1 + u) - u for u > -1 to full precision (the older log1p_minus_x keeps 2e-7).
double log1p_minus_x_precise(double u);

// ln Gamma(x + 1) - ln(sqrt(2 pi x) (x / e)^x), the error of Stirling's formula for x!, x > 0
// (0 at x = 0, by convention as in R); 1e-14 absolute.
double stirling_error(double x);

// x ln(x / m) + m - x, the deviance term of the saddle-point densities, without the cancellation
// of the direct form for x near m (x >= 0, m > 0).
double deviance_term(double x, double m);

// e^-lambda lambda^x / Gamma(x + 1) for real x >= 0 and lambda >= 0: the Poisson density and, at
// x = a - 1, the gamma density of shape a at lambda.
double poisson_density(double x, double lambda);

// C(n, x) p^x q^(n - x) for 0 <= x <= n (q = 1 - p passed to keep its digits).
double binomial_density(double x, double n, double p, double q);

// The regularized incomplete gamma functions P(a, x) (lower) and Q(a, x) = 1 - P (upper), a > 0,
// x >= 0: the chi-square on 2a degrees of freedom at 2x, the Poisson count below a at mean x.
tail_pair gamma_tails(double a, double x);
// The same for a above about 200 with x within a fifth of a (a uniform asymptotic expansion).
tail_pair gamma_tails_near_mean(double a, double x);

// The x at which the gamma distribution of shape a > 0 has tail p (the lower tail, or the upper
// when `upper`), 0 < p < 1; NaN otherwise.
double gamma_quantile(double a, double p, bool upper);

// P(X <= k) and P(X > k) for X binomial on n trials, whole 0 <= k <= n, 0 <= p <= 1 (q = 1 - p).
tail_pair binomial_tails(double k, double n, double p, double q);

// The two-sided P of the exact binomial test of x out of n against p0 by R's binom.test rule: the
// probability of x and of every outcome on the far side of n p0 no more probable (relative
// tolerance 1e-7). NaN unless 0 < p0 < 1 and 0 <= x <= n whole.
double binomial_two_sided_p(double x, double n, double p0);

// Clopper-Pearson limits of a proportion x / n, each with its complement 1 - p kept to full
// relative precision (for odds p / (1 - p) near 1): the lower limit solves P(X >= x) = alpha, the
// upper P(X <= x) = alpha; 0 at x = 0 and 1 at x = n. NaN unless 0 <= x <= n whole, n >= 1.
struct proportion_limits {
    double lower, lower_complement;
    double upper, upper_complement;
};
proportion_limits clopper_pearson(double x, double n, double alpha);

}  // namespace stats
