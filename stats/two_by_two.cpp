// Odds ratio and Pearson's chi-square, plain and with Yates' correction, of a 2 x 2 table.
//
// OR = (a + 1/2)(d + 1/2) / ((b + 1/2)(c + 1/2)), the half always added so that a zero cell gives a
// finite ratio. With E = r1 c1 / N and V = r1 r2 c1 c2 / N^3: chi-square (a - E)^2 / V and
// corrected (max(0, |a - E| - 1/2))^2 / V; the correction stops at zero rather than overshooting
// when a lies within a half of E. Exact to double precision; every total must be above zero.
#include <cmath>

#include "stats/table_measures.h"

namespace stats {

two_by_two_values two_by_two(float a, float b, float c, float d) {
    double r1 = static_cast<double>(a) + b, r2 = static_cast<double>(c) + d;
    double c1 = static_cast<double>(a) + c, c2 = static_cast<double>(b) + d;
    double n = r1 + r2;
    two_by_two_values v;
    v.odds_ratio = (a + 0.5) * (d + 0.5) / ((b + 0.5) * (c + 0.5));
    double e = r1 * c1 / n;
    double var = r1 * r2 * c1 * c2 / (n * n * n);
    double diff = std::fabs(a - e);
    double corrected = diff > 0.5 ? diff - 0.5 : 0.0;
    v.chi_square = diff * diff / var;
    v.chi_square_corrected = corrected * corrected / var;
    return v;
}

}  // namespace stats
