// The Mantel-Haenszel odds ratio (Mantel and Haenszel 1959) with the variance of its logarithm by
// Robins, Breslow and Greenland (1986), as metafor's rma.mh(measure = "OR"); exact sums in double
// precision, good to about 1e-15 relative.
#include <cmath>

#include "stats/estimates.h"
#include "stats/study_effects.h"

namespace stats {

pooled_estimate mantel_haenszel_odds_ratio(int studies, const study_counts* counts) {
    double sum_r = 0, sum_s = 0, pr = 0, ps_qr = 0, qs = 0;
    for (int i = 0; i < studies; ++i) {
        const study_counts& s = counts[i];
        double a = s.events_treated, b = s.patients_treated - s.events_treated, c = s.events_control,
               d = s.patients_control - s.events_control, n = double(s.patients_treated) + s.patients_control;
        if (n <= 0) continue;
        double ri = a * d / n, si = b * c / n;
        double pi = (a + d) / n, qi = (b + c) / n;
        sum_r += ri;
        sum_s += si;
        pr += pi * ri;
        ps_qr += pi * si + qi * ri;
        qs += qi * si;
    }
    if (sum_r == 0 || sum_s == 0) return pooled_estimate{};
    double variance = pr / (2 * sum_r * sum_r) + ps_qr / (2 * sum_r * sum_s) + qs / (2 * sum_s * sum_s);
    return normal_estimate(std::log(sum_r / sum_s), std::sqrt(variance), z_975());
}

}  // namespace stats
