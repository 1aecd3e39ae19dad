// The studies report: each study's counts, odds ratio and risk difference, and the pooled line.
#include <cstdio>
#include <string>

#include "platform/glyphs.h"
#include "report/meta_report.h"

namespace report {
namespace {

// Both forms take 19 characters: three ratios of 5 plus " (", "," and ")" make 19, and the message
// is padded to the same width. The risk difference appended after it therefore stays in its
// column.
std::string odds_ratio_part(const stats::estimate& e) {
    if (!e.estimable) {
        char text[32];
        std::snprintf(text, sizeof text, "%-19s", "  not estimable");
        return text;
    }
    return ratio_text(e.value) + " (" + ratio_text(e.lower) + "," + ratio_text(e.upper) + ")";
}

std::string rule_line() {
    // The widths of the five columns, each drawn after one space, for a rule of 78 characters.
    // They must change together with the row formats: 11 is "%5d/%-5d", and 22 is the risk
    // difference without its leading space.
    const int widths[] = {10, 11, 11, 19, 22};
    std::string line;
    for (int w : widths)
        line.append(1, ' ').append(static_cast<std::size_t>(w), static_cast<char>(glyph::box_horizontal));
    return line;
}

std::string risk_part(const stats::estimate& rd) {
    char text[64];
    std::snprintf(text, sizeof text, " %6.3f (%6.3f,%6.3f)", rd.value, rd.lower, rd.upper);
    return text;
}

}  // namespace

std::vector<std::string> meta_study_lines(const store::meta_data& data, const stats::meta_result& r,
                                          const char* date_time, int first, int count) {
    char line[160];
    std::snprintf(line, sizeof line, "%75s", date_time);
    std::vector<std::string> lines{
        line, data.title, " Study        Treated     Control   Odds ratio (95% CI)  Risk diff. (95% CI)", rule_line()};
    // Stops at the end of the requested page or of the studies, whichever comes first: from 10
    // with a count of 10 and 13 studies, it gives rows 10 to 12.
    for (int i = first; i < first + count && i < r.studies; ++i) {
        std::snprintf(line, sizeof line, " %-10s %5d/%-5d %5d/%-5d %s", data.study_names[i],
                      data.counts[i][store::events_treated], data.counts[i][store::patients_treated],
                      data.counts[i][store::events_control], data.counts[i][store::patients_control],
                      odds_ratio_part(r.study[i].odds_ratio).c_str());
        lines.push_back(line + risk_part(r.study[i].risk_difference));
    }
    lines.push_back(rule_line());
    // The 25 blanks stand in for the two count columns, so the pooled odds ratio starts after 36
    // characters, just as in the study rows.
    std::snprintf(line, sizeof line, " %-10s%25s%s", "M-H pooled", "", odds_ratio_part(r.or_mh).c_str());
    lines.push_back(line + risk_part(r.rd_mh));
    return lines;
}

void meta_study_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& r) {
    report::heading(out, "Meta-analysis");
    // Asks for the studies from 0 to the last, so the printed report is the screen's table without
    // paging.
    for (const std::string& l : meta_study_lines(data, r, out.date_time, 0, r.studies))
        report::format(out, "%s\n", l.c_str());
}

}  // namespace report
