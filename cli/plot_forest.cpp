// The forest plots of the meta-analysis kinds: the studies with their data columns, estimates,
// limits and weights, the pooled diamond, the favours labels and the lines of heterogeneity and
// of the test for overall effect, each from what the reports computed.
#include <cmath>
#include <cstdio>
#include <limits>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"
#include "stats/study_effects.h"
#include "store/cp437_text.h"
#include "store/missing_values.h"

namespace cli {
namespace {

constexpr double no_tau = std::numeric_limits<double>::quiet_NaN();

std::string name_or(const char* field, const std::string& otherwise) {
    std::string name = store::field_utf8(field);
    return name.empty() ? otherwise : name;
}

std::string study_name(const char* field, int i) { return name_or(field, "Study " + std::to_string(i + 1)); }

std::string whole(long v) { return std::to_string(v); }

std::string percent_whole(double v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", v);
    return text;
}

// "Heterogeneity: τ² = 0.0123; χ² = 4.56, df = 4 (P = 0.3352); I² = 12%", τ² left out when tau is
// NaN.
std::string heterogeneity_text(double tau_squared, double q, int df, double p, double i_squared) {
    std::string text = "Heterogeneity: ";
    if (!std::isnan(tau_squared)) text += "τ² = " + report::estimate_number(tau_squared) + "; ";
    return text + "χ² = " + report::statistic_number(q, 2) + ", df = " + std::to_string(df) + " (" + report::p_text(p) +
           "); I² = " + percent_whole(i_squared);
}

std::string overall_text(double z, double p) {
    return "Test for overall effect: Z = " + report::statistic_number(std::fabs(z), 2) + " (" + report::p_text(p) + ")";
}

figure::forest_pooled pooled_of(const std::string& label, const stats::pooled_estimate& e, bool ratio) {
    figure::forest_pooled p;
    p.label = label;
    if (!e.computed) {
        p.estimate_text = "not estimable";
        return p;
    }
    auto shown = [ratio](double v) { return ratio ? std::exp(v) : v; };
    p.estimate = shown(e.value);
    p.lower = shown(e.lower);
    p.upper = shown(e.upper);
    p.estimate_text = figure_estimate(p.estimate, p.lower, p.upper);
    p.weight_text = "100.0%";
    return p;
}

// The study's square from its estimate on the scale shown, or none with the reason.
void estimate_into(figure::forest_study& s, bool estimable, double value, double lower, double upper) {
    if (!estimable) {
        s.estimate_text = "not estimable";
        return;
    }
    s.estimate = value;
    s.lower = lower;
    s.upper = upper;
    s.estimate_text = figure_estimate(value, lower, upper);
}

void weight_into(figure::forest_study& s, bool weighted, double percent) {
    if (!weighted || !std::isfinite(s.estimate)) return;
    s.weight = percent;
    s.weight_text = figure_weight(percent);
}

// What the three kinds share: the title, the favours labels of the treatment and control groups.
void head_into(figure::forest_input& in, const char* title, const char* treatment, const char* control) {
    in.title = store::field_utf8(title);
    in.treatment = name_or(treatment, "treatment");
    in.control = name_or(control, "control");
}

// The studies of a review with their effects as the report shows them (normal limits, ratios on
// their own scale), weighted by REML, and the REML diamond with its tests.
figure::forest_input review_forest(const report::review_view& v, const std::vector<std::vector<std::string>>& columns) {
    figure::forest_input in;
    head_into(in, v.title, v.head->treatment_name, v.head->control_name);
    in.scale = v.ratio ? figure::effect_scale::ratio : figure::effect_scale::difference;
    in.axis_label = v.effect_name;
    in.estimate_heading = v.effect_name + " (95% CI)";
    in.weight_heading = "Weight (REML)";
    figure::forest_group group;
    for (int i = 0; i < v.studies; ++i) {
        figure::forest_study s;
        s.name = study_name(v.head->study_names[i], i);
        if (i < static_cast<int>(columns.size())) s.columns = columns[static_cast<std::size_t>(i)];
        const stats::study_effect& e = v.effects[i];
        stats::pooled_estimate shown = stats::normal_estimate(e.y, std::sqrt(e.v));
        auto scale = [&](double x) { return v.ratio ? std::exp(x) : x; };
        estimate_into(s, e.present, scale(shown.value), scale(shown.lower), scale(shown.upper));
        weight_into(s, v.pooled.reml.computed, v.pooled.weight_reml[i]);
        group.studies.push_back(std::move(s));
    }
    in.groups.push_back(std::move(group));
    in.overall.push_back(pooled_of("Random effects (REML)", v.pooled.reml, v.ratio));
    const stats::heterogeneity_test& h = v.pooled.heterogeneity;
    if (h.computed)
        in.heterogeneity = heterogeneity_text(v.pooled.reml_tau.computed ? v.pooled.reml_tau.value : no_tau, h.q, h.df,
                                              h.p, h.i_squared);
    if (v.pooled.reml.computed) in.overall_test = overall_text(v.pooled.reml.z, v.pooled.reml.p);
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
    stats::study_counts counts[stats::study_limit];
    store::meta_counts_of(data, counts);
    double weights[stats::study_limit] = {};
    const bool weighted = stats::mantel_haenszel_weights(r.studies, counts, weights);
    figure::forest_group group;
    for (int i = 0; i < r.studies && i < stats::study_limit; ++i) {
        figure::forest_study s;
        s.name = study_name(data.study_names[i], i);
        s.columns = {whole(counts[i].events_treated) + "/" + whole(counts[i].patients_treated),
                     whole(counts[i].events_control) + "/" + whole(counts[i].patients_control)};
        const stats::estimate& e = r.study[i].odds_ratio;
        estimate_into(s, e.estimable, e.value, e.lower, e.upper);
        weight_into(s, weighted, weights[i]);
        group.studies.push_back(std::move(s));
    }
    in.groups.push_back(std::move(group));
    const stats::estimate& mh = r.or_mh;
    figure::forest_pooled pooled;
    pooled.label = "Mantel-Haenszel (fixed effect)";
    pooled.estimate_text = "not estimable";
    if (mh.estimable) {
        pooled.estimate = mh.value;
        pooled.lower = mh.lower;
        pooled.upper = mh.upper;
        pooled.estimate_text = figure_estimate(mh.value, mh.lower, mh.upper);
        if (weighted) pooled.weight_text = "100.0%";
    }
    in.overall.push_back(std::move(pooled));
    if (r.heterogeneity.computed)
        in.heterogeneity =
            heterogeneity_text(no_tau, r.heterogeneity.chi_square, r.heterogeneity.df, r.heterogeneity.p, r.i_squared);
    if (mh.estimable) in.overall_test = overall_text(mh.z, mh.p);
    return in;
}

figure::forest_input mec_forest_figure(const store::mec_data& data, const report::review_view& v) {
    std::vector<std::vector<std::string>> columns;
    for (int i = 0; i < v.studies; ++i) {
        const store::mean_sd_record& s = data.study[i];
        auto count = [](std::int32_t n) { return store::is_missing(n) ? std::string("-") : whole(n); };
        auto number = [](double x) { return store::is_missing(x) ? std::string("-") : report::estimate_number(x); };
        columns.push_back({number(s.mean_treated) + " (" + number(s.sd_treated) + ")", count(s.patients_treated),
                           number(s.mean_control) + " (" + number(s.sd_control) + ")", count(s.patients_control)});
    }
    figure::forest_input in = review_forest(v, columns);
    in.column_headings = {in.treatment + " mean (SD)", "N", in.control + " mean (SD)", "N"};
    return in;
}

figure::forest_input meg_forest_figure(const report::review_view& v) { return review_forest(v, {}); }

}  // namespace cli
