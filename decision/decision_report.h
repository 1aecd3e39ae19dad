// The results report of the data set in hand.
#pragma once

#include "report/report_sink.h"

namespace decision {

// Writes the report to the sink, after its own heading when printed.
void decision_report(const report::sink& out);

// The report on the screen: the work area cleared, the report from row 2.
void decision_report_show(const report::sink& screen);

}  // namespace decision
