// The mean-difference and published-estimate data sets prepared for their views: the names, the
// study effects, the pooled result, and the reports of the four views (pooled results, studies,
// forest plot, funnel plot), each written to a sink.
#pragma once
#include <string>
#include <vector>

#include "report/report_sink.h"
#include "stats/pooling.h"
#include "store/mec_data.h"
#include "store/meg_data.h"

namespace report {

inline constexpr int review_page_studies = 15;  // studies to a page of the studies and forest views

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
};

review_view review_view_of(const store::mec_data& data);
review_view review_view_of(const store::meg_data& data);

// The number of pages of studies (at least 1).
int review_pages(const review_view& v);

// Lines of each view, without trailing blanks, from screen row 2 down; page counts from 0.
std::vector<std::string> review_pooled_lines(const review_view& v, const char* date_time);
std::vector<std::string> review_study_lines(const review_view& v, int first, int count);
std::string review_forest_line(const review_view& v, int page, int k);

// The reports as F4 prints them: every study, every page of the forest plot.
void review_pooled_report(const report::sink& out, const review_view& v);
void review_study_report(const report::sink& out, const review_view& v);
void review_forest_report(const report::sink& out, const review_view& v);
void review_funnel_report(const report::sink& out, const review_view& v);

// Every view of the results as F4 prints them, in turn.
void mec_reports(const report::sink& out, const store::mec_data& data);
void meg_reports(const report::sink& out, const store::meg_data& data);

// The funnel plot's line k (0 to 20).
std::string review_funnel_line(const review_view& v, int k);

}  // namespace report
