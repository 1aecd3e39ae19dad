// The forest plot of the two-by-two data set: each study's odds ratio with its interval and its
// Mantel-Haenszel weight, and the pooled Mantel-Haenszel odds ratio.
#include "report/forest_plot.h"
#include "report/meta_report.h"
#include "stats/study_effects.h"

namespace report {
namespace {

forest_row row_of(const char* name, const stats::estimate& e) { return {name, e.estimable, e.value, e.lower, e.upper}; }

}  // namespace

int forest_column(double v) { return forest_scale_column(forest_scale{}, v); }

std::string forest_line(const store::meta_data& data, const stats::meta_result& r, int k) {
    stats::study_counts counts[store::meta_studies];
    store::meta_counts_of(data, counts);
    double weights[store::meta_studies] = {};
    bool weighted = stats::mantel_haenszel_weights(r.studies, counts, weights);
    forest_row rows[store::meta_studies];
    for (int i = 0; i < r.studies && i < store::meta_studies; ++i) {
        rows[i] = row_of(data.study_names[i], r.study[i].odds_ratio);
        rows[i].weighted = weighted;
        rows[i].weight = weights[i];
    }
    forest_page page;
    page.title = data.title;
    page.heading = "Study       OR (95% CI)";
    page.rows = rows;
    page.count = r.studies;
    page.pooled = row_of("M-H pooled", r.or_mh);
    page.pooled.weighted = weighted;
    page.pooled.weight = 100;
    page.lower_side = "fewer events";
    page.higher_side = "more events";
    return forest_page_line(page, k);
}

void meta_forest(const report::sink& out, const store::meta_data& data, const stats::meta_result& r) {
    report::heading(out, "Meta-analysis");
    for (int k = 0; k < forest_lines; ++k) report::format(out, "%s\n", forest_line(data, r, k).c_str());
}

}  // namespace report
