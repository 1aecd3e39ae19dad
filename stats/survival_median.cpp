// The median survival and its 95% limits, as print(survfit(..., conf.type = "log-log")) gives
// median, 0.95LCL and 0.95UCL.
//
// Each is the first time at which a curve is at or below 0.5: the estimate itself for the median,
// the lower log-log limit curve for the lower limit and the upper one for the upper limit
// (Brookmeyer and Crowley, Biometrics 1982, by the test-based interval on the log-log scale).
// As R's survmean, "at or below" allows sqrt(machine epsilon) above 0.5, a curve whose first such
// value is 0.5 to that tolerance gives the middle between its time and the next time the curve is
// lower (when there is one), and a limit that does not exist (NaN, where S is 0) is passed over.
// NaN where the curve never comes down (not reached). Exact: times of the table.
#include <cmath>
#include <limits>

#include "stats/survival.h"

namespace stats {

namespace {

template <typename Value>
double first_half_time(const std::vector<km_row>& table, Value value) {
    const double tolerance = std::sqrt(std::numeric_limits<double>::epsilon());
    for (std::size_t k = 0; k < table.size(); ++k) {
        double y = value(table[k]);
        if (std::isnan(y) || !(y < 0.5 + tolerance)) continue;
        if (std::fabs(y - 0.5) < tolerance) {
            for (std::size_t m = k + 1; m < table.size(); ++m)
                if (value(table[m]) < y) return (table[k].time + table[m].time) / 2;
        }
        return table[k].time;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

interval survival_median_of(const kaplan_meier& km) {
    return {first_half_time(km.table, [](const km_row& r) { return r.survival; }),
            first_half_time(km.table, [](const km_row& r) { return r.lower; }),
            first_half_time(km.table, [](const km_row& r) { return r.upper; })};
}

}  // namespace stats
