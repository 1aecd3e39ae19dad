// The results screen and the tree-and-graph screen of decision analysis.
#pragma once

#include "report/report_sink.h"
#include "store/catalogue.h"
#include "store/decision_data.h"
#include "ui/results_screen.h"

namespace decision {

// The two views of the decision_set at data, switched by F5; F4 prints the report. Left for the
// menu, or (F2) to edit again.
ui::results_outcome decision_results(void* data, const store::catalogue_record& record);

// The report on the screen: the work area cleared, the report from row 2.
void decision_report_show(const store::decision_set& set, const report::sink& screen);

}  // namespace decision
