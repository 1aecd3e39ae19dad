// The estimates with 95% confidence limits of the four analyses as they print: the analysis's
// heading and date line, the data set's title, what is compared, the column heading and the lines.
#pragma once

#include "report/report_sink.h"

namespace cli {

// Each on its data set (table_data, proportion_data, mean_data, regression_data). A table other
// than 2 x 2 has no estimates; a 2 x 2 table prints its effect measures, then the diagnostic test.
void table_estimates(const report::sink& out, void* table);
void proportion_estimates(const report::sink& out, void* proportion);
void mean_estimates(const report::sink& out, void* mean);
void regression_estimates(const report::sink& out, void* regression);

}  // namespace cli
