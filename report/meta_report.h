// The meta-analysis reports of 2 x 2 counts: pooled results, the studies table, the forest plot,
// random effects and small-study bias with trim-and-fill, the subgroups, leave-one-out and the
// cumulative fits, and the funnel plot. Each writes to a sink: on the screen under the results
// screen's key bar, in a file after its own heading.
#pragma once
#include <string>
#include <vector>

#include "report/forest_plot.h"
#include "report/funnel_plot.h"
#include "report/meta_extras.h"
#include "report/paged_lines.h"
#include "report/report_sink.h"
#include "stats/meta_statistics.h"
#include "stats/pooling.h"
#include "store/meta_data.h"

namespace report {

// A ratio in exactly 5 characters: "%5.2f", "%5.1f", "%5.0f" as it grows, " >1e5" past 99999.5.
std::string ratio_text(double ratio);

// The column of value v on the logarithmic scale from 0.1 (column 38) to 10 (column 78).
int forest_column(double v);

// The two-by-two studies pooled as log odds ratios by the common pooling, the Mantel-Haenszel
// risk ratio, and the subgroups, leave-one-out, cumulative and trim-and-fill analyses, for the
// random-effects view and the funnel plot.
struct meta_review {
    int studies = 0;
    stats::study_counts counts[store::meta_studies];
    stats::study_effect effects[store::meta_studies];
    stats::pooled_result pooled;
    stats::pooled_estimate risk_ratio;
    meta_extras extras;
};
meta_review meta_review_of(const store::meta_data& data);

// A two-by-two data set analysed once for its views.
struct meta_analysis {
    const store::meta_data* data = nullptr;
    stats::meta_result result;
    meta_review review;
};
meta_analysis meta_analysed(const store::meta_data& data);

// The heading, the date line, the title and the names line of the pooled and random-effects reports.
void meta_report_head(const report::sink& out, const store::meta_data& data);

// The pooled results: the odds ratios and the risk difference, each with its test of overall effect.
void meta_pooled_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);

// The studies table: the date line, the title, the column heading and its rule, the studies from
// first (count of them), the rule and the pooled line; the report prints every study.
std::vector<std::string> meta_study_lines(const store::meta_data& data, const stats::meta_result& result,
                                          const char* date_time, int first, int count);
void meta_study_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);

// The forest plot: the Mantel-Haenszel odds ratio of each study with its weight, by subgroup when
// two or more are named (each subgroup's Mantel-Haenszel diamond), the pooled one; the numbers
// of a drawing of it, and its lines printed.
forest_plot meta_forest_plot(const meta_analysis& analysis);
void meta_forest(const report::sink& out, const meta_analysis& analysis);

// The random-effects view: REML with its tests, the Mantel-Haenszel risk ratio, Egger's test,
// trim-and-fill, the subgroups, leave-one-out and the cumulative fits, as pages of the screen.
paged_lines meta_random_lines(const meta_analysis& analysis, const char* date_time);
void meta_random_report(const report::sink& out, const meta_analysis& analysis);

// The funnel plot of the log odds ratios with the studies trim-and-fill adds: what a drawing of it
// needs (pointing into the analysis), line k (0 to 20), and the plot printed.
funnel_input meta_funnel_input(const meta_analysis& analysis);
std::string meta_funnel_line(const meta_analysis& analysis, int k);
void meta_funnel(const report::sink& out, const meta_analysis& analysis);

// What F4 prints from the pooled results, the studies and the forest plot: the three reports,
// each after its own heading.
void meta_print_report(const report::sink& out, const meta_analysis& analysis);

// Every view of the results as F4 prints it, in turn.
void meta_reports(const report::sink& out, const store::meta_data& data);

}  // namespace report
