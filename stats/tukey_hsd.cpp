// Tukey's honestly significant differences between every two of k groups (Tukey-Kramer for
// unequal sizes).
//
// With the residual mean square s^2 = sum (n_i - 1) v_i / (N - k) on N - k df, the difference of
// the means of groups j and i has the standard error se = sqrt(s^2 / 2 (1 / n_i + 1 / n_j)) on the
// scale of the studentized range; its 95% limits are the difference -+ q(0.95; k, N - k) se and its
// adjusted P is P(Q > |difference| / se), as R's TukeyHSD(aov(value ~ group)). The quantile and the
// distribution are those of studentized_range.cpp, R's quadrature (P is 1 minus it, as in R, so
// its accuracy is absolute, about 3e-16 times df of R's); R's own limits use qtukey, up to 1e-6
// off. Without variation within groups se is 0: the limits are the
// difference and P is 0 where it is not 0, as R gives them, and NaN where it is 0 (R's 0 / 0).
#include <cmath>
#include <limits>

#include "stats/groups.h"
#include "stats/probability.h"

namespace stats {

tukey_comparisons tukey_hsd(const std::vector<group_moments>& groups) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    tukey_comparisons r{{}, none, none, variation_of_groups(groups)};
    if (r.status == groups_status::too_few_values) return r;
    if (r.status == groups_status::no_variation_in_a_group) r.status = groups_status::done;
    int k = static_cast<int>(groups.size());
    double n = 0, within = 0;
    for (const group_moments& g : groups) {
        n += g.n;
        within += (g.n - 1) * g.variance;
    }
    r.df = n - k;
    double half_square = within / r.df / 2;
    r.critical_q = studentized_range_quantile(0.95, k, r.df);
    r.pairs.reserve(groups.size() * (groups.size() - 1) / 2);
    for (int i = 0; i < k; ++i) {
        for (int j = i + 1; j < k; ++j) {
            double difference = groups[j].mean - groups[i].mean;
            group_difference d{i, j, {difference, difference, difference}, none};
            if (r.status != groups_status::done) {
                if (difference != 0) d.p = 0;
            } else {
                double se = std::sqrt(half_square * (1 / groups[i].n + 1 / groups[j].n));
                d.difference.lower = difference - r.critical_q * se;
                d.difference.upper = difference + r.critical_q * se;
                d.p = 1 - studentized_range_lower(std::fabs(difference) / se, k, r.df);
            }
            r.pairs.push_back(d);
        }
    }
    return r;
}

}  // namespace stats
