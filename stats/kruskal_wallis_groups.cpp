// The Kruskal-Wallis test of several groups of values, with the correction for ties.
//
// All N values are ranked together, ties given their average rank; with R_i the rank sum of
// group i and T = sum (t^3 - t) over the blocks of t tied values,
//   H = 12 / (N (N + 1)) sum n_i (R_i / n_i - (N + 1) / 2)^2 / (1 - T / (N^3 - N)),
// chi-square on k - 1 df, as R's kruskal.test (which writes the sum as sum R_i^2 / n_i
// - 3 (N + 1), the same to rounding). The statistic is exact to rounding; P is chi_square_p's
// (about 5e-6 relative). All values equal leave no ranks to compare: 0 / 0, no test.
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/groups.h"
#include "stats/probability.h"

namespace stats {

groups_chi_square_test kruskal_wallis_groups(const std::vector<std::vector<double>>& groups) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    groups_chi_square_test r{{none, none, none}, groups_status::too_few_values};
    if (groups.size() < 2) return r;
    std::vector<double> values;
    for (const auto& g : groups) {
        if (g.size() < 2) return r;
        values.insert(values.end(), g.begin(), g.end());
    }
    r.test.df = static_cast<double>(groups.size()) - 1;
    double n = static_cast<double>(values.size());
    std::vector<double> ranks = average_ranks(values);
    double ties = 1 - tie_correction(ranks) / (n * n * n - n);
    if (!(ties > 0)) {
        r.status = groups_status::all_values_equal;
        return r;
    }
    double spread = 0;
    std::size_t at = 0;
    for (const auto& g : groups) {
        double sum = 0;
        for (std::size_t i = 0; i < g.size(); ++i) sum += ranks[at + i];
        at += g.size();
        double size = static_cast<double>(g.size());
        double d = sum / size - (n + 1) / 2;
        spread += size * d * d;
    }
    r.status = groups_status::done;
    r.test.statistic = 12 / (n * (n + 1)) * spread / ties;
    r.test.p = chi_square_p(r.test.statistic, static_cast<int>(groups.size()) - 1);
    return r;
}

}  // namespace stats
