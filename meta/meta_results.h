// The meta-analysis results: pooled results, studies, forest plot, random effects and bias, and the
// funnel plot, switched with F5 to F9.
#pragma once

#include "report/report_sink.h"
#include "stats/meta_statistics.h"
#include "store/catalogue.h"
#include "store/meta_data.h"

namespace meta {

// Key bars of the results screens, and their row 24: the first three name F8 and F9.
extern const char* const pooled_keys;
extern const char* const studies_keys;
extern const char* const forest_keys;
extern const char* const random_keys;  // also of the funnel plot
extern const char* const more_views;
extern const char* const random_bottom;
extern const char* const funnel_bottom;

// Shows the results of the data set (a meta_data); gives 27 (back to the menu) or 13 (F2: edit).
int meta_results(void* data, const store::catalogue_record& record);

// What F4 prints from the results of the data set (a meta_data).
void meta_reports(const report::sink& out, void* data);

// The printed report: pooled results, studies and forest plot, each after its own heading.
void meta_print_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);

}  // namespace meta
