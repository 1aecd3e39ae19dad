// The entry and results screens of the four analyses. Each entry screen is a table of the kit
// (ui/entry_screen.h) over its data set; each results screen takes its data set and the
// catalogue record whose number names the print file of F4, and says whether it was left for the
// menu or (F2) to edit the data again.
#pragma once

#include "store/agr_data.h"
#include "store/catalogue.h"
#include "store/grp_data.h"
#include "store/mean_data.h"
#include "store/mlr_data.h"
#include "store/proportion_data.h"
#include "store/rate_data.h"
#include "store/regression_data.h"
#include "store/roc_data.h"
#include "store/str_data.h"
#include "store/sur_data.h"
#include "store/table_data.h"
#include "ui/entry_screen.h"
#include "ui/results_screen.h"

namespace biostat {

// Each on its data set: table_data, proportion_data, mean_data, regression_data.
extern const ui::entry_screen table_entry;
extern const ui::entry_screen proportion_entry;
extern const ui::entry_screen mean_entry;
extern const ui::entry_screen regression_entry;
extern const ui::entry_screen grp_entry;   // on grp_data
extern const ui::entry_screen sur_entry;   // on a sur_data
extern const ui::entry_screen agr_entry;   // on agr_data
extern const ui::entry_screen str_entry;   // on str_data
extern const ui::entry_screen roc_entry;   // on roc_data
extern const ui::entry_screen rate_entry;  // on rate_data
extern const ui::entry_screen grp_entry;   // on grp_data
extern const ui::entry_screen sur_entry;   // on a sur_data
extern const ui::entry_screen mlr_entry;   // on an mlr_data

ui::results_outcome table_results(void* table, const store::catalogue_record& record);
ui::results_outcome proportion_results(void* proportion, const store::catalogue_record& record);
ui::results_outcome mean_results(void* mean, const store::catalogue_record& record);
ui::results_outcome regression_results(void* regression, const store::catalogue_record& record);
ui::results_outcome grp_results(void* groups, const store::catalogue_record& record);
ui::results_outcome sur_results(void* sur, const store::catalogue_record& record);
ui::results_outcome agr_results(void* agr, const store::catalogue_record& record);
ui::results_outcome str_results(void* str, const store::catalogue_record& record);
ui::results_outcome roc_results(void* roc, const store::catalogue_record& record);
ui::results_outcome rate_results(void* rate, const store::catalogue_record& record);
ui::results_outcome mlr_results(void* mlr, const store::catalogue_record& record);

}  // namespace biostat
