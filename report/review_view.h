// The mean-difference and published-estimate data sets prepared for their views: the names, the
// study effects, the pooled result with the subgroups, leave-one-out, cumulative and trim-and-fill
// analyses, and the reports of the four views (pooled results, studies, forest plot, funnel
// plot), each written to a sink.
#pragma once
#include <string>
#include <vector>

#include "report/forest_plot.h"
#include "report/funnel_plot.h"
#include "report/meta_extras.h"
#include "report/paged_lines.h"
#include "report/report_sink.h"
#include "stats/pooling.h"
#include "store/mec_data.h"
#include "store/meg_data.h"

namespace report {

inline constexpr int review_page_studies = 15;  // studies to a page of the studies view

struct review_view {
    const char* title = "";
    const store::review_head* head = nullptr;
    bool means = false;       // mean-difference data set: patients counted
    bool ratio = false;       // effects are log ratios, shown as ratios
    std::string effect_name;  // "Mean difference", "Standardized mean difference ...", or the measure
    long treated = 0, controls = 0;
    int studies = 0;
    stats::study_effect effects[store::meta_studies];
    stats::pooled_result pooled;
    meta_extras extras;
};

review_view review_view_of(const store::mec_data& data);
review_view review_view_of(const store::meg_data& data);

// The number of pages of studies (at least 1).
int review_pages(const review_view& v);

// Lines of each view, without trailing blanks, from screen row 2 down. The pooled results: the
// pooled estimates each with its test, then trim-and-fill, the subgroups, leave-one-out and the
// cumulative fits; as pages of the screen, or every line.
paged_lines review_pooled_paged(const review_view& v, const char* date_time);
std::vector<std::string> review_pooled_lines(const review_view& v, const char* date_time);
std::vector<std::string> review_study_lines(const review_view& v, int first, int count);

// The forest plot: each study with its REML weight, by subgroup with each subgroup's REML diamond
// when two or more are named, and the pooled REML diamond; what a drawing of it needs.
forest_plot review_forest_plot(const review_view& v);

// The funnel plot with the studies trim-and-fill adds: what a drawing of it needs (pointing into
// v), and its line k (0 to 20).
funnel_input review_funnel_input(const review_view& v);
std::string review_funnel_line(const review_view& v, int k);

// The reports as F4 prints them: every line of the pooled results, every study, the whole forest
// plot, the funnel plot.
void review_pooled_report(const report::sink& out, const review_view& v);
void review_study_report(const report::sink& out, const review_view& v);
void review_forest_report(const report::sink& out, const review_view& v);
void review_funnel_report(const report::sink& out, const review_view& v);

// Every view of the results as F4 prints them, in turn.
void mec_reports(const report::sink& out, const store::mec_data& data);
void meg_reports(const report::sink& out, const store::meg_data& data);

}  // namespace report
