// The views of a diagnostic ROC curve as text: the areas with DeLong's limits, the Youden cut-off
// with its sensitivity and specificity, and with two tests their difference and DeLong's test;
// each test's table of cut-offs; the plot of the curves. The results screen draws them, F4 and
// the command line print them.
#pragma once
#include <string>
#include <vector>

#include "report/report_sink.h"
#include "stats/roc.h"
#include "store/roc_data.h"

namespace report {

inline constexpr const char* roc_analysis_name = "Diagnostic ROC curve";

// The patients of the data set in row order (the empty rows left out) and every result.
struct roc_analysis {
    const store::roc_data* set = nullptr;
    int tests = 1;
    std::vector<int> status;
    std::vector<double> values[store::roc_tests_most];  // NaN where test B has no value
    stats::roc_direction directions[store::roc_tests_most] = {};
    stats::roc_result results[store::roc_tests_most];
    stats::roc_comparison comparison{};  // with two tests
};
void roc_analyse(const store::roc_data& set, roc_analysis& in);

// A test's name as the reports show it: its stored name, or "test A" / "test B" when blank.
std::string roc_test_name(const roc_analysis& in, int test);

// From row 2 on the screen: the title, the patients, a table of the tests, the estimate lines.
void roc_estimates(const sink& out, const roc_analysis& in);
// The table of cut-offs of one test (0 or 1): on the screen from row 2 without the title, so
// that 20 rows fit.
void roc_cutoffs(const sink& out, const roc_analysis& in, int test);
// The ROC curves: on the screen from row 2 without the title.
void roc_plot(const sink& out, const roc_analysis& in);
// Every view in turn, as F4 prints them.
void roc_reports(const sink& out, const store::roc_data& set);

}  // namespace report
