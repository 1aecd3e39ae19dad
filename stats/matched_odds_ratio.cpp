// Matched-pairs odds ratio b / c of a paired 2 x 2 table (b, c the discordant pairs) with exact
// limits from the Clopper-Pearson limits (pL, pU) of b in b + c: pL / (1 - pL) to pU / (1 - pU)
// (Breslow & Day 1980, 5.2). At b = 0 the ratio and its lower limit are 0, at c = 0 the ratio and
// its upper limit infinite; NaN without discordant pairs. As accurate as the binomial limits.
#include <limits>

#include "stats/agreement.h"

namespace stats {

interval matched_odds_ratio(double b, double c) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (!(b + c > 0)) return {none, none, none};
    interval p = exact_binomial_limits(b, b + c);
    auto odds = [&](double q) { return q >= 1 ? infinity : q / (1 - q); };
    return {c == 0 ? infinity : b / c, odds(p.lower), odds(p.upper)};
}

}  // namespace stats
