// The random-effects and small-study view of the two-by-two data set: REML with normal and
// Hartung-Knapp limits, the prediction interval, tau², the Mantel-Haenszel risk ratio, Egger's
// test, then trim-and-fill, the subgroups, leave-one-out and the cumulative fits, on the log odds
// ratios of the studies; and its funnel plot.
#include <algorithm>
#include <cstdio>

#include "report/estimate_line.h"
#include "report/funnel_plot.h"
#include "report/meta_report.h"
#include "report/result_rows.h"
#include "report/result_text.h"
#include "stats/study_effects.h"
#include "store/missing_values.h"

namespace report {
namespace {

// Why a study has no odds ratio.
std::string left_out_of(const stats::study_counts& c) {
    // Meant for a study already found to have no effect. It tests only for the absence of events
    // and gives the other reason in all remaining cases, so it would mislabel a study that has an
    // odds ratio.
    if (c.events_treated == 0 && c.events_control == 0) return "no events in either group";
    return "only events in both groups";
}

// The format must take exactly three strings. A line longer than 127 characters is cut, not
// overrun.
std::string padded(const char* format, const char* a, const char* b, const char* c) {
    char line[128];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

}  // namespace

meta_review meta_review_of(const store::meta_data& data) {
    meta_review r;
    // The missing marker is tested before the cast, and the clamp keeps the number within the
    // fixed arrays of counts and effects that the loop and the pooling go through.
    r.studies =
        store::is_missing(data.studies) ? 0 : std::clamp(static_cast<int>(data.studies), 0, store::meta_studies);
    store::meta_counts_of(data, r.counts);
    // Each step feeds the next: the counts give the effects, the effects the pooled result, and
    // both go into the extras. Changing the order would pool values not yet filled in.
    for (int i = 0; i < r.studies; ++i) r.effects[i] = stats::log_odds_ratio_effect(r.counts[i]);
    r.pooled = stats::pool_studies(r.studies, r.effects);
    r.risk_ratio = stats::mantel_haenszel_risk_ratio(r.studies, r.counts);
    r.extras = extras_of_counts(r.studies, r.counts, r.effects, subgroups_of(data.subgroup_names, r.studies));
    return r;
}

paged_lines meta_random_lines(const meta_analysis& in, const char* date_time) {
    const store::meta_data& data = *in.data;
    const meta_review& r = in.review;
    paged_lines v;
    char line[128];
    std::snprintf(line, sizeof line, "%75s", date_time);
    add_line(v, line);
    // Taken before the title is added, so the number of lines so far is the index the title is
    // about to get.
    v.title = static_cast<int>(v.lines.size());
    add_line(v, std::string(data.title) + " ");
    add_line(v, "");
    add_line(v, padded(" Outcome: %-10s   Treatment group: %-10s   Control group: %-10s", data.outcome_name,
                       data.treatment_name, data.control_name));
    // The first number counts the studies that entered the pooling, the second all of them: with 2
    // of 12 left out it reads "10 of the 12 studies".
    std::snprintf(line, sizeof line, " Odds ratios of %d of the %d studies; random effects by REML", r.pooled.pooled,
                  r.studies);
    add_line(v, line);
    add_line(v, "");
    add_heading(v, estimate_heading());
    for (const std::string& l : result_texts(random_effects_view_lines(r.pooled, r.risk_ratio)))
        add_line(v, l, with_previous(l));
    extras_view x;
    // The view points into the analysis rather than copying it, so the analysis must last until
    // extras_lines returns.
    x.extras = &r.extras;
    x.effects = r.effects;
    x.ratio = true;
    x.fixed_method = "Mantel-Haenszel";
    for (int i = 0; i < r.studies; ++i) {
        // Labels and reasons are filled together, one entry per study, so that both can be indexed
        // by study number. A study with an effect gets an empty reason to keep the positions
        // matched.
        x.labels.push_back(study_label(data.study_names[i], i));
        x.left_out.push_back(r.effects[i].present ? "" : left_out_of(r.counts[i]));
    }
    extras_lines(v, x);
    record_section("Meta-analysis: odds ratios, random effects (REML)");
    return v;
}

void meta_random_report(const report::sink& out, const meta_analysis& in) {
    report::heading(out, "Meta-analysis");
    for (const std::string& l : meta_random_lines(in, out.date_time).lines) report::format(out, "%s\n", l.c_str());
}

// The effects are handed over as a pointer into the analysis, which must outlive the input
// returned.
funnel_input meta_funnel_input(const meta_analysis& in) {
    funnel_input f;
    f.title = in.data->title;
    f.effect_name = "Odds ratio";
    f.ratio = true;
    f.studies = in.review.studies;
    f.effects = in.review.effects;
    f.fixed = in.review.pooled.fixed;
    // Studies added by trim-and-fill are passed on only when it was computed; otherwise `filled`
    // keeps its default.
    if (in.review.extras.trim_fill.status == stats::trim_fill_status::computed)
        f.filled = in.review.extras.trim_fill.filled;
    return f;
}

// Builds the whole input again for a single line. meta_funnel builds it once and reuses it for all
// its lines.
std::string meta_funnel_line(const meta_analysis& in, int k) { return funnel_line(meta_funnel_input(in), k); }

void meta_funnel(const report::sink& out, const meta_analysis& in) {
    report::heading(out, "Meta-analysis");
    funnel_input f = meta_funnel_input(in);
    for (int k = 0; k < funnel_lines; ++k) report::format(out, "%s\n", funnel_line(f, k).c_str());
}

}  // namespace report
