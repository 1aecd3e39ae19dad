// The whole survival analysis of a data set: the rows checked and sorted once by time, each
// group's rows taken out in that order, and on them the Kaplan-Meier estimates, medians and
// survival at the reporting times; with two or more groups the risk table of the pooled rows and
// on it the log-rank test and the Cox model. O(n log n) in the rows.
#include "stats/survival.h"

namespace stats {

survival_analysis analyze_survival(std::span<const survival_row> rows, int groups, std::span<const double> times) {
    survival_analysis a;
    a.check = check_survival(rows, groups, times);
    if (a.check.input != survival_input::ok) return a;
    a.groups = groups;
    a.times = static_cast<int>(times.size());
    std::vector<survival_row> by_time = sorted_by_time(rows);

    // Each group's rows in time order: a stable counting sort of the sorted rows by group.
    std::size_t start[survival_group_limit + 1] = {};
    for (const survival_row& r : by_time) ++start[r.group + 1];
    for (int g = 0; g < groups; ++g) start[g + 1] += start[g];
    std::vector<survival_row> by_group(by_time.size());
    std::size_t fill[survival_group_limit];
    for (int g = 0; g < groups; ++g) fill[g] = start[g];
    for (const survival_row& r : by_time) by_group[fill[r.group]++] = r;

    for (int g = 0; g < groups; ++g) {
        std::span<const survival_row> rows_of(by_group.data() + start[g], start[g + 1] - start[g]);
        survival_group& s = a.group[g];
        s.km = kaplan_meier_of(rows_of);
        s.few_events = s.km.events < few_events_limit;
        s.median = survival_median_of(s.km);
        for (int i = 0; i < a.times; ++i) s.at[i] = survival_at_time(s.km, rows_of, times[i]);
    }
    if (groups >= 2) {
        risk_table table = risk_table_of(by_time, groups);
        a.log_rank = log_rank_of(table);
        a.cox = cox_efron_of(table);
    }
    return a;
}

}  // namespace stats
