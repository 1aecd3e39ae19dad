// The forest plots of the meta-analysis kinds: the rows of the report's forest plot (the studies
// with their estimates, limits and weights, the subgroups with their diamonds, the pooled
// diamond) with each study's data columns, the favours labels and the lines of heterogeneity, of
// the test for overall effect and of the test for subgroup differences, from what the reports
// computed.
#include <cmath>
#include <cstdio>
#include <limits>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"
#include "report/study_subgroups.h"
#include "store/cp437_text.h"
#include "store/missing_values.h"

namespace cli {
namespace {

constexpr double no_tau = std::numeric_limits<double>::quiet_NaN();

std::string name_or(const char* field, const std::string& otherwise) {
    std::string name = store::field_utf8(field);
    return name.empty() ? otherwise : name;
}

std::string whole(long v) { return std::to_string(v); }

std::string percent_whole(double v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", v);
    return text;
}

std::string q_text(const stats::heterogeneity_test& h) {
    return "χ² = " + report::statistic_number(h.q, 2) + ", df = " + std::to_string(h.df) + " (" + report::p_text(h.p) +
           ")";
}

// "Heterogeneity: τ² = 0.0123; χ² = 4.56, df = 4 (P = 0.3352); I² = 12%", without τ² when it is
// NaN; empty when the test was not computed.
std::string heterogeneity_text(double tau_squared, const stats::heterogeneity_test& h) {
    if (!h.computed) return "";
    std::string text = "Heterogeneity: ";
    if (!std::isnan(tau_squared)) text += "τ² = " + report::estimate_number(tau_squared) + "; ";
    return text + q_text(h) + "; I² = " + percent_whole(h.i_squared);
}

std::string overall_text(bool computed, double z, double p) {
    if (!computed) return "";
    return "Test for overall effect: Z = " + report::statistic_number(std::fabs(z), 2) + " (" + report::p_text(p) + ")";
}

std::string differences_text(const stats::heterogeneity_test& h) {
    if (!h.computed) return "";
    return "Test for subgroup differences: " + q_text(h) + "; I² = " + percent_whole(h.i_squared);
}

// How a kind's forest plot is labelled, and what it knows of its studies and subgroups.
struct forest_parts {
    std::string subtotal_label, pooled_label;
    const store::study_name* study_names = nullptr;
    std::vector<std::vector<std::string>> columns;  // each study's data columns
    const report::meta_extras* extras = nullptr;
    // The heterogeneity line of a subgroup.
    std::string (*subgroup_heterogeneity)(const stats::subgroup_result& g) = nullptr;
};

std::string text_or_none(bool estimable, double value, double lower, double upper) {
    return estimable ? figure_estimate(value, lower, upper) : "not estimable";
}

figure::forest_pooled diamond_of(const std::string& label, const report::forest_row& r) {
    figure::forest_pooled p;
    p.label = label;
    p.estimate_text = text_or_none(r.estimable, r.value, r.lower, r.upper);
    if (r.estimable) {
        p.estimate = r.value;
        p.lower = r.lower;
        p.upper = r.upper;
        if (r.weighted) p.weight_text = figure_weight(r.weight);
    }
    return p;
}

figure::forest_study study_of(const report::forest_row& r, const forest_parts& parts) {
    figure::forest_study s;
    const std::size_t i = static_cast<std::size_t>(r.study);
    s.name = r.study >= 0 ? store::field_utf8(report::study_label(parts.study_names[i], r.study).c_str())
                          : store::field_utf8(r.name.c_str());
    if (r.study >= 0 && i < parts.columns.size()) s.columns = parts.columns[i];
    s.estimate_text = text_or_none(r.estimable, r.value, r.lower, r.upper);
    if (r.estimable) {
        s.estimate = r.value;
        s.lower = r.lower;
        s.upper = r.upper;
        if (r.weighted) {
            s.weight = r.weight;
            s.weight_text = figure_weight(r.weight);
        }
    }
    return s;
}

// The report's rows as the figure's groups: a subgroup row starts a group under its name (the
// subgroups in the order of the analysis, then the studies in none), a subtotal row is that
// group's diamond and the pooled row the overall one.
void rows_into(figure::forest_input& in, const report::forest_plot& plot, const forest_parts& parts) {
    std::size_t subgroup = 0;
    for (const report::forest_row& r : plot.rows) {
        switch (r.kind) {
        case report::forest_row_kind::subgroup: {
            figure::forest_group g;
            g.heading = store::field_utf8(r.name.c_str());
            const std::vector<stats::subgroup_result>& results = parts.extras->analysis.subgroups;
            if (subgroup < results.size() && parts.subgroup_heterogeneity != nullptr)
                g.heterogeneity = parts.subgroup_heterogeneity(results[subgroup]);
            ++subgroup;
            in.groups.push_back(std::move(g));
            break;
        }
        case report::forest_row_kind::study:
            if (in.groups.empty()) in.groups.emplace_back();
            in.groups.back().studies.push_back(study_of(r, parts));
            break;
        case report::forest_row_kind::subtotal:
            if (in.groups.empty()) in.groups.emplace_back();
            in.groups.back().pooled.push_back(diamond_of(parts.subtotal_label, r));
            break;
        case report::forest_row_kind::pooled: in.overall.push_back(diamond_of(parts.pooled_label, r)); break;
        }
    }
}

// What the three kinds share: the title and the favours labels of the treatment and control groups.
void head_into(figure::forest_input& in, const char* title, const char* treatment, const char* control) {
    in.title = store::field_utf8(title);
    in.treatment = name_or(treatment, "treatment");
    in.control = name_or(control, "control");
}

std::string fixed_subgroup_heterogeneity(const stats::subgroup_result& g) {
    return heterogeneity_text(no_tau, g.heterogeneity);
}

std::string random_subgroup_heterogeneity(const stats::subgroup_result& g) {
    return heterogeneity_text(g.random.computed ? g.random.tau_squared : no_tau, g.heterogeneity);
}

// The studies of a review weighted by REML, with the REML diamonds and their tests.
figure::forest_input review_forest(const report::review_view& v, forest_parts parts) {
    figure::forest_input in;
    head_into(in, v.title, v.head->treatment_name, v.head->control_name);
    in.scale = v.ratio ? figure::effect_scale::ratio : figure::effect_scale::difference;
    in.axis_label = store::field_utf8(v.effect_name.c_str());
    in.estimate_heading = in.axis_label + " (95% CI)";
    in.weight_heading = "Weight (REML)";
    parts.subtotal_label = "Subtotal (REML)";
    parts.pooled_label = "Random effects (REML)";
    parts.study_names = v.head->study_names;
    parts.extras = &v.extras;
    parts.subgroup_heterogeneity = random_subgroup_heterogeneity;
    rows_into(in, report::review_forest_plot(v), parts);
    in.heterogeneity =
        heterogeneity_text(v.pooled.reml_tau.computed ? v.pooled.reml_tau.value : no_tau, v.pooled.heterogeneity);
    in.overall_test = overall_text(v.pooled.reml.computed, v.pooled.reml.z, v.pooled.reml.p);
    if (v.extras.by_subgroup) in.subgroup_differences = differences_text(v.extras.analysis.random_difference);
    return in;
}

}  // namespace

figure::forest_input meta_forest_figure(const report::meta_analysis& a) {
    const store::meta_data& data = *a.data;
    const stats::meta_result& r = a.result;
    figure::forest_input in;
    head_into(in, data.title, data.treatment_name, data.control_name);
    in.column_headings = {in.treatment + " events/total", in.control + " events/total"};
    in.estimate_heading = "Odds ratio (95% CI)";
    in.weight_heading = "Weight (M-H)";
    in.axis_label = "Odds ratio (Mantel-Haenszel)";
    forest_parts parts;
    parts.subtotal_label = "Subtotal (Mantel-Haenszel)";
    parts.pooled_label = "Mantel-Haenszel (fixed effect)";
    parts.study_names = data.study_names;
    parts.extras = &a.review.extras;
    parts.subgroup_heterogeneity = fixed_subgroup_heterogeneity;
    for (int i = 0; i < r.studies && i < store::meta_studies; ++i) {
        const stats::study_counts& c = a.review.counts[i];
        parts.columns.push_back({whole(c.events_treated) + "/" + whole(c.patients_treated),
                                 whole(c.events_control) + "/" + whole(c.patients_control)});
    }
    rows_into(in, report::meta_forest_plot(a), parts);
    in.heterogeneity = heterogeneity_text(no_tau, {r.heterogeneity.computed, r.heterogeneity.chi_square,
                                                   r.heterogeneity.p, r.i_squared, r.heterogeneity.df});
    in.overall_test = overall_text(r.or_mh.estimable, r.or_mh.z, r.or_mh.p);
    if (a.review.extras.by_subgroup)
        in.subgroup_differences = differences_text(a.review.extras.analysis.fixed_difference);
    return in;
}

figure::forest_input mec_forest_figure(const store::mec_data& data, const report::review_view& v) {
    forest_parts parts;
    for (int i = 0; i < v.studies; ++i) {
        const store::mean_sd_record& s = data.study[i];
        auto count = [](std::int32_t n) { return store::is_missing(n) ? std::string("-") : whole(n); };
        auto number = [](double x) { return store::is_missing(x) ? std::string("-") : figure_number(x); };
        parts.columns.push_back({number(s.mean_treated) + " (" + number(s.sd_treated) + ")", count(s.patients_treated),
                                 number(s.mean_control) + " (" + number(s.sd_control) + ")",
                                 count(s.patients_control)});
    }
    figure::forest_input in = review_forest(v, std::move(parts));
    in.column_headings = {in.treatment + " mean (SD)", "N", in.control + " mean (SD)", "N"};
    return in;
}

figure::forest_input meg_forest_figure(const report::review_view& v) { return review_forest(v, {}); }

}  // namespace cli
