// P values of Student's t and of chi-square, and the incomplete beta and gamma functions under them.
#pragma once

namespace stats {

// Relative size of the term at which the series stop. The classic 1e-7 leaves the t tail at
// 200 degrees of freedom 2e-5 off (the terms shrink slowly there); with 1e-12 every P value from
// 1 down to 1e-6 is within 5e-6 relative (1.5e-7 absolute) of the exact one, the limit set by
// the constants of ln Gamma near 2 and of 2 pi.
inline constexpr double series_tolerance = 1e-12;

// a + b above which incomplete_beta uses the continued fraction instead of the reduction series.
inline constexpr double large_parameters = 1000.0;

// Two-sided P(|T| > |t|) for Student's t with df degrees of freedom; NaN when df < 1 or t is NaN.
double student_t_p(double t, int df);

// Upper tail P(X > chi2) for chi-square with df degrees of freedom: 1 for chi2 <= 0; NaN when
// df < 1 or chi2 is NaN.
double chi_square_p(double chi2, int df);

// The standard normal distribution: the lower tail Phi(z) and its inverse (full double precision).
double normal_lower(double z);
double normal_quantile(double p);

// Student's t on any positive df (Welch's df is not a whole number): the lower tail
// P(T <= t) and its inverse; the quantile is as accurate as the tail it inverts.
double student_t_lower(double t, double df);
double student_t_quantile(double p, double df);

// The chi-square value whose upper tail P(X > x) is p.
double chi_square_quantile(double p, int df);

// Upper tail P(X > f) of the F distribution on df1 and df2 degrees of freedom (any positive df):
// 1 for f <= 0, 0 at +infinity; NaN when a df is not positive or f is NaN.
double f_upper(double f, double df1, double df2);

// Helpers of the two, each in its own file. y is 1 - x, passed separately to keep its digits.
double incomplete_beta(double x, double y, double a, double b);
double beta_reduction_series(double x, double y, double a, double b);
double beta_front_factor(double x, double y, double a, double b);
double beta_continued_fraction(double x, double a, double b);  // a + b > large_parameters only
double incomplete_gamma(double a, double x);
double gamma_front_log(double x, double a);
double log_gamma_near_2(double z);
double log1p_minus_x(double u);
double stirling_correction(double a);

}  // namespace stats
