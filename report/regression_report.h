// The report of a linear regression: the line, its standard errors and the test of zero slope.
#pragma once

#include "report/report_sink.h"
#include "stats/regression_analysis.h"

namespace report {

void regression_report(const report::sink& out, const char* title, const char* x_name, const char* y_name, int count,
                       const stats::regression_results& r);

}  // namespace report
