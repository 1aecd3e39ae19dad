// The meta-analysis results: pooled results, studies and forest plot, switched with F5 to F7.
#pragma once

#include "meta/meta_data.h"
#include "meta/meta_statistics.h"
#include "report/report_sink.h"
#include "shell/catalogue.h"

namespace meta {

// Key bars of the three results screens.
extern const char* const pooled_keys;
extern const char* const studies_keys;
extern const char* const forest_keys;

// Shows the results of the data set (a meta_data); gives 27 (back to the menu) or 13 (F2: edit).
int meta_results(void* data, const shell::catalogue_record& record);

// What F4 prints from the results of the data set (a meta_data).
void meta_reports(const report::sink& out, void* data);

// The printed report: pooled results, studies and forest plot, each after its own heading.
void meta_print_report(const report::sink& out, const meta_data& data, const meta_result& result);

}  // namespace meta
