// The studies report: each study's counts, odds ratio and risk difference, and the pooled line.
#include <cstdio>
#include <string>

#include "meta/meta_report.h"
#include "shell/date_time_text.h"
#include "shell/report_stream.h"

namespace meta {
namespace {

// Writes a table with one row per study and a pooled row at the foot, to the shared report stream.
// A row is made in two calls: the first prints the name, the counts and the odds ratio without a
// line end, and risk_part adds the risk difference and ends the line. The widths in rule_line, the
// row formats and the odds ratio text have to agree, or the columns drift apart.
constexpr char rule_char = static_cast<char>(0xC4);

std::string odds_ratio_part(const estimate& e) {
    if (!e.estimable) {
        char text[32];
        // Padded to 19, the width of a full entry: three ratios of 5 characters and 4 of
        // punctuation and blank.
        std::snprintf(text, sizeof text, "%-19s", "  not estimable");
        return text;
    }
    return ratio_text(e.value) + " (" + ratio_text(e.lower) + "," + ratio_text(e.upper) + ")";
}

void rule_line() {
    // The printed widths of the columns, each with one blank before it: 11 is "%5d/%-5d", and 22
    // is three numbers of 6 with a blank, a comma and two brackets. The whole rule is 78
    // characters.
    const int widths[] = {10, 11, 11, 19, 22};
    std::string line;
    for (int w : widths) line.append(1, ' ').append(static_cast<std::size_t>(w), rule_char);
    shell::report_printf("%s\n", line.c_str());
}

void risk_part(const estimate& rd) {
    // Six characters hold -1.000, the longest a difference of two proportions can be.
    shell::report_printf(" %6.3f (%6.3f,%6.3f)\n", rd.value, rd.lower, rd.upper);
}

}  // namespace

const char* const studies_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F7>=Forest plot";

void meta_study_report(const meta_data& data, const meta_result& r) {
    char now[32];
    shell::report_heading("Meta-analysis", studies_keys, "Meta-analysis");
    shell::report_printf("%75s\n", shell::date_time_now(now));
    shell::report_printf("%s\n", data.title);
    shell::report_write(" Study        Treated     Control   Odds ratio (95% CI)  Risk diff. (95% CI)\n");
    rule_line();
    for (int i = 0; i < r.studies; ++i) {
        // The first number of each pair is the events and the second the patients, set against the
        // slash from both sides.
        shell::report_printf(" %-10s %5d/%-5d %5d/%-5d %s", data.study_names[i], data.counts[i][events_treated],
                             data.counts[i][patients_treated], data.counts[i][events_control],
                             data.counts[i][patients_control], odds_ratio_part(r.study[i].odds_ratio).c_str());
        risk_part(r.study[i].risk_difference);
    }
    rule_line();
    // The 25 blanks stand for the two count columns and the blanks around them, 1 + 11 + 1 + 11 +
    // 1, so the pooled odds ratio falls under those of the studies.
    shell::report_printf(" %-10s%25s%s", "M-H pooled", "", odds_ratio_part(r.or_mh).c_str());
    risk_part(r.rd_mh);
}

}  // namespace meta
