// The results report of a decision data set.
#pragma once

#include "decision/decision_data.h"
#include "report/report_sink.h"

namespace decision {

// Writes the report to the sink, after its own heading when printed.
void decision_report(const decision_set& set, const report::sink& out);

// The report on the screen: the work area cleared, the report from row 2.
void decision_report_show(const decision_set& set, const report::sink& screen);

}  // namespace decision
