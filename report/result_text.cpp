// result_text: each kind of record in the estimate-line layout.
#include "report/result_text.h"

#include <cmath>

#include "report/estimate_line.h"

namespace report {
namespace {

// Lays out each kind of pooled record as text in the columns of the estimate lines. result_texts
// walks the records in order and sends each to the function for its kind; most of these build a
// label and leave the layout to estimate_line or test_line. The numbers travel beside the label in
// an interval or test_result, so the report's data gets them unrounded while the page shows them
// rounded.
constexpr int estimate_start = report::label_column + report::label_width;  // the columns of the estimate

}  // namespace

std::string words_text(const std::string& label, const std::string& words) {
    std::string line(report::line_width, ' ');
    std::string cut = label.substr(0, report::label_width);
    line.replace(report::label_column, cut.size(), cut);
    std::string rest = words.substr(0, static_cast<std::size_t>(report::line_width - estimate_start));
    line.replace(estimate_start, rest.size(), rest);
    // On a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is an empty string.
    line.resize(line.find_last_not_of(' ') + 1);
    return line;
}

namespace {

std::string test_text(const result_line& l) {
    std::string label = std::string(" ") + l.label + "  " + l.statistic + " = " + report::statistic_number(l.value, 3) +
                        " on " + report::df_number(l.df) + " df";
    // The df is a whole number in the record but a double in test_result, where NaN can stand for
    // "none".
    return report::test_line(label, stats::test_result{l.value, static_cast<double>(l.df), l.p});
}

}  // namespace

std::string overall_test_text(double statistic, double p, int df) {
    std::string label =
        std::string(" ") + overall_label + (df > 0 ? " t = " : " z = ") + report::statistic_number(statistic, 3);
    // A df of 0 or less means a normal test: the label says z and has no df part, and NaN below
    // leaves the df cell of the data empty.
    if (df > 0) label += " on " + report::df_number(df) + " df";
    // The statistic and its df (none for z) kept with P for the report's data.
    return report::test_line(label, stats::test_result{statistic, df > 0 ? double(df) : std::nan(""), p});
}

std::string named_test_text(const std::string& label, const char* statistic, double value, int df, double p) {
    return report::test_line(" " + label + " " + statistic + " = " + report::statistic_number(value, 3) + " on " +
                                 report::df_number(df) + " df",
                             stats::test_result{value, static_cast<double>(df), p});
}

namespace {

// The limits alone: the estimate's columns left blank.
std::string interval_text(const result_line& l) {
    // NaN in the estimate's place: blank on the page (below) and empty in the report's data.
    std::string line = report::estimate_line(l.label, stats::interval{std::nan(""), l.lower, l.upper});
    // As many blanks go in as characters come out, so the limits keep their columns. The + 1 is
    // there because estimate_end is itself a column of the estimate: 39 to 48 makes ten.
    line.replace(estimate_start, report::estimate_end + 1 - estimate_start,
                 static_cast<std::size_t>(report::estimate_end + 1 - estimate_start), ' ');
    return line;
}

}  // namespace

// Making the lines also records their numbers when a capture is live, so a second call for the
// same records adds the rows again.
std::vector<std::string> result_texts(const result_lines& lines) {
    std::vector<std::string> out;
    for (int i = 0; i < lines.count; ++i) {
        const result_line& l = lines.line[i];
        switch (l.kind) {
        case line_kind::estimate:
            out.push_back(report::estimate_line(l.label, stats::interval{l.estimate, l.lower, l.upper}));
            break;
        case line_kind::interval: out.push_back(interval_text(l)); break;
        case line_kind::value: out.push_back(report::estimate_line(l.label, l.estimate)); break;
        case line_kind::test:
            out.push_back(test_text(l));
            if (l.words[0] != '\0') out.push_back(report::note_line(std::string("   ") + l.words));
            break;
        case line_kind::overall: out.push_back(overall_test_text(l.value, l.p, l.df)); break;
        case line_kind::words: out.push_back(words_text(l.label, l.words)); break;
        }
    }
    return out;
}

}  // namespace report
