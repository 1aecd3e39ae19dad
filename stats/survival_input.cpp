// The survival rows checked (finite times >= 0, events 0 or 1, groups in range, reporting times
// finite and >= 0) and put in time order by one sort, O(n log n). The order of tied rows is left
// to the sort: nothing computed from them depends on it.
#include <algorithm>
#include <cmath>

#include "stats/survival.h"

namespace stats {

survival_check check_survival(std::span<const survival_row> rows, int groups, std::span<const double> times) {
    if (groups < 1 || groups > survival_group_limit) return {survival_input::bad_group_count, -1};
    if (times.size() > static_cast<std::size_t>(survival_time_limit)) return {survival_input::bad_time_count, -1};
    if (rows.empty()) return {survival_input::no_rows, -1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const survival_row& r = rows[i];
        int at = static_cast<int>(i);
        if (!std::isfinite(r.time) || r.time < 0) return {survival_input::bad_time, at};
        if (r.event != 0 && r.event != 1) return {survival_input::bad_event, at};
        if (r.group < 0 || r.group >= groups) return {survival_input::bad_group, at};
    }
    for (std::size_t i = 0; i < times.size(); ++i)
        if (!std::isfinite(times[i]) || times[i] < 0) return {survival_input::bad_reporting_time, static_cast<int>(i)};
    return {survival_input::ok, -1};
}

std::vector<survival_row> sorted_by_time(std::span<const survival_row> rows) {
    std::vector<survival_row> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const survival_row& a, const survival_row& b) { return a.time < b.time; });
    return sorted;
}

}  // namespace stats
