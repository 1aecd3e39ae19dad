// The regularized incomplete gamma functions P(a, x) and Q(a, x) = 1 - P(a, x), both tails to
// full precision (about 1e-14 relative, down to 1e-290), in a bounded number of steps.
//
// The regions and series of Morten Welinder's pgamma (R's nmath pgamma.c, after Loader's
// saddle-point densities), d = e^-x x^a / Gamma(a + 1) = poisson_density(a, x):
//   x < 1:          the power series of x^a / Gamma(a + 1) sum_n (-x)^n / (n! (a + n));
//   x <= a - 1:     P = d sum_n x^n / ((a + 1) ... (a + n)), terms falling at least as 0.8^n;
//   x > a - 1:      Q = d a / x (1 + (a - 1) / x + (a - 1)(a - 2) / x^2 + ...), ending on a
//                   continued fraction where a is not whole;
//   x near a large: gamma_tails_near_mean, a uniform expansion around the normal tail.
// The other tail is 1 minus the one computed, which is then the smaller one.
#include <cmath>
#include <limits>

#include "stats/exact_tails.h"

namespace stats {
namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// x^a e^-x / Gamma(a + 1) at a = shape - 1 + 1, the Poisson density at shape - 1 for shape > 1.
double density_of_shape(double shape, double x) {
    if (shape > 1) return poisson_density(shape - 1, x);
    constexpr double cutoff = 0.69314718055994531 * std::numeric_limits<double>::max_exponent / eps;
    if (x > std::fabs(shape - 1) * cutoff) return std::exp(-x - std::lgamma(shape));
    return poisson_density(shape, x) * (shape / x);
}

tail_pair small_x(double a, double x) {
    double sum = 0, c = a, n = 0, term;
    do {
        ++n;
        c *= -x / n;
        term = c / (a + n);
        sum += term;
    } while (std::fabs(term) > eps * std::fabs(sum));
    // ln Gamma(a + 1) from the C library: full precision for a >= 1e-3, the shapes used here.
    double lf2 = a * std::log(x) - std::lgamma(a + 1);
    double f2 = a > 1 ? poisson_density(a, x) * std::exp(x) : std::exp(lf2);
    double lower = (1 + sum) * f2;
    double f2m1 = std::expm1(lf2);
    return {lower, -(sum + f2m1 + sum * f2m1)};
}

// sum_{n >= 1} x^n / (y (y + 1) ... (y + n - 1)).
double upper_series(double x, double y) {
    double term = x / y, sum = term;
    do {
        ++y;
        term *= x / y;
        sum += term;
    } while (term > sum * eps);
    return sum;
}

// The continued fraction y / d (1 + (1 - y) / d + ...) of the scaled upper tail.
double lower_fraction(double y, double d) {
    constexpr double scale = 1.157920892373162e77;  // 2^256
    if (y == 0) return 0;
    double f0 = y / d;
    if (std::fabs(y - 1) < std::fabs(d) * eps) return f0;
    if (f0 > 1) f0 = 1;
    double c2 = y, c4 = d;
    double a1 = 0, b1 = 1, a2 = y, b2 = d;
    auto rescale = [&] {
        a1 /= scale;
        b1 /= scale;
        a2 /= scale;
        b2 /= scale;
    };
    while (b2 > scale) rescale();
    double i = 0, previous = -1, f = 0;
    while (i < 200000) {
        ++i, --c2, c4 += 2;
        double c3 = i * c2;
        a1 = c4 * a2 + c3 * a1;
        b1 = c4 * b2 + c3 * b1;
        ++i, --c2, c4 += 2;
        c3 = i * c2;
        a2 = c4 * a1 + c3 * a2;
        b2 = c4 * b1 + c3 * b2;
        if (b2 > scale) rescale();
        if (b2 != 0) {
            f = a2 / b2;
            if (std::fabs(f - previous) <= eps * std::fmax(f0, std::fabs(f))) return f;
            previous = f;
        }
    }
    return f;
}

// sum_{n >= 0} y (y - 1) ... (y - n) / lambda^(n + 1).
double lower_series(double lambda, double y) {
    double term = 1, sum = 0;
    while (y >= 1 && term > sum * eps) {
        term *= y / lambda;
        sum += term;
        --y;
    }
    if (y != std::floor(y)) sum += term * lower_fraction(y, lambda + 1 - y);
    return sum;
}

}  // namespace

tail_pair gamma_tails(double a, double x) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(a > 0) || std::isinf(a) || std::isnan(x)) return {none, none};
    if (x <= 0) return {0, 1};
    if (std::isinf(x)) return {1, 0};
    if (x < 1) return small_x(a, x);
    if (x <= a - 1 && x < 0.8 * (a + 50)) {
        double lower = density_of_shape(a, x) * upper_series(x, a);
        return {lower, 1 - lower};
    }
    if (a - 1 < x && a < 0.8 * (x + 50)) {
        double d = density_of_shape(a, x), sum;
        if (a < 1) sum = x * eps > 1 - a ? 1 : lower_fraction(a, x - (a - 1)) * x / a;
        else sum = 1 + lower_series(x, a - 1);
        double upper = d * sum;
        return {1 - upper, upper};
    }
    return gamma_tails_near_mean(a, x);
}

}  // namespace stats
