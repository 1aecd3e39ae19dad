// The risk sets of the pooled groups: at each time with an event, each group's number at risk
// (time >= t) and number of events, from the rows in time order in one pass. The log-rank test
// and the Cox model are sums over this table, so neither looks at a subject twice.
#include "stats/survival.h"

namespace stats {

risk_table risk_table_of(std::span<const survival_row> sorted_by_time, int groups) {
    risk_table table;
    table.groups = groups;
    for (const survival_row& r : sorted_by_time) ++table.subjects[r.group];
    int remaining[survival_group_limit] = {};
    for (int g = 0; g < groups; ++g) remaining[g] = table.subjects[g];
    std::size_t i = 0;
    while (i < sorted_by_time.size()) {
        double t = sorted_by_time[i].time;
        int events[survival_group_limit] = {}, leaving[survival_group_limit] = {};
        bool any = false;
        for (; i < sorted_by_time.size() && sorted_by_time[i].time == t; ++i) {
            const survival_row& r = sorted_by_time[i];
            ++leaving[r.group];
            if (r.event == 1) events[r.group] += 1, any = true;
        }
        if (any) {
            table.time.push_back(t);
            for (int g = 0; g < groups; ++g) {
                table.at_risk.push_back(remaining[g]);
                table.events.push_back(events[g]);
            }
        }
        for (int g = 0; g < groups; ++g) remaining[g] -= leaving[g];
    }
    return table;
}

}  // namespace stats
