// The meta-analysis reports: pooled results, the studies table, the forest plot, random effects
// and small-study bias, and the funnel plot. Each writes to a sink: on the screen under the
// results screen's key bar, in a file after its own heading.
#pragma once
#include <string>

#include "report/forest_plot.h"
#include "report/report_sink.h"
#include "stats/meta_statistics.h"
#include "stats/pooling.h"
#include "store/meta_data.h"

namespace report {

inline constexpr int forest_lines = forest_page_lines;  // screen rows 2 to 22

// A ratio in exactly 5 characters: "%5.2f", "%5.1f", "%5.0f" as it grows, " >1e5" past 99999.5.
std::string ratio_text(double ratio);

// The column of value v on the logarithmic scale from 0.1 (column 38) to 10 (column 78).
int forest_column(double v);

// Line k (0 to 20) of the forest plot, the text of screen row 2 + k, without trailing blanks.
std::string forest_line(const store::meta_data& data, const stats::meta_result& result, int k);

// The two-by-two studies pooled as log odds ratios by the common pooling, and the
// Mantel-Haenszel risk ratio, for the random-effects view and the funnel plot.
struct meta_review {
    int studies = 0;
    stats::study_effect effects[store::meta_studies];
    stats::pooled_result pooled;
    stats::pooled_estimate risk_ratio;
};
meta_review meta_review_of(const store::meta_data& data);

// Line k (0 to 20) of the funnel plot of the log odds ratios.
std::string meta_funnel_line(const store::meta_data& data, const meta_review& review, int k);

void meta_random_report(const report::sink& out, const store::meta_data& data, const meta_review& review);
void meta_funnel(const report::sink& out, const store::meta_data& data, const meta_review& review);
// The heading, the date line, the title and the names line of the pooled and random-effects reports.
void meta_report_head(const report::sink& out, const store::meta_data& data);

void meta_pooled_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);
void meta_study_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);
void meta_forest(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);

// The printed report: pooled results, studies and forest plot, each after its own heading.
void meta_print_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& result);

// A two-by-two data set analysed for its views.
struct meta_analysis {
    const store::meta_data* data = nullptr;
    stats::meta_result result;
    meta_review review;
};
meta_analysis meta_analysed(const store::meta_data& data);

// Every view of the results as F4 prints it, in turn.
void meta_reports(const report::sink& out, const store::meta_data& data);

}  // namespace report
