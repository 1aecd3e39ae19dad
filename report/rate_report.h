// The views of incidence rates as text: the groups with their events, person-time and rates; the
// estimate lines of each rate with its exact limits, each group against the first (the exact rate
// ratio and its test, the rate difference) and the chi-square for equal rates. The results screen
// draws them, F4 and the command line print them.
#pragma once

#include "report/report_sink.h"
#include "store/rate_data.h"

namespace report {

inline constexpr const char* rate_analysis_name = "Incidence rates";

// From row 2 on the screen: the title, what the rates are per, the table of the groups.
void rate_view(const sink& out, const store::rate_data& set);
// From row 2: the title, what is compared, the estimate lines.
void rate_estimates(const sink& out, const store::rate_data& set);
// Both views in turn, as F4 prints them.
void rate_reports(const sink& out, const store::rate_data& set);

}  // namespace report
