// The funnel plots of the meta-analysis kinds: the studies' effects the reports pooled against
// their standard errors, the fixed-effect estimate the report's funnel plot centres on, and the
// studies trim-and-fill (REML, estimator L0) adds.
#include <cmath>

#include "cli/plot_inputs.h"
#include "stats/estimates.h"
#include "stats/meta_sensitivity.h"
#include "store/cp437_text.h"

namespace cli {
namespace {

figure::funnel_input funnel_of(const char* title, const std::string& effect_name, bool ratio, int studies,
                               const stats::study_effect* effects, const stats::pooled_estimate& fixed) {
    figure::funnel_input in;
    in.title = store::field_utf8(title);
    in.scale = ratio ? figure::effect_scale::ratio : figure::effect_scale::difference;
    in.x_label = effect_name;
    in.y_label = ratio ? "Standard error (log scale)" : "Standard error";
    in.z = stats::z_975();
    auto shown = [ratio](double y) { return ratio ? std::exp(y) : y; };
    for (int i = 0; i < studies; ++i)
        if (effects[i].present) in.studies.push_back({shown(effects[i].y), std::sqrt(effects[i].v), false});
    stats::trim_and_fill_result filled = stats::trim_and_fill(studies, effects);
    if (filled.status == stats::trim_fill_status::computed)
        for (const stats::study_effect& e : filled.filled) in.studies.push_back({shown(e.y), std::sqrt(e.v), true});
    if (fixed.computed) {
        in.pooled = shown(fixed.value);
        in.pooled_label = "Fixed effect (inverse variance)";
    }
    return in;
}

}  // namespace

figure::funnel_input meta_funnel_figure(const report::meta_analysis& a) {
    const report::meta_review& r = a.review;
    return funnel_of(a.data->title, "Odds ratio", true, r.studies, r.effects, r.pooled.fixed);
}

figure::funnel_input review_funnel_figure(const report::review_view& v) {
    return funnel_of(v.title, v.effect_name, v.ratio, v.studies, v.effects, v.pooled.fixed);
}

}  // namespace cli
