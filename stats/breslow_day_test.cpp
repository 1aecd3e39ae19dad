// Breslow-Day test of a common odds ratio across strata (Breslow & Day 1980, 4.30) with Tarone's
// correction (Biometrika 1985). For the common odds ratio psi (the Mantel-Haenszel estimate) each
// stratum's expected first cell A solves
//   A (n0 - m1 + A) = psi (n1 - A)(m1 - A)   within max(0, m1 - n0) <= A <= min(n1, m1)
// (n1, n0 the row totals, m1 the first column's), found by bisection to adjacent doubles, with
//   V = 1 / (1/A + 1/(n1 - A) + 1/(m1 - A) + 1/(n0 - m1 + A));
//   chi-square = sum (a - A)^2 / V - (sum a - sum A)^2 / sum V   on K - 1 df,
// K the strata without a zero margin (the others say nothing of the odds). P on 1 df from erfc to
// full precision, otherwise chi_square_p (relative accuracy about 5e-6).
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/probability.h"
#include "stats/stratified.h"

namespace stats {

homogeneity_test breslow_day_test(std::span<const stratum_counts> strata, double common_odds_ratio) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    homogeneity_test r{false, {none, none, none}, 0};
    double psi = common_odds_ratio;
    for (const stratum_counts& k : strata) r.strata_used += has_zero_margin(k) ? 0 : 1;
    if (r.strata_used < 2 || !(psi > 0) || std::isinf(psi)) return r;
    double sum = 0, observed = 0, expected = 0, variances = 0;
    for (const stratum_counts& k : strata) {
        if (has_zero_margin(k)) continue;
        double n1 = k.a + k.b, n0 = k.c + k.d, m1 = k.a + k.c;
        double low = std::max(0.0, m1 - n0), high = std::min(n1, m1);
        auto f = [&](double x) { return x * (n0 - m1 + x) - psi * (n1 - x) * (m1 - x); };
        double a = bracketed_root(f, low, high, f(low), f(high));
        double v = 1 / (1 / a + 1 / (n1 - a) + 1 / (m1 - a) + 1 / (n0 - m1 + a));
        sum += (k.a - a) * (k.a - a) / v;
        observed += k.a, expected += a, variances += v;
    }
    double chi2 = sum - (observed - expected) * (observed - expected) / variances;
    int df = r.strata_used - 1;
    r.exists = true;
    r.test = {chi2, double(df), df == 1 ? std::erfc(std::sqrt(chi2 / 2)) : chi_square_p(chi2, df)};
    return r;
}

}  // namespace stats
