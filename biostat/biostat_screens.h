// The entry and results screens of the four analyses. Each entry screen is a table of the kit
// (shell/entry_screen.h) over its data set; each results screen takes its data set and the
// catalogue record whose number names the print file of F4, and gives 27 (back to the menu) or
// 13 (F2, edit again).
#pragma once

#include "report/report_sink.h"
#include "shell/catalogue.h"
#include "shell/entry_screen.h"
#include "shell/mean_data.h"
#include "shell/proportion_data.h"
#include "shell/regression_data.h"
#include "shell/table_data.h"

namespace biostat {

// Each on its data set: table_data, proportion_data, mean_data, regression_data.
extern const shell::entry_screen table_entry;
extern const shell::entry_screen proportion_entry;
extern const shell::entry_screen mean_entry;
extern const shell::entry_screen regression_entry;

int table_results(void* table, const shell::catalogue_record& record);
int proportion_results(void* proportion, const shell::catalogue_record& record);
int mean_results(void* mean, const shell::catalogue_record& record);
int regression_results(void* regression, const shell::catalogue_record& record);

// What F4 prints from each view of the results screen, every view in turn, on the same data sets.
void table_reports(const report::sink& out, void* table);
void proportion_reports(const report::sink& out, void* proportion);
void mean_reports(const report::sink& out, void* mean);
void regression_reports(const report::sink& out, void* regression);

}  // namespace biostat
