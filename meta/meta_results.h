// The meta-analysis results: pooled results, studies, forest plot, random effects and bias (with
// trim-and-fill, the subgroups, leave-one-out and the cumulative fits), and the funnel plot,
// switched with F5 to F9; the studies, the forest plot and the random effects paged with PgDn and
// PgUp.
#pragma once

#include "store/catalogue.h"
#include "store/meta_data.h"
#include "ui/results_screen.h"

namespace meta {

// Key bars of the results screens, and their row 24: the first three name F8 and F9.
extern const char* const pooled_keys;
extern const char* const studies_keys;
extern const char* const forest_keys;
extern const char* const random_keys;  // also of the funnel plot
extern const char* const more_views;
extern const char* const random_bottom;
extern const char* const funnel_bottom;

// Shows the results of the data set (a meta_data) until it is left for the menu or (F2) to edit.
ui::results_outcome meta_results(void* data, const store::catalogue_record& record);

}  // namespace meta
