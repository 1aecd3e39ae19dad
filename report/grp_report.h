// The report of several groups in two views: the groups' table (n, mean, SD) above each mean
// with its t limits and the tests of equal means and variances (one-way and Welch ANOVA,
// Kruskal-Wallis, Bartlett); and Tukey's honestly significant differences between every two
// groups. A value that does not exist prints as "-" with its reason where the line has room.
#pragma once

#include "report/estimate_lines.h"
#include "report/report_sink.h"
#include "stats/groups.h"
#include "store/grp_data.h"

namespace report {

inline constexpr const char* grp_analysis_name = "Groups: ANOVA";
inline constexpr const char* grp_tukey_name = "Groups: Tukey's honestly significant differences";

// The values present of each group, in row order, and everything computed from them.
struct grp_analysis {
    const store::grp_data* set = nullptr;
    std::vector<std::vector<double>> values;
    stats::groups_analysis results;
};
void grp_analyse(const store::grp_data& data, grp_analysis& in);

// The estimate lines of each view (the heading line not included): "Mean, <group> (t)" for each
// group, then the four tests; "Difference, <later> - <earlier> (Tukey)" and "Tukey, <later> vs
// <earlier>" for each pair, in R's order.
estimate_text grp_mean_lines(const grp_analysis& in);
estimate_text grp_tukey_lines(const grp_analysis& in);

// On screen from row 2, printed after the view's own heading and the date line: the title, the
// variable, the groups' table and a blank line, the estimate heading and the mean lines (19 lines
// with five groups); the title, the estimate heading and Tukey's lines (22 lines with five groups).
void grp_means_view(const sink& out, const grp_analysis& in);
void grp_tukey_view(const sink& out, const grp_analysis& in);

// Both views in turn, as F4 prints them.
void grp_reports(const sink& out, const store::grp_data& data);

}  // namespace report
