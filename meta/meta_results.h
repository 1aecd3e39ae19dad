// The meta-analysis results: pooled results, studies and forest plot, switched with F5 to F7.
#pragma once

#include "shell/catalogue.h"

namespace meta {

// Shows the results of the data set in hand; gives 27 (back to the menu) or 13 (F2: edit).
int meta_results(const shell::catalogue_record& record);

// The printed report: pooled results, studies and forest plot, each after its own heading.
void meta_print_report();

}  // namespace meta
