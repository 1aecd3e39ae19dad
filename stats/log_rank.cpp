// The log-rank test of k groups and Peto's hazard ratio of two, as survdiff (rho = 0).
//
// At each event time with D events among N at risk, n_g of them in group g: E_g += D n_g / N and
// V_gh += D (N - D) / (N - 1) (n_g / N) (delta_gh - n_h / N) (N > 1). The chi-square is
// (O - E)' V^-1 (O - E) over the groups with E > 0 but the first of them, on their number less
// one degree of freedom (Mantel 1966; Peto and Peto 1972). Peto's hazard ratio of group 1 to
// group 0 is exp((O - E) / V) of group 1 with limits exp((O - E) / V -+ z / sqrt(V)) (Yusuf et
// al. 1985). Exact but for rounding; P as accurate as chi_square_p.
#include <cmath>

#include "stats/probability.h"
#include "stats/survival.h"

namespace stats {

log_rank_result log_rank_of(const risk_table& table) {
    log_rank_result r;
    int groups = table.groups;
    for (std::size_t t = 0; t < table.time.size(); ++t) {
        const int* n = &table.at_risk[t * groups];
        const int* d = &table.events[t * groups];
        double total = 0, deaths = 0;
        for (int g = 0; g < groups; ++g) total += n[g], deaths += d[g];
        for (int g = 0; g < groups; ++g) {
            r.observed[g] += d[g];
            r.expected[g] += deaths * n[g] / total;
        }
        if (total < 2) continue;
        double spread = deaths * (total - deaths) / (total - 1);
        for (int g = 0; g < groups; ++g)
            for (int h = 0; h < groups; ++h)
                r.variance[g][h] += spread * (n[g] / total) * ((g == h ? 1.0 : 0.0) - n[h] / total);
    }
    int kept[survival_group_limit], k = 0;
    for (int g = 0; g < groups; ++g)
        if (r.expected[g] > 0) kept[k++] = g;
    if (k >= 2) {
        int m = k - 1;
        double v[survival_group_limit * survival_group_limit], difference[survival_group_limit],
            solved[survival_group_limit];
        for (int i = 0; i < m; ++i) {
            difference[i] = r.observed[kept[i + 1]] - r.expected[kept[i + 1]];
            for (int j = 0; j < m; ++j) v[i * m + j] = r.variance[kept[i + 1]][kept[j + 1]];
        }
        if (symmetric_solve(v, m, difference, solved)) {
            double chi = 0;
            for (int i = 0; i < m; ++i) chi += solved[i] * difference[i];
            r.computed = true;
            r.test = {chi, static_cast<double>(m), chi_square_p(chi, m)};
        }
    }
    double v = groups == 2 ? r.variance[1][1] : 0;
    if (v > 0) {
        double log_hr = (r.observed[1] - r.expected[1]) / v, half = z_975() / std::sqrt(v);
        r.peto_hazard_ratio = {std::exp(log_hr), std::exp(log_hr - half), std::exp(log_hr + half)};
    }
    return r;
}

}  // namespace stats
