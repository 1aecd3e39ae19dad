// The funnel plots of the meta-analysis kinds, from what the report's funnel plot shows: the
// studies' effects against their standard errors, the fixed-effect estimate with its pseudo 95%
// limits, and the studies trim-and-fill adds.
#include <cmath>

#include "cli/plot_inputs.h"
#include "stats/estimates.h"
#include "store/cp437_text.h"

namespace cli {
namespace {

figure::funnel_input funnel_of(const report::funnel_input& f) {
    figure::funnel_input in;
    in.title = store::field_utf8(f.title);
    in.scale = f.ratio ? figure::effect_scale::ratio : figure::effect_scale::difference;
    in.x_label = store::field_utf8(f.effect_name);
    in.y_label = f.ratio ? "Standard error (log scale)" : "Standard error";
    in.z = stats::z_975();
    auto shown = [&f](double y) { return f.ratio ? std::exp(y) : y; };
    for (int i = 0; i < f.studies; ++i)
        if (f.effects[i].present) in.studies.push_back({shown(f.effects[i].y), std::sqrt(f.effects[i].v), false});
    for (const stats::study_effect& e : f.filled) in.studies.push_back({shown(e.y), std::sqrt(e.v), true});
    if (f.fixed.computed) {
        in.pooled = shown(f.fixed.value);
        in.pooled_label = "Fixed effect (inverse variance)";
    }
    return in;
}

}  // namespace

figure::funnel_input meta_funnel_figure(const report::meta_analysis& a) {
    return funnel_of(report::meta_funnel_input(a));
}

figure::funnel_input review_funnel_figure(const report::review_view& v) {
    return funnel_of(report::review_funnel_input(v));
}

}  // namespace cli
