// The report of an agreement analysis: the square table of paired ratings with its totals, the
// names in full, then its estimate lines (agreement, kappa, and McNemar's test with the matched
// odds ratio and the paired difference for a 2 x 2 table, the weighted kappas and Bowker's test
// of symmetry from 3 x 3 on).
#pragma once

#include "report/estimate_lines.h"
#include "report/report_sink.h"
#include "stats/agreement.h"
#include "store/agr_data.h"

namespace report {

// The data set's categories and counts as the statistics take them.
stats::paired_table agr_table_of(const store::agr_data& data);

// The estimate lines of the measures, in the layout of estimate_line.h.
estimate_text agreement_lines(const stats::agreement_measures& m);

// The one view of the results screen: title, the ratings compared, the table, the lines.
void agr_view(const sink& out, const store::agr_data& data);

// Every view as F4 prints it, after its heading.
void agr_reports(const sink& out, const store::agr_data& data);

}  // namespace report
