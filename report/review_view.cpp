// review_view: the study effects, pooled result and further analyses of a mean-difference or
// published-estimate data set, and the lines of its pooled, studies, forest and funnel views.
#include "report/review_view.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/glyphs.h"
#include "report/estimate_line.h"
#include "report/forest_plot.h"
#include "report/funnel_plot.h"
#include "report/line_text.h"
#include "report/result_rows.h"
#include "report/result_text.h"
#include "report/review_effects.h"
#include "store/missing_values.h"

namespace report {
namespace {

// Prepares a data set once as a review_view and makes all its views from that. The review_view_of
// overloads fill in names and effects, then analyse pools them and runs the further analyses. The
// line functions, the forest plot and the funnel input only read the view, and the report
// functions write their lines to a sink. Ratios stay as logs inside the view and are turned back
// by study_estimate and shown when displayed. The view points into the data set it was made from,
// which must outlive it.
constexpr char rule_char = static_cast<char>(glyph::box_horizontal);

// The name without its padding blanks.
std::string trimmed_name(const char* name) {
    std::string s(name);
    // A name of blanks alone becomes empty, which review_view_of relies on to choose a default
    // measure name.
    s.resize(s.find_last_not_of(' ') == std::string::npos ? 0 : s.find_last_not_of(' ') + 1);
    return s;
}

// The estimate of study i and its normal limits on the scale shown.
stats::pooled_estimate study_estimate(const review_view& v, int i) {
    const stats::study_effect& e = v.effects[i];
    if (!e.present) return {};
    // e.v is a variance, so its square root is the standard error. For a ratio with y = 0.693 and
    // v = 0.04, the error is 0.2 and the 95% limits are 0.301 and 1.085 in logs, shown as 2.00
    // with limits 1.35 and 2.96.
    stats::pooled_estimate s = stats::normal_estimate(e.y, std::sqrt(e.v));
    if (v.ratio) {
        s.value = std::exp(s.value);
        s.lower = std::exp(s.lower);
        s.upper = std::exp(s.upper);
    }
    return s;
}

stats::pooled_estimate shown(const review_view& v, stats::pooled_estimate e) {
    // An estimate that was not computed passes through unchanged, so callers can still test its
    // computed flag. Use this once on a pooled result: a second exp would give wrong ratios.
    if (v.ratio && e.computed) {
        e.value = std::exp(e.value);
        e.lower = std::exp(e.lower);
        e.upper = std::exp(e.upper);
    }
    return e;
}

std::string cut(std::string line) {
    line.resize(line.find_last_not_of(' ') == std::string::npos ? 0 : line.find_last_not_of(' ') + 1);
    return line;
}

// A line of the studies table: name from column 1, estimate to 23, limits to 35 and 49 with "to"
// between, the fixed and the REML weight to 60 and 69.
std::string study_row(const std::string& name, const stats::pooled_estimate& e, const char* fixed, const char* reml) {
    std::string line(80, ' ');
    // Exactly as many blanks are replaced as the name has characters, at most 10, so the line
    // stays 80 wide and the later columns do not shift.
    line.replace(1, name.size() > 10 ? 10 : name.size(), name.substr(0, 10));
    if (!e.computed) {
        // The words run from column 15 to 27, across the estimate and into the limits, which are
        // both left out here.
        line.replace(15, 13, "not estimable");
    } else {
        put_right(line, report::estimate_number(e.value), 23);
        put_right(line, report::estimate_number(e.lower), 35);
        line.replace(36, 4, " to ");
        put_right(line, report::estimate_number(e.upper), 49);
    }
    put_right(line, fixed, 60);
    put_right(line, reml, 69);
    return cut(line);
}

std::string percent(double w) {
    char text[16];
    // Weights are already percentages. Each is rounded by itself, so three equal studies show 33.3
    // each under a total of 100.0.
    std::snprintf(text, sizeof text, "%.1f", w);
    return text;
}

std::string rule_line() {
    std::string line(1, ' ');
    // Ends at column 69, the right edge of the REML weights in study_row.
    line.append(69, rule_char);
    return line;
}

std::string names_line(const review_view& v) {
    char line[96];
    // With names of up to 10 characters the line comes to 78 columns. The padding keeps the groups
    // in place; cut then drops what follows the last name.
    std::snprintf(line, sizeof line, " %s %-10s   Treatment group: %-10s   Control group: %-10s",
                  v.means ? "Outcome:" : "Measure:", v.head->outcome_name, v.head->treatment_name,
                  v.head->control_name);
    return cut(line);
}

std::string effect_line(const review_view& v) {
    if (v.means) return " " + v.effect_name;
    return " " + v.effect_name + (v.ratio ? ": ratios, pooled on the log scale" : ": differences, pooled as they are");
}

std::string count_line(const review_view& v) {
    char line[96];
    if (v.means)
        std::snprintf(line, sizeof line, " Number of studies: %d      Patients: %ld treated, %ld controls", v.studies,
                      v.treated, v.controls);
    else std::snprintf(line, sizeof line, " Number of studies: %d", v.studies);
    return line;
}

report::forest_row forest_row_of(report::forest_row_kind kind, const std::string& name, const stats::pooled_estimate& e,
                                 bool weighted, double weight) {
    return report::forest_row{kind, name, e.computed, e.value, e.lower, e.upper, weighted, weight};
}

// Why a study has no effect.
const char* left_out_of(const review_view& v) {
    return v.means ? "a group of fewer than 2 or an SD of 0" : "limits of no width or out of order";
}

// Call this after v.studies and v.effects are set, since both analyses read them. Subgroup numbers
// are made for the same study count, so one index serves effects, weights and subgroups.
void analyse(review_view& v, const store::review_head& head) {
    v.pooled = stats::pool_studies(v.studies, v.effects);
    v.extras = extras_of_effects(v.studies, v.effects, subgroups_of(head.subgroup_names, v.studies));
}

}  // namespace

review_view review_view_of(const store::mec_data& data) {
    review_view v;
    v.title = data.title;
    v.head = &data.head;
    v.means = true;
    v.effect_name = data.head.kind == 1 ? "Standardized mean difference (Hedges' g)" : "Mean difference";
    v.studies = report::mec_effects(data, v.effects);
    for (int i = 0; i < v.studies; ++i) {
        // Each group's count is added unless it is missing, whatever else the record lacks: a
        // study without an SD has no effect but its patients still count in the total.
        if (!store::is_missing(data.study[i].patients_treated)) v.treated += data.study[i].patients_treated;
        if (!store::is_missing(data.study[i].patients_control)) v.controls += data.study[i].patients_control;
    }
    analyse(v, data.head);
    return v;
}

review_view review_view_of(const store::meg_data& data) {
    review_view v;
    v.title = data.title;
    v.head = &data.head;
    v.ratio = data.head.kind == 1;
    v.effect_name = trimmed_name(data.head.outcome_name);
    // The name also goes into the section of the report's data, so a blank measure gets a general
    // word instead.
    if (v.effect_name.empty()) v.effect_name = v.ratio ? "Ratio" : "Difference";
    v.studies = report::meg_effects(data, v.effects);
    analyse(v, data.head);
    return v;
}

int review_pages(const review_view& v) {
    // Division rounded up, with one page even for no studies: 15 studies give 1, 16 give 30 / 15 =
    // 2 and 31 give 45 / 15 = 3.
    return v.studies <= review_page_studies ? 1 : (v.studies + review_page_studies - 1) / review_page_studies;
}

paged_lines review_pooled_paged(const review_view& v, const char* date_time) {
    char date[96];
    std::snprintf(date, sizeof date, "%75s", date_time);
    paged_lines p;
    add_line(p, date);
    p.title = 1;
    for (const std::string& l : {cut(v.title), effect_line(v), names_line(v), count_line(v), std::string()})
        add_line(p, l);
    add_heading(p, report::estimate_heading());
    for (const std::string& l : report::result_texts(report::pooled_view_lines(v.pooled, v.ratio)))
        add_line(p, l, with_previous(l));
    extras_view x;
    x.extras = &v.extras;
    x.effects = v.effects;
    x.ratio = v.ratio;
    for (int i = 0; i < v.studies; ++i) {
        // Both lists get an entry for every study, left out or not, so that they are indexed like
        // v.effects. They must be filled before extras_lines is called.
        x.labels.push_back(study_label(v.head->study_names[i], i));
        x.left_out.push_back(v.effects[i].present ? "" : left_out_of(v));
    }
    extras_lines(p, x);
    // Has to follow the making of the lines: it names the rows recorded so far that have no
    // section. Called earlier, it would leave this analysis's rows to be named by a later section,
    // or by none.
    record_section("Meta-analysis: " + v.effect_name);
    return p;
}

std::vector<std::string> review_pooled_lines(const review_view& v, const char* date_time) {
    // Goes through the paged version, so with a capture live each call records the estimates
    // again.
    return review_pooled_paged(v, date_time).lines;
}

std::vector<std::string> review_study_lines(const review_view& v, int first, int count) {
    std::string heading(80, ' ');
    heading.replace(1, 5, "Study");
    put_right(heading, "Estimate", 23);
    heading.replace(27, 21, "95% confidence limits");
    put_right(heading, "Fixed %", 60);
    put_right(heading, "REML %", 69);
    std::vector<std::string> lines = {cut(v.title), cut(heading), rule_line()};
    // first counts from 0, and the second test ends a short last page: with 20 studies, first 15
    // and count 15 give studies 15 to 19.
    for (int i = first; i < first + count && i < v.studies; ++i) {
        const char* name = v.head->study_names[i];
        // A model that was not estimated (one study) gives no weights.
        std::string fixed = v.pooled.fixed.computed ? percent(v.pooled.weight_fixed[i]) : "";
        std::string reml = v.pooled.reml.computed ? percent(v.pooled.weight_reml[i]) : "";
        lines.push_back(study_row(name, study_estimate(v, i), fixed.c_str(), reml.c_str()));
    }
    lines.push_back(rule_line());
    // The pooled rows close every page, whichever studies it holds. Each model's 100.0 stands
    // under its own weight column, and only when that model was computed.
    lines.push_back(study_row("Fixed", shown(v, v.pooled.fixed), v.pooled.fixed.computed ? "100.0" : "", ""));
    lines.push_back(study_row("REML", shown(v, v.pooled.reml), "", v.pooled.reml.computed ? "100.0" : ""));
    return lines;
}

forest_plot review_forest_plot(const review_view& v) {
    bool weighted = v.pooled.reml.computed;
    // Within this method study_row means this lambda, which hides the function of the same name
    // that lays out the studies table.
    auto study_row = [&](int i) {
        forest_row row = forest_row_of(forest_row_kind::study, v.head->study_names[i], study_estimate(v, i), weighted,
                                       v.pooled.weight_reml[i]);
        // Ties the row to its study by index; subgroup, subtotal and pooled rows are not given
        // one.
        row.study = i;
        return row;
    };
    forest_plot p;
    p.title = v.title;
    p.heading = v.means ? (v.head->kind == 1 ? "Study       SMD (95% CI)" : "Study       MD (95% CI)")
                        : (v.ratio ? "Study       Ratio (95% CI)" : "Study       Diff. (95% CI)");
    const meta_extras& x = v.extras;
    if (x.by_subgroup) {
        for (const stats::subgroup_result& g : x.analysis.subgroups) {
            p.rows.push_back({forest_row_kind::subgroup, x.subgroups.names[static_cast<std::size_t>(g.subgroup)]});
            // Adds up the weights from the pooling of all studies, not from the subgroup's own
            // fit: members with 20.5 and 14.5 give a subtotal of 35.0, a share of the same 100 as
            // the pooled row.
            double sum = 0;
            for (int i = 0; i < v.studies; ++i)
                if (x.subgroups.number[static_cast<std::size_t>(i)] == g.subgroup) {
                    p.rows.push_back(study_row(i));
                    sum += v.pooled.weight_reml[i];
                }
            // A subgroup without a computed random-effects fit still gets its subtotal row, with
            // the weight but marked as having no estimate.
            stats::pooled_estimate e = g.random.computed ? g.random.estimate : stats::pooled_estimate{};
            p.rows.push_back(forest_row_of(forest_row_kind::subtotal, "Subtotal", shown(v, e), weighted, sum));
        }
        if (x.subgroups.without > 0) p.rows.push_back({forest_row_kind::subgroup, "In no subgroup"});
        // A negative subgroup number marks a study in no subgroup. These come after the subgroups,
        // so they are still on the plot and not in any subtotal.
        for (int i = 0; i < v.studies; ++i)
            if (x.subgroups.number[static_cast<std::size_t>(i)] < 0) p.rows.push_back(study_row(i));
    } else {
        for (int i = 0; i < v.studies; ++i) p.rows.push_back(study_row(i));
    }
    p.rows.push_back(forest_row_of(forest_row_kind::pooled, "REML", shown(v, v.pooled.reml), weighted, 100));
    // The scale is worked out from the rows, so all of them, the pooled one included, must be in
    // place first.
    p.scale = forest_scale_of(v.ratio, p.rows);
    p.favours_treatment = favours(v.head->treatment_name, "treatment");
    p.favours_control = favours(v.head->control_name, "control");
    return p;
}

funnel_input review_funnel_input(const review_view& v) {
    report::funnel_input in;
    in.title = v.title;
    in.effect_name = v.effect_name.c_str();
    in.ratio = v.ratio;
    in.studies = v.studies;
    in.effects = v.effects;
    // Unlike in the forest plot, the effects and the fixed estimate are handed over as pooled, in
    // logs for ratios; in.ratio tells the plot so.
    in.fixed = v.pooled.fixed;
    // The added studies are passed on only from a computed trim-and-fill; otherwise in.filled
    // keeps its default.
    if (v.extras.trim_fill.status == stats::trim_fill_status::computed) in.filled = v.extras.trim_fill.filled;
    return in;
}

std::string review_funnel_line(const review_view& v, int k) { return report::funnel_line(review_funnel_input(v), k); }

void review_pooled_report(const report::sink& out, const review_view& v) {
    report::heading(out, "Meta-analysis");
    // The line is an argument of "%s", not the format itself, so a percent sign in a title or name
    // is printed as it is.
    for (const std::string& l : review_pooled_lines(v, out.date_time)) report::format(out, "%s\n", l.c_str());
}

void review_study_report(const report::sink& out, const review_view& v) {
    report::heading(out, "Meta-analysis");
    // Asks for all studies at once, so print gets a single table with one heading and one pair of
    // pooled rows, not the screen's pages.
    for (const std::string& l : review_study_lines(v, 0, v.studies)) report::format(out, "%s\n", l.c_str());
}

void review_forest_report(const report::sink& out, const review_view& v) {
    report::heading(out, "Meta-analysis");
    for (const std::string& l : forest_plot_lines(review_forest_plot(v))) report::format(out, "%s\n", l.c_str());
}

void review_funnel_report(const report::sink& out, const review_view& v) {
    report::heading(out, "Meta-analysis");
    // Made once for all the lines, where review_funnel_line makes it anew for each call.
    funnel_input in = review_funnel_input(v);
    for (int k = 0; k < report::funnel_lines; ++k) report::format(out, "%s\n", funnel_line(in, k).c_str());
}

namespace {

void review_reports(const sink& out, const review_view& v) {
    review_pooled_report(out, v);
    review_study_report(out, v);
    review_forest_report(out, v);
    review_funnel_report(out, v);
}

}  // namespace

// The view is a temporary that lives until review_reports returns, so all four reports share one
// pooling.
void mec_reports(const sink& out, const store::mec_data& data) { review_reports(out, review_view_of(data)); }

void meg_reports(const sink& out, const store::meg_data& data) { review_reports(out, review_view_of(data)); }

}  // namespace report
