// McNemar's test of a paired 2 x 2 table a b / c d (McNemar, Psychometrika 1947), as R's
// mcnemar.test and binom.test give it:
//   chi-square = (b - c)^2 / (b + c), corrected (|b - c| - 1)^2 / (b + c) unless b = c, on 1 df,
//   P = erfc(sqrt(chi-square / 2)) to full precision;
//   exact P = binom.test(b, b + c, 1/2), two-sided; mid-P = 2 [P(X < m) + P(X = m) / 2] with
//   m = min(b, c), X binomial on b + c trials with probability 1/2, at most 1;
// with the matched-pairs odds ratio and Newcombe's paired difference. Without discordant pairs
// the chi-squares and the odds ratio do not exist (NaN) and both exact P values are 1.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/agreement.h"
#include "stats/estimate_solvers.h"

namespace stats {

mcnemar_result mcnemar_2x2(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    mcnemar_result r;
    r.discordant = b + c;
    r.odds_ratio = matched_odds_ratio(b, c);
    r.difference = paired_difference(a, b, c, d);
    if (!(r.discordant > 0)) {
        r.status = mcnemar_status::no_discordant;
        r.chi_square = r.corrected = {none, none, none};
        r.exact_p = r.mid_p = 1;
        return r;
    }
    r.status = r.discordant < 10 ? mcnemar_status::few_discordant : mcnemar_status::tested;
    double difference = std::fabs(b - c);
    double plain = difference * difference / r.discordant;
    double reduced = difference > 0 ? (difference - 1) * (difference - 1) / r.discordant : plain;
    r.chi_square = {plain, 1, std::erfc(std::sqrt(plain / 2))};
    r.corrected = {reduced, 1, std::erfc(std::sqrt(reduced / 2))};
    r.exact_p = binomial_test_p(b, r.discordant, 0.5);
    // P(X < min) is 1 - P(X >= min); the mid-P adds half of P(X = min).
    double low = std::min(b, c), at = binomial_point(low, r.discordant, 0.5, 0.5);
    double below = 1 - binomial_at_least(low, r.discordant, 0.5, 0.5);
    r.mid_p = std::min(1.0, 2 * (below + at / 2));
    return r;
}

}  // namespace stats
