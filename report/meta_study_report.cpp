// The studies report: each study's counts, odds ratio and risk difference, and the pooled line.
#include <cstdio>
#include <string>

#include "platform/glyphs.h"
#include "report/meta_report.h"

namespace report {
namespace {

std::string odds_ratio_part(const stats::estimate& e) {
    if (!e.estimable) {
        char text[32];
        std::snprintf(text, sizeof text, "%-19s", "  not estimable");
        return text;
    }
    return ratio_text(e.value) + " (" + ratio_text(e.lower) + "," + ratio_text(e.upper) + ")";
}

void rule_line(const report::sink& out) {
    const int widths[] = {10, 11, 11, 19, 22};
    std::string line;
    for (int w : widths)
        line.append(1, ' ').append(static_cast<std::size_t>(w), static_cast<char>(glyph::box_horizontal));
    report::format(out, "%s\n", line.c_str());
}

void risk_part(const report::sink& out, const stats::estimate& rd) {
    report::format(out, " %6.3f (%6.3f,%6.3f)\n", rd.value, rd.lower, rd.upper);
}

}  // namespace

void meta_study_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& r) {
    report::heading(out, "Meta-analysis");
    report::format(out, "%75s\n", out.date_time);
    report::format(out, "%s\n", data.title);
    report::put(out, " Study        Treated     Control   Odds ratio (95% CI)  Risk diff. (95% CI)\n");
    rule_line(out);
    for (int i = 0; i < r.studies; ++i) {
        report::format(out, " %-10s %5d/%-5d %5d/%-5d %s", data.study_names[i], data.counts[i][store::events_treated],
                       data.counts[i][store::patients_treated], data.counts[i][store::events_control],
                       data.counts[i][store::patients_control], odds_ratio_part(r.study[i].odds_ratio).c_str());
        risk_part(out, r.study[i].risk_difference);
    }
    rule_line(out);
    report::format(out, " %-10s%25s%s", "M-H pooled", "", odds_ratio_part(r.or_mh).c_str());
    risk_part(out, r.rd_mh);
}

}  // namespace report
