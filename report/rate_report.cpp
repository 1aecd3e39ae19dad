// The incidence-rate views: the table of the groups and the estimate lines, from the analysis of
// stats/rates.h.
#include "report/rate_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/line_text.h"
#include "report/named_label.h"
#include "report/result_rows.h"
#include "stats/rates.h"

namespace report {
namespace {

// Columns (0-based) where the group table's columns end.
constexpr int events_end = 21, time_end = 35, rate_end = 63;

// A value as it was entered: the shortest fixed text that reads back the same, when it fits 10
// columns.
std::string value_text(double v) {
    char text[32];
    // to_chars reports an error instead of cutting the text when 32 characters are too few, as for
    // 1e-40 in fixed form; the empty string then sends the value to estimate_number.
    auto [end, fault] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    std::string s = fault == std::errc{} ? std::string(text, end) : std::string();
    // 1234.5 is shown as entered, while 12345678.25 takes 11 characters and goes through
    // estimate_number.
    return !s.empty() && s.size() <= 10 ? s : estimate_number(v);
}

std::string table_line(const std::string& name, double events, double time, double rate) {
    // The line starts as a full row of blanks so that the name and each right-aligned number can
    // be written over their own columns.
    std::string line(line_width, ' ');
    line.replace(1, name.size(), name);
    char whole[32];
    std::snprintf(whole, sizeof whole, "%.0f", events);  // to 5 x 9,999,999 in full
    put_right(line, whole, events_end);
    put_right(line, value_text(time), time_end);
    put_right(line, estimate_number(rate), rate_end);
    // The blanks after the last number are cut; on a line of blanks alone npos + 1 wraps to 0 and
    // leaves it empty.
    line.resize(line.find_last_not_of(' ') + 1);
    return line;
}

void page_head(const sink& out, const rate_analysis& in) {
    heading(out, rate_analysis_name);
    if (out.printing) date_line(out);
    page_line(out, note_line(stored_text(in.set->title)));
}

// Why the groups were not analysed (data no entry screen would have let through).
void not_analysed(const sink& out) { page_line(out, note_line(" These data are incomplete: no rates.")); }

}  // namespace

// Fills the analysis that both views read. It keeps a pointer to the data set, not a copy, so the
// set must outlive it; the lists are cleared first, so the same object can be filled again.
void rate_analyse(const store::rate_data& set, rate_analysis& in) {
    in.set = &set;
    in.groups.clear();
    in.names.clear();
    // The stored group count is brought into 0 to rate_groups_most before it is used as an index
    // into the cells and the names.
    int n = std::clamp(static_cast<int>(set.groups), 0, store::rate_groups_most);
    for (int g = 0; g < n; ++g) {
        in.groups.push_back({set.cells[store::rate_events_at(g)], set.cells[store::rate_time_at(g)]});
        std::string name = stored_text(set.group_names[g]);
        in.names.push_back(name.empty() ? "group " + std::to_string(g + 1) : name);
    }
    in.per = "per " + std::to_string(set.multiplier) + " " + stored_text(set.time_unit);
    // Runs after the loop because it needs all the groups; the views then read results.rates[g]
    // beside groups[g] and names[g].
    in.results = stats::analyse_rates(in.groups, set.multiplier);
}

void rate_view(const sink& out, const rate_analysis& in) {
    page_head(out, in);
    page_line(out, note_line(" Incidence rates " + in.per));
    // The status is checked before any rate is read; the title and the unit are already on the
    // page by then.
    if (in.results.status != stats::rate_status::done) return not_analysed(out);
    std::string head(line_width, ' ');
    head.replace(1, 5, "Group");
    put_right(head, "Events", events_end);
    put_right(head, "Person-time", time_end);
    put_right(head, "Rate " + in.per, rate_end);
    head.resize(head.find_last_not_of(' ') + 1);
    page_line(out, "");
    page_line(out, head);
    double events = 0, time = 0;
    for (std::size_t g = 0; g < in.groups.size(); ++g) {
        page_line(out,
                  table_line(in.names[g], in.groups[g].events, in.groups[g].person_time, in.results.rates[g].estimate));
        events += in.groups[g].events;
        time += in.groups[g].person_time;
    }
    // The total rate is pooled, not the mean of the rates: 10 events in 100 and 10 in 400 at a
    // multiplier of 1000 give 20 / 500 * 1000 = 40, where the mean of 100 and 25 would be 62.5. A
    // single group gets no total, which would only repeat its row.
    if (in.groups.size() > 1) page_line(out, table_line("TOTAL", events, time, events / time * in.set->multiplier));
}

void rate_estimates(const sink& out, const rate_analysis& in) {
    page_head(out, in);
    const stats::rates_analysis& a = in.results;
    if (a.status != stats::rate_status::done) return not_analysed(out);
    std::string compared = " Rate " + in.per;
    if (in.groups.size() > 1) {
        compared = " Rates and differences " + in.per + "; against " + in.names[0];
        // The first group is the one the others are compared with, so the heading warns when its
        // rate is 0.
        if (in.groups[0].events == 0) compared += ", with no events";
    }
    page_line(out, note_line(compared));
    page_line(out, estimate_heading());
    // The unit is shortened with the group's name where the label would not fit.
    std::string unit = stored_text(in.set->time_unit);
    std::string rate_pattern = "Rate per " + std::to_string(in.set->multiplier) + " {}, {} (exact)";
    for (std::size_t g = 0; g < in.groups.size(); ++g)
        page_line(out, estimate_line(named_label(rate_pattern, {unit, in.names[g]}), a.rates[g]));
    for (std::size_t g = 1; g < in.groups.size(); ++g) {
        // The first group has no entry of its own in against_first, so group g is found at g - 1:
        // the second group (g = 1) at 0.
        const stats::rate_comparison& c = a.against_first[g - 1];
        std::vector<std::string> names = {in.names[g], in.names[0]};
        page_line(out, estimate_line(named_label("Rate ratio, {} vs {} (exact)", names), c.ratio.ratio));
        page_line(out, test_line(indented(named_label("Exact rate ratio test, {} vs {}", names)), c.ratio.p));
        page_line(out, estimate_line(named_label("Rate difference, {} - {}", names), c.difference));
    }
    // The chi-square line is written from three groups on. The section is recorded on this path
    // too, so both ways out leave the same record.
    if (in.groups.size() < 3) return record_section(std::string(rate_analysis_name) + ":" + compared);
    const stats::test_result& t = a.equal.test;
    std::string label =
        " Chi-square for equal rates = " + statistic_number(t.statistic, 3) + " on " + df_number(t.df) + " df";
    if (a.equal.status == stats::rate_status::no_events) label += "; no events";
    page_line(out, test_line(label, t));
    record_section(std::string(rate_analysis_name) + ":" + compared);
}

// The analysis lives only for this call, and both views read the same one, so their figures agree.
void rate_reports(const sink& out, const store::rate_data& set) {
    rate_analysis in;
    rate_analyse(set, in);
    rate_view(out, in);
    rate_estimates(out, in);
}

}  // namespace report
