// The stratified report: the table of the strata with each stratum's ratio, and the pooled
// estimates and tests with the lines that say which strata are sparse or left out.
#include "report/str_report.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/line_text.h"
#include "report/result_rows.h"

namespace report {
namespace {

// Writes a stratified 2 x 2 analysis as two kinds of page: a table of the strata with their
// ratios, and the pooled estimates with their tests and notes. str_analyse computes the measures
// once and keeps a pointer to the data, so the data must outlive the analysis and not change
// before the views are done. The views build their lines before naming the recorded section and
// printing. A ratio or test that does not exist gets a line with the reason instead of numbers.
constexpr const char* analysis = "Cochran-Mantel-Haenszel";
constexpr const char* nothing_adds = "no stratum adds to it";
constexpr int name_width = 10;  // the stratum's name in columns 1 to 10
constexpr int count_width = 7;  // each count right-aligned in 7 columns, the last ending at 38
constexpr int marker_column = 75;

// Any design value other than str_cohort is treated as a case-control study, here and in the
// measures.
bool cohort(const store::str_data& data) { return data.design == store::str_cohort; }

std::vector<stats::stratum_counts> strata_of(const store::str_data& data) {
    std::vector<stats::stratum_counts> strata;
    // The stored count is capped at str_strata_most, and the cells go in the order a, b, c, d:
    // exposed with and without the outcome, then unexposed with and without.
    for (int s = 0; s < data.strata && s < store::str_strata_most; ++s) {
        strata.push_back({double(store::str_count(data, s, store::exposed_with)),
                          double(store::str_count(data, s, store::exposed_without)),
                          double(store::str_count(data, s, store::unexposed_with)),
                          double(store::str_count(data, s, store::unexposed_without))});
    }
    return strata;
}

std::string compared_of(const store::str_data& data) {
    std::string exposure = stored_text(data.exposure_name), outcome = stored_text(data.outcome_name);
    std::string text = " Exposure: " + (exposure.empty() ? "-" : exposure) +
                       "; outcome: " + (outcome.empty() ? "-" : outcome) +
                       (cohort(data) ? "; cohort study" : "; case-control study");
    return note_line(text + "; " + std::to_string(data.strata) + " strata");
}

void page_top(const sink& out, const store::str_data& data) {
    heading(out, analysis);
    if (out.printing) date_line(out);
    page_line(out, note_line(stored_text(data.title)));
    page_line(out, compared_of(data));
}

// The label columns of a stratum's line: its name (cut to 10) and its four counts.
std::string counts_label(const std::string& name, const double (&counts)[4]) {
    // Ten characters of name and four counts of 7 make 38, which leaves the ratio its own columns
    // to the right. Shorter names are padded so that the counts line up.
    std::string label = name.substr(0, name_width);
    label.resize(name_width, ' ');
    for (double n : counts) {
        char text[32];
        std::snprintf(text, sizeof text, "%*.0f", count_width, n);
        label += text;
    }
    return label;
}

// The stratum's line: counts, then the ratio with its limits and the marker of 0.5 added, or
// "-" with the reason it does not exist.
std::string stratum_line(const std::string& label, const stats::ratio_estimate& r, const char* reason) {
    if (std::isnan(r.value.estimate)) return missing_line(label, reason);
    std::string line = estimate_line(label, r.value);
    if (!r.half_added) return line;
    // Resizing first puts the star at column 75 whatever the line's own length. It must stay the
    // last character, since str_strata_view looks there to decide on the footnote.
    line.resize(marker_column, ' ');
    return line + "*";
}

// "Exposed" and "Unexposed" centred over their two counts, the ratio over its columns.
std::string table_heading(stratum_ratio ratio) {
    std::string line(line_width, ' ');
    put_left(line, "Exposed", 14);
    put_left(line, "Unexposed", 27);
    put_left(line, ratio == stratum_ratio::odds_ratio ? "Odds ratio (Woolf log)" : "Risk ratio (Katz log)", 40);
    line.resize(line.find_last_not_of(' ') + 1);
    return line;
}

std::string columns_heading() {
    std::string line = estimate_heading();
    // Overwrites seven characters of the shared heading from column 1. The ends 17, 24, 31 and 38
    // are name_width plus one to four times count_width, so a change to either width has to be
    // made here too.
    line.replace(1, 7, "Stratum");
    put_right(line, "with", 17);
    put_right(line, "w/o", 24);
    put_right(line, "with", 31);
    put_right(line, "w/o", 38);
    return line;
}

// Why a stratum's ratio does not exist.
const char* odds_ratio_reason(const stats::stratum_counts&) { return "an empty row or column"; }
// Called for a ratio that does not exist, so with both rows filled the outcome must be what is
// missing: a = 0, b = 10, c = 0, d = 12 gives the second text.
const char* risk_ratio_reason(const stats::stratum_counts& s) {
    return s.a + s.b <= 0 || s.c + s.d <= 0 ? "an empty row" : "no one with the outcome";
}

// "stratum 3" or "strata 1, 4, 5".
std::string strata_words(const std::vector<int>& numbers) {
    std::string words = numbers.size() == 1 ? "stratum " : "strata ";
    for (std::size_t k = 0; k < numbers.size(); ++k) words += (k ? ", " : "") + std::to_string(numbers[k] + 1);
    return words;
}

// The head of a note with the strata it is about, and its tail where the line has room for it.
std::string strata_note(const std::string& head, const std::vector<int>& strata, const std::string& tail) {
    std::string line = head + strata_words(strata);
    // The tail is dropped whole when it does not fit, not cut; the strata numbers are the part
    // that is kept.
    return line.size() + tail.size() < std::size_t(line_width) ? line + tail : line;
}

// " <Measure> without stratum 3: <why>." for the strata not in a measure.
void left_out_line(estimate_text& t, const std::vector<int>& left_out, const char* measure, const char* why) {
    if (left_out.empty()) return;
    t.push_back(strata_note(std::string(" ") + measure + " without ", left_out, std::string(": ") + why + "."));
}

std::string pooled_line(const char* label, const stats::strata_estimate& e) {
    // Only the status none means there is no estimate. The others, zero among them, go to
    // estimate_line with their value.
    if (e.status == stats::strata_status::none) return missing_line(label, nothing_adds);
    return estimate_line(label, e.value);
}

std::string exact_line(const stats::exact_common_estimate& e) {
    const char* label = "Odds ratio (conditional exact)";
    if (e.status == stats::exact_status::one_table) {
        // one_table covers two cases: no stratum was used at all, or the strata used have margins
        // that leave a single possible table and so nothing to estimate from.
        return missing_line(label, e.strata_used == 0 ? nothing_adds : "the margins allow one table only");
    }
    return estimate_line(label, e.odds_ratio);
}

std::string chi_square_label(const char* name, const stats::test_result& t) {
    return std::string(" ") + name + " = " + statistic_number(t.statistic, 3) + " on " + df_number(t.df) + " df";
}

void test_lines(estimate_text& t, const stats::stratified_measures& m) {
    bool mh = m.mh_test.strata_used > 0;
    for (bool corrected : {false, true}) {
        const char* name = corrected ? "MH chi-square (corrected)" : "MH chi-square";
        const stats::test_result& r = corrected ? m.mh_test.corrected : m.mh_test.uncorrected;
        t.push_back(mh ? test_line(chi_square_label(name, r), r)
                       : missing_test_line(std::string(" ") + name + " = -", nothing_adds));
    }
    t.push_back(test_line(" Exact conditional test", m.exact.p));
    const char* breslow = "Breslow-Day chi-square";
    if (m.breslow_day.exists) {
        t.push_back(test_line(chi_square_label(breslow, m.breslow_day.test), m.breslow_day.test));
    } else {
        int used = 0;
        for (const stats::stratum_measures& s : m.strata) used += s.in_odds_ratio;
        // The order matters: too few strata is tested first, then an MH odds ratio of 0, and
        // infinite is what remains. One usable stratum with a ratio of 0 therefore reports fewer
        // than 2 strata.
        const char* why = used < 2                                               ? "fewer than 2 strata"
                          : m.mh_odds_ratio.status == stats::strata_status::zero ? "the MH OR is 0"
                                                                                 : "the MH OR is infinite";
        t.push_back(missing_test_line(std::string(" ") + breslow + " = -", why));
    }
}

void stratum_notes(estimate_text& t, const stats::stratified_measures& m, bool is_cohort) {
    std::vector<int> small, no_odds, no_risk_ratio, no_difference;
    for (int k = 0; k < static_cast<int>(m.strata.size()); ++k) {
        const stats::stratum_measures& s = m.strata[static_cast<std::size_t>(k)];
        if (s.small_expected) small.push_back(k);
        if (!s.in_odds_ratio) no_odds.push_back(k);
        // A case-control report has no risk lines, so notes on strata left out of them are
        // gathered for a cohort only.
        if (is_cohort && !s.in_risk_ratio) no_risk_ratio.push_back(k);
        if (is_cohort && !s.in_risk_difference) no_difference.push_back(k);
    }
    if (!small.empty()) t.push_back(strata_note(" An expected count below 5 in ", small, ": read the exact results."));
    left_out_line(t, no_odds, "Odds ratios and tests", "an empty row or column");
    left_out_line(t, no_risk_ratio, "Risk ratio", "an empty row or no one with the outcome");
    left_out_line(t, no_difference, "Risk difference", "an empty row");
}

}  // namespace

void str_analyse(const store::str_data& data, str_analysis& in) {
    in.set = &data;
    std::vector<stats::stratum_counts> strata = strata_of(data);
    in.measures = stats::stratified_measures_of(
        strata, cohort(data) ? stats::study_design::cohort : stats::study_design::case_control);
}

void str_strata_view(const sink& out, const str_analysis& in, stratum_ratio ratio) {
    const store::str_data& data = *in.set;
    const stats::stratified_measures& m = in.measures;
    // Leaves before m.strata is indexed, and without recording a section.
    if (m.status != stats::stratified_status::done) {
        page_top(out, data);
        page_line(out, note_line(" A count is negative or missing, or the strata are not 2 to 10: no estimates."));
        return;
    }
    // The lines are made first: the section named after them is theirs (report --csv).
    estimate_text lines;
    // Rebuilt from the data in the order str_analyse used, so strata[k], m.strata[k] and
    // stratum_names[k] are the same stratum.
    std::vector<stats::stratum_counts> strata = strata_of(data);
    bool marked = false;
    stats::stratum_counts all{0, 0, 0, 0};
    for (std::size_t k = 0; k < strata.size(); ++k) {
        const stats::stratum_counts& s = strata[k];
        const double counts[4] = {s.a, s.b, s.c, s.d};
        std::string label = counts_label(stored_text(data.stratum_names[k]), counts);
        const stats::stratum_measures& sm = m.strata[k];
        lines.push_back(ratio == stratum_ratio::odds_ratio ? stratum_line(label, sm.odds_ratio, odds_ratio_reason(s))
                                                           : stratum_line(label, sm.risk_ratio, risk_ratio_reason(s)));
        marked = marked || lines.back().back() == '*';
        // Sums the strata into one collapsed table: 10, 20, 5, 25 and 4, 6, 2, 8 give 14, 26, 7,
        // 33, whose crude risk ratio is (14/40) / (7/40) = 2.
        all.a += s.a, all.b += s.b, all.c += s.c, all.d += s.d;
    }
    const double totals[4] = {all.a, all.b, all.c, all.d};
    std::string label = counts_label("All strata", totals);
    lines.push_back(
        ratio == stratum_ratio::odds_ratio
            ? stratum_line(label, m.crude_odds_ratio, odds_ratio_reason(all))
            : stratum_line(label, stats::katz_risk_ratio(all.a, all.b, all.c, all.d), risk_ratio_reason(all)));
    marked = marked || lines.back().back() == '*';
    // Decided after the line for all strata, as that one may carry the only star.
    if (marked) lines.push_back(note_line(" * 0.5 added to every cell: a cell of the table is 0."));
    const char* which = ratio == stratum_ratio::odds_ratio ? ", odds ratios by stratum:" : ", risk ratios by stratum:";
    record_section(std::string(analysis) + which + compared_of(data));
    page_top(out, data);
    page_line(out, table_heading(ratio));
    page_line(out, columns_heading());
    for (const std::string& line : lines) page_line(out, line);
}

estimate_text stratified_lines(const stats::stratified_measures& m) {
    // The refusal is returned as a single line, so str_pooled_view needs no check of its own and
    // prints it under the usual headings.
    if (m.status != stats::stratified_status::done)
        return {note_line(" A count is negative or missing, or the strata are not 2 to 10: no estimates.")};
    bool is_cohort = m.design == stats::study_design::cohort;
    estimate_text t;
    t.push_back(estimate_line("Odds ratio, crude (Woolf log)", m.crude_odds_ratio.value));
    t.push_back(pooled_line("Odds ratio (Mantel-Haenszel)", m.mh_odds_ratio));
    t.push_back(exact_line(m.exact));
    if (is_cohort) {
        t.push_back(pooled_line("Risk ratio (Mantel-Haenszel)", m.mh_risk_ratio));
        t.push_back(pooled_line("Risk difference (Mantel-Haenszel)", m.mh_risk_difference));
    }
    test_lines(t, m);
    // The pooled page has no star column, so the added 0.5 is told in a note.
    if (m.crude_odds_ratio.half_added)
        t.push_back(note_line(" Crude odds ratio: 0.5 added to every cell (a collapsed cell is 0)."));
    stratum_notes(t, m, is_cohort);
    return t;
}

void str_pooled_view(const sink& out, const str_analysis& in) {
    estimate_text lines = stratified_lines(in.measures);
    record_section(std::string(analysis) + ":" + compared_of(*in.set));
    page_top(out, *in.set);
    page_line(out, estimate_heading());
    for (const std::string& line : lines) page_line(out, line);
}

void str_reports(const sink& out, const store::str_data& data) {
    str_analysis in;
    str_analyse(data, in);
    str_strata_view(out, in, stratum_ratio::odds_ratio);
    // A case-control study fixes the numbers with and without the outcome by its sampling, so
    // risks, and with them a risk ratio, cannot be estimated from it.
    if (cohort(data)) str_strata_view(out, in, stratum_ratio::risk_ratio);
    str_pooled_view(out, in);
}

}  // namespace report
