// The views of incidence rates as text: the groups with their events, person-time and rates; the
// estimate lines of each rate with its exact limits, each group against the first (the exact rate
// ratio and its test, the rate difference) and the chi-square for equal rates. The results screen
// draws them, F4 and the command line print them.
#pragma once
#include <string>
#include <vector>

#include "report/report_sink.h"
#include "stats/rates.h"
#include "store/rate_data.h"

namespace report {

inline constexpr const char* rate_analysis_name = "Incidence rates";

// The groups of the data set, their names as the reports show them (a blank one as "group 2"),
// what the rates are per ("per 1000 years") and the analysis, done once for every view.
struct rate_analysis {
    const store::rate_data* set = nullptr;
    std::vector<stats::rate_group> groups;
    std::vector<std::string> names;
    std::string per;
    stats::rates_analysis results{};
};
void rate_analyse(const store::rate_data& set, rate_analysis& in);

// From row 2 on the screen: the title, what the rates are per, the table of the groups.
void rate_view(const sink& out, const rate_analysis& in);
// From row 2: the title, what is compared, the estimate lines.
void rate_estimates(const sink& out, const rate_analysis& in);
// Both views in turn, as F4 prints them.
void rate_reports(const sink& out, const store::rate_data& set);

}  // namespace report
