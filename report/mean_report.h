// The report of a mean analysis: the groups, the t test and its P.
#pragma once

#include "report/report_sink.h"
#include "stats/mean_analysis.h"

namespace report {

void mean_report(const report::sink& out, const char* title, const char* name1, const char* name2,
                 const stats::mean_results& r, bool one_group, bool paired, int count1, int count2,
                 double hypothetical_mean);

}  // namespace report
