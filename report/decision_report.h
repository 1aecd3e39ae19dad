// The results report of a decision data set.
#pragma once

#include "report/report_sink.h"
#include "store/decision_data.h"

namespace report {

// Writes the report to the sink, after its own heading when printed.
void decision_report(const store::decision_set& set, const report::sink& out);

}  // namespace report
