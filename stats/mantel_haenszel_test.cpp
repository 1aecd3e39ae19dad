// Mantel-Haenszel chi-square of no association in stratified 2 x 2 tables (Mantel & Haenszel,
// JNCI 1959), as R's mantelhaen.test(x, correct = FALSE / TRUE):
//   chi-square = (|sum (a - n1 m1 / N)| - c)^2 / sum n1 n0 m1 m0 / (N^2 (N - 1)) on 1 df,
// c = 0.5 with the continuity correction unless |sum (a - E)| < 0.5, 0 without; P =
// erfc(sqrt(chi-square / 2)) to full precision. Strata with a zero margin add neither to the sum
// nor to the variance and are not counted; with no stratum left the test does not exist (NaN).
#include <cmath>
#include <limits>

#include "stats/stratified.h"

namespace stats {

mantel_haenszel_tests mantel_haenszel_test(std::span<const stratum_counts> strata) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    mantel_haenszel_tests r{{none, none, none}, {none, none, none}, 0};
    double deviation = 0, variance = 0;
    for (const stratum_counts& k : strata) {
        if (has_zero_margin(k)) continue;
        ++r.strata_used;
        double n1 = k.a + k.b, n0 = k.c + k.d, m1 = k.a + k.c, m0 = k.b + k.d, n = n1 + n0;
        deviation += k.a - n1 * m1 / n;
        variance += n1 * n0 * m1 * m0 / (n * n * (n - 1));
    }
    if (r.strata_used == 0) return r;
    auto test = [&](double correction) {
        double x = std::fabs(deviation) - correction;
        double chi2 = x * x / variance;
        return test_result{chi2, 1, std::erfc(std::sqrt(chi2 / 2))};
    };
    r.uncorrected = test(0);
    r.corrected = test(std::fabs(deviation) >= 0.5 ? 0.5 : 0);
    return r;
}

}  // namespace stats
