// The results screens of the mean-difference and published-estimate data sets: pooled results
// (F5, with trim-and-fill, the subgroups, leave-one-out and the cumulative fits), studies (F6) and
// forest plot (F7), paged with PgDn and PgUp, and the funnel plot (F9).
#pragma once

#include "store/catalogue.h"
#include "ui/results_screen.h"

namespace meta {

extern const char* const review_paged_bottom;  // row 24 of the pooled results, of the studies and the forest plot

// Each shows the results of its data set (an mec_data, a meg_data) until it is left for the menu
// or (F2) to edit.
ui::results_outcome mec_results(void* data, const store::catalogue_record& record);
ui::results_outcome meg_results(void* data, const store::catalogue_record& record);

}  // namespace meta
