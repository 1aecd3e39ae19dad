// The forest plot of the two-by-two data set: each study's odds ratio with its interval and its
// Mantel-Haenszel weight, by subgroup with each subgroup's Mantel-Haenszel odds ratio when two or
// more are named, and the pooled Mantel-Haenszel odds ratio.
#include <cmath>

#include "report/forest_plot.h"
#include "report/meta_report.h"
#include "stats/study_effects.h"

namespace report {
namespace {

forest_row row_of(forest_row_kind kind, const std::string& name, const stats::estimate& e, bool weighted,
                  double weight) {
    return {kind, name, e.estimable, e.value, e.lower, e.upper, weighted, weight};
}

// A subgroup's diamond: its Mantel-Haenszel odds ratio, or its one study's odds ratio.
forest_row subtotal_of(const stats::subgroup_result& g, bool weighted, double weight) {
    // With exactly one pooled study the random-effects estimate is taken, otherwise the fixed one.
    // With none pooled the row is marked not estimable, whatever the estimate holds.
    const stats::pooled_estimate& e = g.pooled == 1 ? g.random.estimate : g.fixed;
    bool estimable = g.pooled >= 1 && e.computed;
    // The subgroup estimates are on the log scale, so value and limits are exponentiated: 0
    // becomes an odds ratio of 1, and 0.693 about 2. The study and pooled rows go through row_of,
    // which does not transform them.
    return {forest_row_kind::subtotal, "Subtotal",        estimable, std::exp(e.value),
            std::exp(e.lower),         std::exp(e.upper), weighted,  weight};
}

}  // namespace

int forest_column(double v) { return forest_scale_column(forest_scale{}, v); }

forest_plot meta_forest_plot(const meta_analysis& in) {
    const store::meta_data& data = *in.data;
    const stats::meta_result& r = in.result;
    const meta_review& review = in.review;
    double weights[store::meta_studies] = {};
    // The weights are indexed by study, like the counts and the results. The returned flag goes
    // with each study, subtotal and pooled row and says whether its weight counts.
    bool weighted = stats::mantel_haenszel_weights(r.studies, review.counts, weights);
    auto study_row = [&](int i) {
        return row_of(forest_row_kind::study, data.study_names[i], r.study[i].odds_ratio, weighted, weights[i]);
    };
    forest_plot p;
    p.title = data.title;
    p.heading = "Study       OR (95% CI)";
    const meta_extras& x = review.extras;
    if (x.by_subgroup) {
        // Each subgroup gives a heading, its studies in data order, then its subtotal. The
        // result's `subgroup` number is the key to both the name and the members, so it must match
        // the numbering in `x.subgroups`.
        for (const stats::subgroup_result& g : x.analysis.subgroups) {
            p.rows.push_back({forest_row_kind::subgroup, x.subgroups.names[static_cast<std::size_t>(g.subgroup)]});
            double sum = 0;
            for (int i = 0; i < r.studies; ++i)
                if (x.subgroups.number[static_cast<std::size_t>(i)] == g.subgroup) {
                    p.rows.push_back(study_row(i));
                    // Adds up the members' weights for the subtotal row: studies weighing 12.5 and
                    // 20 give 32.5.
                    sum += weights[i];
                }
            p.rows.push_back(subtotal_of(g, weighted, sum));
        }
        if (x.subgroups.without > 0) p.rows.push_back({forest_row_kind::subgroup, "In no subgroup"});
        // A negative number marks a study in no subgroup. Such studies follow under their own
        // heading and get no subtotal, but they stay visible in the plot.
        for (int i = 0; i < r.studies; ++i)
            if (x.subgroups.number[static_cast<std::size_t>(i)] < 0) p.rows.push_back(study_row(i));
    } else {
        for (int i = 0; i < r.studies; ++i) p.rows.push_back(study_row(i));
    }
    // The pooled row carries the whole weight, 100.
    p.rows.push_back(row_of(forest_row_kind::pooled, "M-H pooled", r.or_mh, weighted, 100));
    // The scale is derived from the rows, so it has to wait until the pooled row has been added.
    p.scale = forest_scale_of(true, p.rows);
    p.favours_treatment = favours(data.treatment_name, "treatment");
    p.favours_control = favours(data.control_name, "control");
    return p;
}

void meta_forest(const report::sink& out, const meta_analysis& in) {
    report::heading(out, "Meta-analysis");
    for (const std::string& l : forest_plot_lines(meta_forest_plot(in))) report::format(out, "%s\n", l.c_str());
}

}  // namespace report
