// Odds ratio ad / bc with Woolf's log limits (Woolf, Ann Hum Genet 1955):
//   exp(ln OR -+ z sqrt(1/a + 1/b + 1/c + 1/d)),
// with 0.5 added to each of the four cells when any cell is 0. NaN when a row or a column is
// empty (the table says nothing about the odds then).
#include <cmath>
#include <limits>

#include "stats/estimates.h"

namespace stats {

ratio_estimate woolf_odds_ratio(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    ratio_estimate r{{none, none, none}, false};
    if (a + b <= 0 || c + d <= 0 || a + c <= 0 || b + d <= 0) return r;
    if (a == 0 || b == 0 || c == 0 || d == 0) {
        a += 0.5, b += 0.5, c += 0.5, d += 0.5;
        r.half_added = true;
    }
    double ln_or = std::log(a * d / (b * c));
    double spread = z_975() * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d);
    r.value = {std::exp(ln_or), std::exp(ln_or - spread), std::exp(ln_or + spread)};
    return r;
}

}  // namespace stats
