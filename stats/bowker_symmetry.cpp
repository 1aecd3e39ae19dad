// Bowker's test of symmetry of a square table (Bowker, JASA 1948): the sum over the pairs of
// cells i < j of (n_ij - n_ji)^2 / (n_ij + n_ji) on as many degrees of freedom as pairs. A pair
// whose two cells are both 0 says nothing and is left out, with a degree of freedom less (R's
// mcnemar.test gives NaN there). P from chi-square: on 1 df erfc(sqrt(x / 2)) to full precision,
// otherwise chi_square_p (relative accuracy about 5e-6).
#include <cmath>
#include <limits>

#include "stats/agreement.h"
#include "stats/probability.h"

namespace stats {

symmetry_test bowker_symmetry(const paired_table& t) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    symmetry_test r{false, {none, none, none}, 0, 0};
    if (t.categories < 2 || t.categories > max_categories) return r;
    double sum = 0;
    for (int i = 0; i < t.categories; ++i) {
        for (int j = i + 1; j < t.categories; ++j) {
            double pair = t.count[i][j] + t.count[j][i], difference = t.count[i][j] - t.count[j][i];
            if (pair > 0) {
                sum += difference * difference / pair;
                ++r.pairs_used;
            } else {
                ++r.pairs_left_out;
            }
        }
    }
    if (r.pairs_used == 0) return r;
    r.exists = true;
    double p = r.pairs_used == 1 ? std::erfc(std::sqrt(sum / 2)) : chi_square_p(sum, r.pairs_used);
    r.test = {sum, double(r.pairs_used), p};
    return r;
}

}  // namespace stats
