// agreement_measures_of: every measure of a paired table after checking its counts: observed and
// chance agreement, kappa, the weighted kappas from 3 x 3 up, Bowker's symmetry test and, for a
// 2 x 2 table, McNemar's test with the matched odds ratio and the paired difference.
#include <cmath>
#include <limits>

#include "stats/agreement.h"

namespace stats {

agreement_measures agreement_measures_of(const paired_table& t) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const kappa_estimate no_kappa{none, none, {none, none, none}};
    agreement_measures m{};
    m.observed = m.chance = none;
    m.kappa = m.linear = m.quadratic = no_kappa;
    m.bowker = {false, {none, none, none}, 0, 0};
    m.mcnemar = {mcnemar_status::no_discordant,
                 none,
                 {none, none, none},
                 {none, none, none},
                 none,
                 none,
                 {none, none, none},
                 {none, none, none}};
    int k = t.categories;
    if (k < 2 || k > max_categories) {
        m.status = agreement_status::bad_size;
        return m;
    }
    double diagonal = 0, row[max_categories] = {}, column[max_categories] = {};
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            double x = t.count[i][j];
            if (!std::isfinite(x) || x < 0 || x != std::floor(x)) {
                m.status = agreement_status::bad_counts;
                return m;
            }
            m.total += x;
            row[i] += x;
            column[j] += x;
            if (i == j) diagonal += x;
        }
    }
    if (!(m.total > 0)) {
        m.status = agreement_status::empty;
        return m;
    }
    m.status = agreement_status::done;
    m.observed = diagonal / m.total;
    m.chance = 0;
    for (int i = 0; i < k; ++i) m.chance += row[i] / m.total * (column[i] / m.total);
    m.kappa = cohen_kappa(t);
    m.weighted = k >= 3;
    if (m.weighted) {
        m.linear = cohen_kappa(t, kappa_weights::linear);
        m.quadratic = cohen_kappa(t, kappa_weights::quadratic);
    }
    m.bowker = bowker_symmetry(t);
    m.two_by_two = k == 2;
    if (m.two_by_two) m.mcnemar = mcnemar_2x2(t.count[0][0], t.count[0][1], t.count[1][0], t.count[1][1]);
    return m;
}

}  // namespace stats
