// The entry and results screens of the four analyses. Each entry screen is a table of the kit
// (ui/entry_screen.h) over its data set; each results screen takes its data set and the
// catalogue record whose number names the print file of F4, and gives 27 (back to the menu) or
// 13 (F2, edit again).
#pragma once

#include "store/catalogue.h"
#include "store/mean_data.h"
#include "store/proportion_data.h"
#include "store/rate_data.h"
#include "store/regression_data.h"
#include "store/roc_data.h"
#include "store/table_data.h"
#include "ui/entry_screen.h"

namespace biostat {

// Each on its data set: table_data, proportion_data, mean_data, regression_data.
extern const ui::entry_screen table_entry;
extern const ui::entry_screen proportion_entry;
extern const ui::entry_screen mean_entry;
extern const ui::entry_screen regression_entry;
extern const ui::entry_screen roc_entry;   // on roc_data
extern const ui::entry_screen rate_entry;  // on rate_data

int table_results(void* table, const store::catalogue_record& record);
int proportion_results(void* proportion, const store::catalogue_record& record);
int mean_results(void* mean, const store::catalogue_record& record);
int regression_results(void* regression, const store::catalogue_record& record);
int roc_results(void* roc, const store::catalogue_record& record);
int rate_results(void* rate, const store::catalogue_record& record);

}  // namespace biostat
