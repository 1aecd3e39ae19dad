// The lines that the meta-analysis reports add to their pooled estimates, against metafor's values
// (tests/meta/reference/make_meta_lines.R) as the reports print them: the test of overall effect
// under every pooled estimate, trim-and-fill, the subgroups and the test for subgroup differences,
// leave-one-out and the cumulative fits, each in its place in the report's order. A printed number
// that agrees is metafor's value to its printed digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "report/estimate_line.h"
#include "report/meta_report.h"
#include "report/named_label.h"
#include "report/result_text.h"
#include "report/review_view.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "tests/meta/meta_lines_reference.h"

namespace {

namespace ref = meta_lines_reference;

void name(char* field, const char* text) { std::snprintf(field, 11, "%-10s", text); }

// The report as the screen gets it: code page 437 lines.
std::vector<std::string> lines_of(void (*write)(const report::sink&, const void*), const void* data) {
    std::string text;
    report::sink out{[](void* target, std::string_view s) { static_cast<std::string*>(target)->append(s); }, &text,
                     false, "Mon Feb  1 14:05:09 1988", nullptr};
    write(out, data);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A label that the report shortens: the subgroup's name before ", " cut to fit 38 columns.
std::string label_of(const std::string& label) {
    std::size_t comma = label.find(", ");
    if (label.size() <= 38 || comma == std::string::npos) return label;
    return report::named_label("{}" + label.substr(comma), {label.substr(0, comma)});
}

// tau² that metafor's scoring leaves a hair above 0 where ours reaches it, and the model's I² then.
double tau_squared(double t) { return t < 1e-10 ? 0 : t; }
double model_i_squared(double tau2, double i2) { return tau2 < 1e-10 ? 0 : i2; }

std::string p_cell(double p) {
    if (p < 0.0001) return "<0.0001";
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", p);
    return text;
}

// What the report prints for a reference line: the whole line, or the words of a table row.
struct expected_line {
    std::string text;
    std::vector<std::string> row;  // a table row, compared word by word
};

expected_line expected(const ref::line_reference& r) {
    const std::vector<double>& n = r.numbers;
    auto number = [](double v) { return std::isnan(v) ? std::string("-") : report::estimate_number(v); };
    switch (r.kind) {
    case 'e': return {report::estimate_line(label_of(r.label), stats::interval{n[0], n[1], n[2]}), {}};
    case 'z': return {report::overall_test_text(n[0], n[1]), {}};
    case 't': return {report::overall_test_text(n[0], n[1], static_cast<int>(n[2])), {}};
    case 'q': return {report::named_test_text(r.label, "Q", n[0], static_cast<int>(n[1]), n[2]), {}};
    case 'c': return {report::named_test_text(r.label, "chi-square", n[0], static_cast<int>(n[1]), n[2]), {}};
    case 'w': return {report::words_text(r.label, r.words), {}};
    case 's': return {"", {r.label, std::to_string(static_cast<int>(n[0])), number(n[1]), number(tau_squared(n[2]))}};
    case 'l':
        return {"",
                {r.label, std::to_string(static_cast<int>(n[0])), number(tau_squared(n[1])),
                 number(model_i_squared(n[1], n[2])), report::statistic_number(n[3], 3), p_cell(n[4])}};
    }
    ADD_FAILURE() << r.kind;
    return {};
}

// Every reference line found in the report, each after the one before it.
void expect_in_order(const std::vector<std::string>& report, const ref::report_case& c) {
    SCOPED_TRACE(c.name);
    std::size_t at = 0;
    for (const ref::line_reference& r : c.lines) {
        expected_line e = expected(r);
        std::size_t found = at;
        while (found < report.size() && (e.row.empty() ? report[found] != e.text : words_of(report[found]) != e.row))
            ++found;
        std::string all;
        for (const std::string& l : report) all += l + "\n";
        ASSERT_LT(found, report.size()) << r.kind << " " << r.label << ": " << e.text << "\n" << all;
        at = found + 1;
    }
}

const ref::report_case& case_named(const char* name) {
    for (const ref::report_case& c : ref::cases)
        if (std::strcmp(c.name, name) == 0) return c;
    ADD_FAILURE() << name;
    return ref::cases[0];
}

TEST(MetaLines, TwoByTwoCountsAgreeWithMetafor) {
    store::meta_data d;
    store::meta_data_clear(d);
    d.studies = 7;
    const char* names[] = {"Alpha", "Beta", "Gamma", "Delta", "Eps", "Zeta", "Eta"};
    const char* groups[] = {"Young", "Young", "Old", "Old", "Old", "", "Single"};
    const int counts[7][4] = {{12, 100, 20, 98},  {5, 60, 9, 62}, {0, 40, 3, 41}, {0, 30, 0, 30},
                              {22, 150, 30, 148}, {3, 60, 9, 61}, {4, 50, 10, 52}};
    for (int i = 0; i < 7; ++i) {
        name(d.study_names[i], names[i]);
        name(d.subgroup_names[i], groups[i]);
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[i][k];
    }
    // The pooled results, then the random-effects view: its pages as one.
    std::vector<std::string> report = lines_of(
        [](const report::sink& out, const void* data) {
            const auto& set = *static_cast<const store::meta_data*>(data);
            report::meta_analysis in = report::meta_analysed(set);
            report::meta_pooled_report(out, set, in.result);
            report::meta_random_report(out, in);
        },
        &d);
    expect_in_order(report, case_named("counts"));
    // Delta has no events: the pooled results say it is left out; in leave-one-out and the
    // cumulative fits its line says why.
    auto has = [&](const std::string& line) { return std::find(report.begin(), report.end(), line) != report.end(); };
    EXPECT_TRUE(has(" Left out of the ratio measures: 1 study without events in either group"));
    EXPECT_TRUE(has(report::words_text("Omitting Delta", "left out: no events in either group")));
    EXPECT_TRUE(has(report::words_text("Cumulative to Delta", "left out: no events in either group")));
    EXPECT_TRUE(has(" In no subgroup: 1 study, left out here"));
}

TEST(MetaLines, PublishedHazardRatiosAgreeWithMetafor) {
    store::meg_data d;
    store::meg_data_clear(d);
    const char* names[] = {"A1", "A2", "A3", "A4", "A5", "B1", "B2", "B3", "B4", "B5", "B6", "C1"};
    const double hr[12][3] = {{0.90, 0.81, 1.00}, {0.85, 0.74, 0.98}, {0.95, 0.84, 1.07}, {0.78, 0.62, 0.98},
                              {1.30, 0.96, 1.76}, {1.45, 0.96, 2.19}, {0.88, 0.78, 0.99}, {0.80, 0.64, 1.00},
                              {1.60, 0.96, 2.67}, {0.92, 0.83, 1.02}, {1.35, 0.96, 1.90}, {1.90, 1.06, 3.40}};
    d.head.studies = 12;
    d.head.kind = 1;
    for (int i = 0; i < 12; ++i) {
        name(d.head.study_names[i], names[i]);
        name(d.head.subgroup_names[i], i < 5 ? "Europe" : i < 11 ? "America" : "Asia");
        d.study[i] = {hr[i][0], hr[i][1], hr[i][2]};
    }
    std::vector<std::string> report = report::review_pooled_lines(report::review_view_of(d), "");
    expect_in_order(report, case_named("hazard_ratios"));
    // Twelve studies: no word of little power under trim-and-fill.
    EXPECT_EQ(std::count(report.begin(), report.end(), std::string("   ") + report::little_power), 0);
}

TEST(MetaLines, MeanDifferencesAgreeWithMetafor) {
    store::mec_data d;
    store::mec_data_clear(d);
    const double md[8][6] = {{40, 12.1, 3.1, 42, 13.0, 3.0}, {25, 10.4, 2.8, 24, 12.1, 3.1},
                             {60, 13.0, 3.5, 58, 13.4, 3.4}, {33, 11.2, 2.9, 35, 12.9, 3.2},
                             {80, 12.8, 3.3, 79, 13.1, 3.1}, {22, 9.9, 3.0, 20, 12.5, 2.9},
                             {45, 12.2, 3.2, 47, 13.5, 3.3}, {50, 11.5, 2.7, 52, 12.0, 2.8}};
    d.head.studies = 8;
    for (int i = 0; i < 8; ++i) {
        name(d.head.study_names[i], ("M" + std::to_string(i + 1)).c_str());
        name(d.head.subgroup_names[i], i < 4 ? "Short" : "Long");
        d.study[i] = {static_cast<std::int32_t>(md[i][0]), md[i][1], md[i][2],
                      static_cast<std::int32_t>(md[i][3]), md[i][4], md[i][5]};
    }
    std::vector<std::string> report = report::review_pooled_lines(report::review_view_of(d), "");
    expect_in_order(report, case_named("mean_differences"));
    // Eight studies: trim-and-fill has little power, and says so under its line.
    auto fill = std::find_if(report.begin(), report.end(),
                             [](const std::string& l) { return l.find(" Trim and fill, studies filled") == 0; });
    ASSERT_NE(fill, report.end());
    EXPECT_EQ(*(fill + 1), std::string("   ") + report::little_power);
}

}  // namespace
