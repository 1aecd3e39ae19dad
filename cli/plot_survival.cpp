// The Kaplan-Meier figure of a survival data set: each group's curve from the analysis the report
// made, its log-log limits at each step, the censorings, every patient's time for the numbers at
// risk, and the log-rank P.
#include <cmath>
#include <limits>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"
#include "store/cp437_text.h"
#include "store/missing_values.h"

namespace cli {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The curve with the limits of the table row of each step: the first step (0, 1) has none; a step
// at an event time has that row's; the last step, at the longest time after the last event, keeps
// the last row's.
void curve_of(const stats::kaplan_meier& km, figure::survival_group& g) {
    int row = -1;
    for (std::size_t k = 0; k < km.curve.size(); ++k) {
        const stats::curve_point& p = km.curve[k];
        g.steps.push_back({p.time, p.survival});
        if (k > 0 && row + 1 < static_cast<int>(km.table.size()) && km.table[row + 1].time == p.time) ++row;
        bool limited = k > 0 && row >= 0;
        g.lower.push_back(limited ? km.table[row].lower : none);
        g.upper.push_back(limited ? km.table[row].upper : none);
    }
    for (const stats::censor_mark& m : km.marks) g.censored.push_back({m.time, m.survival});
}

}  // namespace

figure::survival_input survival_figure(const report::sur_analysis& a, bool limits) {
    figure::survival_input in;
    const store::sur_data& set = *a.set;
    in.title = store::field_utf8(set.title);
    std::string time_name = store::field_utf8(set.time_name);
    if (!time_name.empty()) in.time_label = time_name;
    in.limits = limits;
    const store::sur_groups groups = store::sur_groups_of(set);
    for (int k = 0; k < a.groups; ++k) {
        figure::survival_group g;
        g.name = store::field_utf8(a.names[k].c_str());
        curve_of(a.result.group[k].km, g);
        in.groups.push_back(std::move(g));
    }
    for (int r = 0; r < store::sur_row_limit; ++r) {
        if (store::sur_row_empty(set, r)) continue;
        int k = store::sur_group_index(groups, set.group[r]);
        if (k >= 0 && k < static_cast<int>(in.groups.size())) in.groups[k].follow_up.push_back(set.time[r]);
    }
    if (a.result.log_rank.computed) in.logrank_text = "Log-rank " + report::p_text(a.result.log_rank.test.p);
    return in;
}

}  // namespace cli
