// The error of Stirling's formula for x!: ln Gamma(x + 1) - (x + 1/2) ln x + x - ln(2 pi) / 2.
//
// Above 15 the asymptotic series 1/(12x) - 1/(360x^3) + 1/(1260x^5) - ..., with fewer terms as x
// grows (Loader 2000, as R's stirlerr); at or below 15 the definition from the C library's
// ln Gamma, whose terms are below 45, so 1e-14 absolute. Above 15 about 1e-17 absolute.
#include <cmath>
#include <numbers>

#include "stats/exact_tails.h"

namespace stats {

double stirling_error(double x) {
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
    if (x <= 15) {
        if (x == 0) return 0;
        return std::lgamma(x + 1) - (x + 0.5) * std::log(x) + x - 0.5 * std::log(2 * std::numbers::pi);
    }
    double xx = x * x;
    if (x > 500) return (s0 - s1 / xx) / x;
    if (x > 80) return (s0 - (s1 - s2 / xx) / xx) / x;
    if (x > 35) return (s0 - (s1 - (s2 - s3 / xx) / xx) / xx) / x;
    return (s0 - (s1 - (s2 - (s3 - s4 / xx) / xx) / xx) / xx) / x;
}

}  // namespace stats
