// The ROC views: the estimate lines of each test and of the comparison, the cut-off tables and the
// plot, from the patients of the data set in row order.
#include "report/roc_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "report/curve_plot.h"
#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/line_text.h"
#include "report/named_label.h"
#include "report/result_rows.h"
#include "store/missing_values.h"

namespace report {
namespace {

// Works out the ROC results of a data set once and writes them as text in three kinds of view.
// roc_analyse fills a roc_analysis with parallel vectors of status and values, and the views then
// read that object without changing it. It keeps a pointer to the data set, from which title and
// names are read later, so the data set has to outlive it. The estimate view builds its lines
// first, which also records their numbers, then names the section and prints. A result without
// cases or controls gets a sentence in place of its numbers.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// Columns (0-based) where the cut-off table's columns end.
constexpr int cutoff_end = 21, sensitivity_end = 35, specificity_end = 49, lr_positive_end = 63, lr_negative_end = 77;

// On an all-blank line find_last_not_of returns npos, and npos + 1 wraps to 0, so the result is an
// empty string.
std::string trimmed(std::string line) {
    line.resize(line.find_last_not_of(' ') + 1);
    return line;
}

// An observed value as it was entered: the shortest fixed text that reads back the same, when it fits
// the estimate's columns; else four significant digits.
std::string value_text(double v) {
    char text[32];
    // Fixed format writes out all the digits, so a value such as 1e40 does not fit in 32
    // characters; to_chars then reports a fault and s stays empty.
    auto [end, fault] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    std::string s = fault == std::errc{} ? std::string(text, end) : std::string();
    // The length decides: 0.125 is shown as entered, while 12345678.25 has 11 characters and goes
    // to estimate_number.
    return !s.empty() && s.size() <= 10 ? s : estimate_number(v);
}

// A label and an observed value without limits, as estimate_line lays them out (and records).
std::string value_line(const std::string& label, double v) {
    // The record gets v itself, not the shortened text, and NaN for the two limits that a cut-off
    // does not have.
    record_estimate(label, {v, none, none});
    std::string value = value_text(v);
    std::string line(line_width, ' ');
    line.replace(label_column, std::min<std::size_t>(label.size(), label_width), label.substr(0, label_width));
    put_right(line, value, estimate_end);
    return trimmed(line);
}

bool lower_positive(const roc_analysis& in, int test) {
    return in.directions[test] == stats::roc_direction::lower_positive;
}

// The reason a result has no limits: one case or one control has no DeLong variance.
std::string single_reason(stats::roc_status status, int cases) {
    // Other statuses give an empty reason, on which with_reason leaves the label alone. With one
    // case and one control at once, the case is named.
    if (status != stats::roc_status::single_case_or_control) return "";
    return cases == 1 ? "one case" : "one control";
}

std::string with_reason(const std::string& label, const std::string& reason) {
    return reason.empty() ? label : label_with_reason(label, reason);
}

// Why nothing was computed: no case or no control with a value.
bool nothing_computed(stats::roc_status status) {
    return status == stats::roc_status::no_cases || status == stats::roc_status::no_controls;
}

// Call it only when nothing_computed is true: every status but no_cases falls through to the
// second text.
std::string nobody_text(stats::roc_status status) {
    return status == stats::roc_status::no_cases ? "no patient with the condition" : "no patient without the condition";
}

void test_lines(const roc_analysis& in, int test, estimate_text& lines) {
    const stats::roc_result& r = in.results[test];
    std::string name = roc_test_name(in, test);
    // The area and cut-off are not read for such a status; the single note stands in for the four
    // lines below.
    if (nothing_computed(r.status)) {
        lines.push_back(
            note_line(indented(name + ": " + nobody_text(r.status) + " has a value, so there is no curve.")));
        return;
    }
    std::string reason = single_reason(r.status, r.cases);
    lines.push_back(estimate_line(with_reason(named_label("AUC, {} (DeLong)", {name}), reason), r.auc));
    lines.push_back(value_line(named_label("Youden cut-off, {}", {name}), r.youden.cutoff));
    lines.push_back(estimate_line(named_label("Sensitivity at cut-off, {}", {name}), r.sensitivity));
    lines.push_back(estimate_line(named_label("Specificity at cut-off, {}", {name}), r.specificity));
}

void comparison_lines(const roc_analysis& in, estimate_text& lines) {
    const stats::roc_comparison& c = in.comparison;
    // Test B comes first, so the labels read B - A and B vs A. The sign of c.difference has to
    // follow the same order.
    std::vector<std::string> names = {roc_test_name(in, 1), roc_test_name(in, 0)};
    if (nothing_computed(c.status)) {
        lines.push_back(note_line(" With values of both tests there is " + nobody_text(c.status) + ": no comparison."));
        return;
    }
    std::string reason = single_reason(c.status, c.cases);
    lines.push_back(estimate_line(with_reason(named_label("Difference in AUC, {} - {}", names), reason), c.difference));
    std::string z = statistic_number(c.test.statistic, 3);
    lines.push_back(test_line(indented(named_label("DeLong test, {} vs {}, z = " + z, names)), c.test));
    // The comparison needs both values of a patient, so it can rest on fewer patients than test A
    // alone. With 50 patients in test A's result and 47 in the comparison the note appears; with
    // 50 in both it does not.
    if (c.cases + c.controls < in.results[0].cases + in.results[0].controls)
        lines.push_back(note_line(" The difference and the test: the " + std::to_string(c.cases + c.controls) +
                                  " patients with values of both tests."));
}

// The warning of groups too small for the normal limits, over every result shown.
void small_group_line(const roc_analysis& in, estimate_text& lines) {
    // The flags gather over the tests and the comparison, so few cases in one result and few
    // controls in another give "with or without".
    bool few_cases = false, few_controls = false;
    auto look = [&](int cases, int controls, stats::roc_status status) {
        // A result with no numbers has no limits to warn about, though its zero count could
        // otherwise set a flag.
        if (nothing_computed(status)) return;
        few_cases = few_cases || cases < stats::roc_small_group;
        few_controls = few_controls || controls < stats::roc_small_group;
    };
    for (int t = 0; t < in.tests; ++t) look(in.results[t].cases, in.results[t].controls, in.results[t].status);
    // Looked at separately because leaving out patients with one value missing can make the
    // comparison's groups small when the tests' own groups are not.
    if (in.tests == 2) look(in.comparison.cases, in.comparison.controls, in.comparison.status);
    if (!few_cases && !few_controls) return;
    std::string who = few_cases && few_controls ? "with or without" : few_cases ? "with" : "without";
    lines.push_back(note_line(" Fewer than " + std::to_string(stats::roc_small_group) + " patients " + who +
                              " the condition: the limits are rough."));
}

std::string compared_line(const roc_analysis& in) {
    std::string status = stored_text(in.set->status_name);
    // Counted over the used rows, whether or not a test value is present, so these totals can
    // exceed the counts in the tests table. A status stored as -1 is in neither.
    int cases = static_cast<int>(std::count(in.status.begin(), in.status.end(), 1));
    int controls = static_cast<int>(std::count(in.status.begin(), in.status.end(), 0));
    return " Status" + (status.empty() ? std::string() : " " + status) + ": " + std::to_string(cases) +
           " patients with the condition (1), " + std::to_string(controls) + " without (0)";
}

void tests_table(const sink& out, const roc_analysis& in) {
    page_line(out, " Test        Positive when         With   Without");
    for (int t = 0; t < in.tests; ++t) {
        char row[96];
        std::snprintf(row, sizeof row, " %-10s  %-16s %8d  %8d", roc_test_name(in, t).c_str(),
                      lower_positive(in, t) ? "lower values" : "higher values", in.results[t].cases,
                      in.results[t].controls);
        page_line(out, row);
    }
}

// The file heading, the date and the title when printed; nothing on the screen.
void printed_head(const sink& out, const roc_analysis& in) {
    heading(out, roc_analysis_name);
    if (!out.printing) return;
    date_line(out);
    page_line(out, note_line(stored_text(in.set->title)));
}

}  // namespace

void roc_analyse(const store::roc_data& set, roc_analysis& in) {
    in.set = &set;
    // Any stored count but 2 is taken as 1, so the loops over tests stay within the arrays.
    in.tests = set.tests == 2 ? 2 : 1;
    // Emptied first so that an analysis object can be filled again. The comparison is not reset;
    // the views look at it only when tests is 2.
    in.status.clear();
    for (std::vector<double>& v : in.values) v.clear();
    for (int r = 0; r < store::roc_patients_most; ++r) {
        // Because empty rows are skipped, an index into status or values counts used patients and
        // is not the row number.
        if (!store::roc_row_used(set, r)) continue;
        // A status that is not 0 or 1 leaves the patient out of every analysis.
        double status = set.cells[store::roc_cell_at(0, r)];
        in.status.push_back(status == 1 ? 1 : status == 0 ? 0 : -1);
        for (int t = 0; t < in.tests; ++t) {
            double v = set.cells[store::roc_cell_at(1 + t, r)];
            // The stored mark for a missing value becomes NaN instead of being skipped, because
            // status and values[t] must keep one entry per patient: entry k is the same patient in
            // both.
            in.values[t].push_back(store::is_missing(v) ? none : v);
        }
    }
    for (int t = 0; t < in.tests; ++t) {
        in.directions[t] = store::roc_lower_positive(set, t) ? stats::roc_direction::lower_positive
                                                             : stats::roc_direction::higher_positive;
        in.results[t] = stats::roc_of(in.status, in.values[t], in.directions[t]);
    }
    if (in.tests == 2)
        in.comparison =
            stats::compare_roc_tests(in.status, in.values[0], in.directions[0], in.values[1], in.directions[1]);
}

std::string roc_test_name(const roc_analysis& in, int test) {
    std::string name = stored_text(in.set->test_names[test]);
    return name.empty() ? std::string("test ") + static_cast<char>('A' + test) : name;
}

void roc_estimates(const sink& out, const roc_analysis& in) {
    heading(out, roc_analysis_name);
    if (out.printing) date_line(out);
    page_line(out, note_line(stored_text(in.set->title)));
    std::string compared = compared_line(in);
    page_line(out, note_line(compared));
    tests_table(out, in);
    estimate_text lines;
    for (int t = 0; t < in.tests; ++t) test_lines(in, t, lines);
    if (in.tests == 2) comparison_lines(in, lines);
    small_group_line(in, lines);
    record_section(std::string(roc_analysis_name) + ":" + compared);
    page_line(out, estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

void roc_cutoffs(const sink& out, const roc_analysis& in, int test) {
    printed_head(out, in);
    const stats::roc_result& r = in.results[test];
    std::string name = roc_test_name(in, test);
    std::string head(line_width, ' ');
    // The sign shows which side counts as positive: with lower values positive, a patient at or
    // below the cut-off is positive.
    put_right(head, name + (lower_positive(in, test) ? " <= cut-off" : " >= cut-off"), cutoff_end);
    put_right(head, "Sensitivity", sensitivity_end);
    put_right(head, "Specificity", specificity_end);
    put_right(head, "LR+", lr_positive_end);
    put_right(head, "LR-", lr_negative_end);
    page_line(out, trimmed(head));
    if (nothing_computed(r.status)) {
        page_line(out, note_line(indented(nobody_text(r.status) + " has a value: no cut-offs.")));
        return;
    }
    for (const stats::roc_cutoff& c : r.table) {
        std::string line(line_width, ' ');
        put_right(line, value_text(c.cutoff), cutoff_end);
        put_right(line, estimate_number(c.sensitivity), sensitivity_end);
        put_right(line, estimate_number(c.specificity), specificity_end);
        put_right(line, estimate_number(c.lr_positive), lr_positive_end);
        put_right(line, estimate_number(c.lr_negative), lr_negative_end);
        page_line(out, trimmed(line));
    }
}

void roc_plot(const sink& out, const roc_analysis& in) {
    printed_head(out, in);
    std::vector<plot_curve> curves;
    std::vector<std::string> legend;
    for (int t = 0; t < in.tests; ++t) {
        char mark = static_cast<char>('A' + t);
        plot_curve curve{{}, {}, mark};
        for (const stats::roc_point& p : in.results[t].curve) {
            curve.x.push_back(p.false_positive_rate);
            curve.y.push_back(p.sensitivity);
        }
        curves.push_back(curve);
        legend.push_back(std::string(1, mark) + "  " + roc_test_name(in, t));
    }
    if (in.tests == 2) legend.push_back(std::string(1, curve_shared_mark) + "  both");
    legend.push_back(std::string(1, static_cast<char>(curve_diagonal_mark)) + "  chance");
    for (const std::string& line : curve_plot(curves, "1 - specificity", "Sensitivity", legend)) page_line(out, line);
}

void roc_reports(const sink& out, const store::roc_data& set) {
    roc_analysis in;
    // Must run before the views, which read the set pointer and the results it fills; the one
    // analysis serves them all.
    roc_analyse(set, in);
    roc_estimates(out, in);
    for (int t = 0; t < in.tests; ++t) roc_cutoffs(out, in, t);
    roc_plot(out, in);
}

}  // namespace report
