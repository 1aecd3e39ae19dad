// The random-effects and small-study view of the two-by-two data set: REML with normal and
// Hartung-Knapp limits, the prediction interval, tau², the Mantel-Haenszel risk ratio and Egger's
// test, on the log odds ratios of the studies; and its funnel plot.
#include <cstdio>

#include "report/estimate_line.h"
#include "report/funnel_plot.h"
#include "report/meta_report.h"
#include "report/result_rows.h"
#include "report/result_text.h"
#include "stats/study_effects.h"

namespace report {

meta_review meta_review_of(const store::meta_data& data) {
    meta_review r;
    stats::study_counts counts[stats::study_limit];
    store::meta_counts_of(data, counts);
    r.studies = data.studies < 0 ? 0 : data.studies > stats::study_limit ? stats::study_limit : data.studies;
    for (int i = 0; i < r.studies; ++i) r.effects[i] = stats::log_odds_ratio_effect(counts[i]);
    r.pooled = stats::pool_studies(r.studies, r.effects);
    r.risk_ratio = stats::mantel_haenszel_risk_ratio(r.studies, counts);
    return r;
}

void meta_random_report(const report::sink& out, const store::meta_data& data, const meta_review& r) {
    meta_report_head(out, data);
    report::format(out, " Odds ratios of %d of the %d studies; random effects by REML\n\n", r.pooled.pooled, r.studies);
    report::format(out, "%s\n", report::estimate_heading().c_str());
    for (const std::string& l : result_texts(random_effects_view_lines(r.pooled, r.risk_ratio)))
        report::format(out, "%s\n", l.c_str());
    record_section("Meta-analysis: odds ratios, random effects (REML)");
}

std::string meta_funnel_line(const store::meta_data& data, const meta_review& r, int k) {
    funnel_input in;
    in.title = data.title;
    in.effect_name = "Odds ratio";
    in.ratio = true;
    in.studies = r.studies;
    in.effects = r.effects;
    in.fixed = r.pooled.fixed;
    return funnel_line(in, k);
}

void meta_funnel(const report::sink& out, const store::meta_data& data, const meta_review& r) {
    report::heading(out, "Meta-analysis");
    for (int k = 0; k < funnel_lines; ++k) report::format(out, "%s\n", meta_funnel_line(data, r, k).c_str());
}

}  // namespace report
