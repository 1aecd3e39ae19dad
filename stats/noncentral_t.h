// Student's t with a noncentrality parameter, in double precision, for the power of t tests.
#pragma once

namespace stats {

// T = (Z + ncp) / sqrt(X / df), Z standard normal, X chi-square on df degrees of freedom (any
// positive df). The two tails are computed separately, each keeping its relative accuracy, so that
// the small tail of a two-sided power is not the difference of two numbers near 1. NaN when df is
// not positive or an argument is NaN.
double noncentral_t_lower(double t, double df, double ncp);  // P(T <= t)
double noncentral_t_upper(double t, double df, double ncp);  // P(T > t)

// The central t value with P(T > t) = upper, to the precision of the tails above (the critical
// value of a t test, t(1 - alpha/2, df) for upper = alpha/2). NaN when upper is outside (0, 1).
double t_critical_value(double upper, double df);

// Power of the two-sided t test at level alpha: P(|T| > t(1 - alpha/2, df)) for T noncentral t
// on df degrees of freedom, both tails.
double two_sided_t_power(double alpha, double df, double noncentrality);

// Power of the one-sided t test at level alpha, in the direction of the effect: P(T > t(1 - alpha,
// df)) for T noncentral t on df degrees of freedom with noncentrality |noncentrality|.
double one_sided_t_power(double alpha, double df, double noncentrality);

}  // namespace stats
