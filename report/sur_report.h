// The views of a survival data set as text: the Kaplan-Meier view (each group's patients, events,
// censorings and median, then each group's Kaplan-Meier table), the estimates (medians, survival
// at the reporting times, the log-rank test and the hazard ratios, and the warnings) and the
// plot of the survival curves. Each view is a head, shown on every page of the screen, and a
// body; the screen draws a page of it, F4 and the command line print it whole.
#pragma once
#include <string>
#include <vector>

#include "report/report_sink.h"
#include "report/view_lines.h"
#include "stats/survival.h"
#include "store/data_check.h"
#include "store/sur_data.h"

namespace report {

inline constexpr const char* sur_analysis_name = "Kaplan-Meier Survival";

// The data set analysed: its check (the views of data that cannot be analysed say why), the
// groups' names as stored without their trailing blanks, and the statistics of its rows.
struct sur_analysis {
    const store::sur_data* set = nullptr;
    store::data_check check;
    int groups = 0;
    std::string names[store::sur_group_limit];
    stats::survival_analysis result;
};
void sur_analyse(const store::sur_data& set, sur_analysis& out);

view_lines sur_table_lines(const sur_analysis& a);
// The body of the Kaplan-Meier view in pages of at most room lines (room above 5) for the screen:
// a table starts on a new page unless its heading and first row fit, and a table that goes on to
// a later page is headed there by its title ("..., continued") and column headings again.
std::vector<std::vector<std::string>> sur_table_pages(const sur_analysis& a, int room);
view_lines sur_estimate_lines(const sur_analysis& a);
view_lines sur_plot_lines(const sur_analysis& a);

// A view printed whole: when printing, the heading of the analysis and the date line first.
void sur_view_report(const sink& out, const view_lines& view);

// Every view of the results in turn, as F4 prints them.
void sur_reports(const sink& out, const store::sur_data& set);

}  // namespace report
