// The survival views: the rows handed to analyze_survival (groups in the order of their first
// rows), the Kaplan-Meier tables, the estimate lines and the step plot of the curves.
#include "report/sur_report.h"

#include <cmath>

#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/line_text.h"
#include "report/named_label.h"
#include "report/result_rows.h"
#include "report/step_plot.h"
#include "store/missing_values.h"

namespace report {
namespace {

// The blank canvas of a table line: the callers place each piece at its column with put_left and
// put_right and pass the result through finished.
std::string blank_line() { return std::string(line_width, ' '); }
std::string finished(std::string line) {
    // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
    // becomes empty. The cut to line_width afterwards is for a line that grew past the canvas.
    line.resize(line.find_last_not_of(' ') + 1);
    return line.substr(0, line_width);
}

std::string number(int n) { return std::to_string(n); }

// Blank stored names are judged after stored_text, so a caller never prints an empty place where a
// name belongs.
std::string name_or(const char* stored, const char* otherwise) {
    std::string name = stored_text(stored);
    return name.empty() ? otherwise : name;
}

// Names the three variables under the title; a variable without a name shows as "-". The same text
// serves as the head of two views and as the section name that sur_estimate_lines records.
std::string what_line(const sur_analysis& a) {
    const store::sur_data& s = *a.set;
    std::string line = " Time " + name_or(s.time_name, "-") + ", event " + name_or(s.event_name, "-") +
                       " (1 = event, 0 = censored), groups " + name_or(s.group_name, "-");
    return note_line(line);
}

// Why data that cannot be analysed are not, in the words of the entry screen's check.
std::string fault_line(const store::data_check& check) {
    // check.study counts rows from 0 and the reader counts from 1, so 4 reads as "row 5: ". The
    // text is built for every outcome, but only the incomplete row and the sixth group quote it.
    std::string row = "row " + number(check.study + 1) + ": ";
    switch (check.outcome) {
    case store::check_outcome::row_incomplete:
        return " These data cannot be analysed: " + row + "a time, an event and a group are needed.";
    case store::check_outcome::negative_time: return " These data cannot be analysed: a time is below 0.";
    case store::check_outcome::too_many_groups:
        return " These data cannot be analysed: " + row + "a sixth group; at most 5 can be compared.";
    // Whatever outcome has no case of its own ends here, so this function is meant for a check
    // that is not complete; the views test complete() before they come this way.
    default: return " These data cannot be analysed: there are no rows.";
    }
}

// Keeps the head that the view already has and replaces its body by a blank line and the reason.
// The views return this at once, before they read any statistics, which sur_analyse leaves at
// their defaults for such data.
view_lines with_fault(view_lines view, const sur_analysis& a) {
    view.body = {"", fault_line(a.check)};
    return view;
}

// Columns (0-based) of the groups table and of the Kaplan-Meier tables.
constexpr int n_end = 16, group_events_end = 24, group_censored_end = 34;
// The Kaplan-Meier columns. The heading and the rows of km_table use the same constants, so moving
// one here moves both together.
constexpr int time_end = 10, at_risk_end = 19, events_end = 27, censored_end = 37, survival_end = 47, se_end = 57,
              km_lower_end = 67, km_upper_end = 77;

// A table of the Kaplan-Meier view: the lines above its rows, its rows, and the lines that head
// the rows again on a later page of the screen.
struct table_block {
    // The blank line that separates a table from the one above belongs to heading; continued has
    // none, since it opens a page. Only sur_table_pages uses continued.
    std::vector<std::string> heading, rows, continued;
};

// One row per group, with its counts and its median survival. The median and its limits stand at
// the column constants shared with the estimate lines, not at constants of this file.
table_block groups_table(const sur_analysis& a) {
    table_block t;
    std::string heading = blank_line();
    put_left(heading, "Group", 1);
    put_right(heading, "n", n_end);
    put_right(heading, "Events", group_events_end);
    put_right(heading, "Censored", group_censored_end);
    put_right(heading, "Median", estimate_end);
    put_left(heading, "95% confidence limits", p_column + 1);
    t.heading = {"", " Kaplan-Meier survival", finished(heading)};
    t.continued = {" Kaplan-Meier survival, continued", finished(heading)};
    for (int g = 0; g < a.groups; ++g) {
        const stats::survival_group& s = a.result.group[g];
        std::string line = blank_line();
        put_left(line, a.names[g], 1);
        put_right(line, number(s.km.n), n_end);
        put_right(line, number(s.km.events), group_events_end);
        put_right(line, number(s.km.censored), group_censored_end);
        put_right(line, estimate_number(s.median.estimate), estimate_end);
        put_right(line, estimate_number(s.median.lower), lower_end);
        put_left(line, " to ", to_column);
        put_right(line, estimate_number(s.median.upper), upper_end);
        t.rows.push_back(finished(line));
    }
    return t;
}

// One row per entry of the group's km.table. A group whose table is empty gets a sentence as its
// single row, so every block has something under its heading, and the paging needs no special case
// for it.
table_block km_table(const sur_analysis& a, int g) {
    const stats::kaplan_meier& km = a.result.group[g].km;
    table_block t;
    std::string title = " Kaplan-Meier table, " + a.names[g];
    if (km.table.empty()) {
        t.heading = {"", title};
        t.rows = {" No events: the survival stays at 1."};
        t.continued = {title};
        return t;
    }
    // The column heading takes two lines: this one carries the caption of the limits, ending where
    // the "Upper" column ends, and the next names the columns. Both are repeated when the table
    // continues.
    std::string limits = blank_line();
    put_right(limits, "95% confidence limits", km_upper_end);
    std::string heading = blank_line();
    put_right(heading, "Time", time_end);
    put_right(heading, "At risk", at_risk_end);
    put_right(heading, "Events", events_end);
    put_right(heading, "Censored", censored_end);
    put_right(heading, "Survival", survival_end);
    put_right(heading, "SE", se_end);
    put_right(heading, "Lower", km_lower_end);
    put_right(heading, "Upper", km_upper_end);
    t.heading = {"", title, finished(limits), finished(heading)};
    t.continued = {title + ", continued", finished(limits), finished(heading)};
    for (const stats::km_row& r : km.table) {
        std::string line = blank_line();
        put_right(line, store::sur_time_text(r.time), time_end);
        put_right(line, number(r.at_risk), at_risk_end);
        put_right(line, number(r.events), events_end);
        put_right(line, number(r.censored), censored_end);
        put_right(line, estimate_number(r.survival), survival_end);
        put_right(line, estimate_number(r.se), se_end);
        put_right(line, estimate_number(r.lower), km_lower_end);
        put_right(line, estimate_number(r.upper), km_upper_end);
        t.rows.push_back(finished(line));
    }
    return t;
}

// Both the whole view and its pages are built from this list, which keeps their tables and their
// order the same: the groups table first, then one Kaplan-Meier table per group.
std::vector<table_block> table_blocks(const sur_analysis& a) {
    std::vector<table_block> blocks = {groups_table(a)};
    for (int g = 0; g < a.groups; ++g) blocks.push_back(km_table(a, g));
    return blocks;
}

// The note that says why a group's hazard ratio (Cox) has no finite value, or "".
std::string cox_note(const sur_analysis& a, int g) {
    // Group 0 is the reference of every Cox ratio, so g is expected to be 1 or more. Zero means
    // that only the reference had events, infinite that only group g had them.
    const std::string& name = a.names[g];
    const std::string& reference = a.names[0];
    switch (a.result.cox.group[g].status) {
    case stats::hazard_ratio_status::zero:
        return " " + name + " has no events where " + reference + " has: HR (Cox) 0, no limits.";
    case stats::hazard_ratio_status::infinite:
        return " " + reference + " has no events where " + name + " has: HR (Cox) infinity, no limits.";
    case stats::hazard_ratio_status::not_estimable:
        return " No events compare " + name + " with " + reference + ": HR (Cox) -.";
    default: return "";
    }
}

// Adds the notes below the estimates: first those about single groups, then, with two or more
// groups, those about the Cox model.
void warnings(const sur_analysis& a, std::vector<std::string>& body) {
    for (int g = 0; g < a.groups; ++g) {
        int events = a.result.group[g].km.events;
        // Zero events is tested before few_events, so a group gets one note at most. The count
        // picks the wording: "Only 1 event in A", "Only 3 events in A".
        if (events == 0) body.push_back(note_line(" No events in " + a.names[g] + ": its survival stays at 1."));
        else if (a.result.group[g].few_events)
            body.push_back(note_line(" Only " + number(events) + (events == 1 ? " event" : " events") + " in " +
                                     a.names[g] + ": its estimates are imprecise."));
    }
    // What follows concerns comparisons, and a single group has none.
    if (a.groups < 2) return;
    const stats::cox_result& cox = a.result.cox;
    // converged is looked at only when the model was computed; a model that was not fitted is not
    // reported as one that failed to converge.
    if (cox.computed && !cox.converged)
        body.push_back(note_line(" The Cox model did not converge in " + number(stats::cox_step_limit) +
                                 " steps: its hazard ratios are -."));
    for (int g = 1; g < a.groups; ++g) {
        std::string note = cox_note(a, g);
        if (!note.empty()) body.push_back(note_line(note));
    }
}

}  // namespace

// Fills out afresh, whatever it held before. It keeps a pointer to set, not a copy, so set must
// outlive out: the views still read the title and the variable names through it.
void sur_analyse(const store::sur_data& set, sur_analysis& out) {
    out = sur_analysis{};
    out.set = &set;
    out.check = store::sur_check(set);
    // Data that fail the check keep groups at 0 and an empty result. Each view must therefore test
    // check before it uses either.
    if (!out.check.complete()) return;
    // The groups are numbered here once; names[g], the group number in each row and
    // result.group[g] all go by this numbering.
    store::sur_groups groups = store::sur_groups_of(set);
    out.groups = groups.count;
    for (int g = 0; g < groups.count; ++g) out.names[g] = stored_text(groups.names[g]);
    std::vector<stats::survival_row> rows;
    for (int r = 0; r < store::sur_row_limit; ++r) {
        // Empty rows may lie between filled ones. They are left out, so a position in rows is not
        // the row number of the entry screen.
        if (store::sur_row_empty(set, r)) continue;
        rows.push_back({set.time[r], set.event[r], store::sur_group_index(groups, set.group[r])});
    }
    std::vector<double> times;
    // Missing reporting times are dropped and the others move up: with 12, missing and 36 stored,
    // the analysis receives 12 and 36.
    for (double t : set.times)
        if (!store::is_missing(t)) times.push_back(t);
    out.result = stats::analyze_survival(rows, out.groups, times);
}

// The whole view for printing: the blocks one after another, without page limits. The continued
// headings are not used here.
view_lines sur_table_lines(const sur_analysis& a) {
    view_lines view;
    view.head = {note_line(stored_text(a.set->title)), what_line(a)};
    if (!a.check.complete()) return with_fault(view, a);
    for (const table_block& t : table_blocks(a)) {
        view.body.insert(view.body.end(), t.heading.begin(), t.heading.end());
        view.body.insert(view.body.end(), t.rows.begin(), t.rows.end());
    }
    return view;
}

std::vector<std::vector<std::string>> sur_table_pages(const sur_analysis& a, int room) {
    // The reason why the data cannot be analysed forms a single page, the same body as in the
    // printed view.
    if (!a.check.complete()) return {sur_table_lines(a).body};
    // One empty page exists from the start, so pages.back() is valid throughout. The lambda asks
    // for pages.back() at each call and so writes to a page just added.
    std::vector<std::vector<std::string>> pages(1);
    auto line = [&](const std::string& text) { pages.back().push_back(text); };
    for (const table_block& t : table_blocks(a)) {
        // A table starts on a new page unless its heading and a first row fit on this one; a later
        // page begins with no blank line.
        std::size_t need = t.heading.size() + (t.rows.empty() ? 0 : 1);
        // With room 10 and 7 lines on the page, a Kaplan-Meier table needs 4 heading lines and a
        // row: 7 + 5 is over 10, so it moves. The test for an empty page prevents a blank page
        // before a table.
        if (!pages.back().empty() && pages.back().size() + need > static_cast<std::size_t>(room)) pages.emplace_back();
        for (const std::string& h : t.heading)
            if (!(pages.size() > 1 && pages.back().empty() && h.empty())) line(h);
        for (const std::string& row : t.rows) {
            // The test comes before the row is written, so a page is opened only when a row is
            // there to follow its headings. With room 20, a long Kaplan-Meier table that starts a
            // later page puts 3 heading lines and 17 rows there, and the same again on the next.
            if (pages.back().size() >= static_cast<std::size_t>(room)) {
                pages.emplace_back();
                for (const std::string& h : t.continued) line(h);
            }
            line(row);
        }
    }
    return pages;
}

// The order of the body is fixed: medians, survival at each reporting time, log-rank test, hazard
// ratios, warnings. Lines that compare groups need at least two.
view_lines sur_estimate_lines(const sur_analysis& a) {
    view_lines view;
    view.head = {note_line(stored_text(a.set->title)), what_line(a), estimate_heading()};
    if (!a.check.complete()) return with_fault(view, a);
    std::vector<std::string>& body = view.body;
    const stats::survival_analysis& r = a.result;
    for (int g = 0; g < a.groups; ++g)
        body.push_back(estimate_line(named_label("Median survival, {}", {a.names[g]}), r.group[g].median));
    for (int k = 0; k < r.times; ++k) {
        // The label takes the time from group 0, which relies on every group being evaluated at
        // the same times in the same order. The "{}" at the end stays in the pattern until
        // named_label puts the group's name there.
        std::string pattern = "Survival at t = " + store::sur_time_text(r.group[0].at[k].time) + ", {}";
        for (int g = 0; g < a.groups; ++g) {
            const stats::survival_at& s = r.group[g].at[k];
            body.push_back(estimate_line(named_label(pattern, {a.names[g]}), {s.survival, s.lower, s.upper}));
        }
    }
    if (a.groups >= 2) {
        const stats::log_rank_result& lr = r.log_rank;
        // Without a computed test the label shows "-" and the line is given missing values for the
        // whole test result, so the line is still present in the view.
        std::string label = lr.computed ? " Log-rank chi-square = " + statistic_number(lr.test.statistic, 3) + " on " +
                                              df_number(lr.test.df) + " df"
                                        : std::string(" Log-rank chi-square: -");
        body.push_back(test_line(label, lr.computed
                                            ? lr.test
                                            : stats::test_result{stats::survival_missing, stats::survival_missing,
                                                                 stats::survival_missing}));
        // Starts at 1 because group 0 is the reference: groups A, B and C give "B vs A" and "C vs
        // A".
        for (int g = 1; g < a.groups; ++g)
            body.push_back(estimate_line(named_label("HR (Cox), {} vs {}", {a.names[g], a.names[0]}),
                                         a.result.cox.group[g].hazard_ratio));
        // The log-rank result holds one such ratio, that of the second group to the first, so it
        // is shown with exactly two groups.
        if (a.groups == 2)
            body.push_back(
                estimate_line(named_label("HR (O/E), {} vs {}", {a.names[1], a.names[0]}), lr.peto_hazard_ratio));
    }
    warnings(a, body);
    record_section(std::string(sur_analysis_name) + ":" + what_line(a));  // for report --csv
    return view;
}

// Turns each group's estimate into a curve for step_plot: the points of km.curve become the
// corners of the steps, and the censoring marks become ticks at the height of the curve at that
// time.
view_lines sur_plot_lines(const sur_analysis& a) {
    view_lines view;
    view.head = {note_line(stored_text(a.set->title))};
    if (!a.check.complete()) return with_fault(view, a);
    std::vector<step_curve> curves;
    for (int g = 0; g < a.groups; ++g) {
        const stats::kaplan_meier& km = a.result.group[g].km;
        step_curve curve{a.names[g], {}, {}};
        for (const stats::curve_point& p : km.curve) curve.corners.push_back({p.time, p.survival});
        for (const stats::censor_mark& m : km.marks) curve.ticks.push_back({m.time, m.survival});
        curves.push_back(curve);
    }
    view.body = step_plot(curves);
    return view;
}

void sur_view_report(const sink& out, const view_lines& view) { view_report(out, sur_analysis_name, view); }

// The data are analysed once and the three views share the result, so they cannot disagree. Data
// that fail the check still pass through all three, each giving the reason below its own head.
void sur_reports(const sink& out, const store::sur_data& set) {
    sur_analysis a;
    sur_analyse(set, a);
    sur_view_report(out, sur_table_lines(a));
    sur_view_report(out, sur_estimate_lines(a));
    sur_view_report(out, sur_plot_lines(a));
}

}  // namespace report
