// The Kaplan-Meier estimate at a chosen time t, as summary(survfit(..., conf.type = "log-log"),
// times = t, extend = TRUE): the values of the last event time at or before t, the number at risk
// being those with a time >= t. Before the first event the survival is 1 with a standard error of
// 0 and no limits (NaN); beyond the last time the last values hold with nobody at risk. Exact;
// two binary searches.
#include <algorithm>
#include <limits>

#include "stats/survival.h"

namespace stats {

survival_at survival_at_time(const kaplan_meier& km, std::span<const survival_row> sorted, double t) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto first_at = std::lower_bound(sorted.begin(), sorted.end(), t,
                                     [](const survival_row& r, double time) { return r.time < time; });
    int at_risk = static_cast<int>(sorted.end() - first_at);
    if (km.n == 0) return {t, 0, nan, nan, nan, nan};
    auto after = std::upper_bound(km.table.begin(), km.table.end(), t,
                                  [](double time, const km_row& r) { return time < r.time; });
    if (after == km.table.begin()) return {t, at_risk, 1, 0, nan, nan};
    const km_row& r = *(after - 1);
    return {t, at_risk, r.survival, r.se, r.lower, r.upper};
}

}  // namespace stats
