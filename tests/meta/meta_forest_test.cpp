// The forest plot lines for a known case: a limit clipped on each side, a point off the scale,
// the weights, the line of no effect, the pooled diamond and the axis.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/glyphs.h"
#include "report/meta_report.h"
#include "tests/support/cp437_text.h"

namespace {

store::meta_data three_studies() {
    store::meta_data d;
    std::snprintf(d.title, sizeof d.title, "%-60s", "Aspirin after infarction");
    d.studies = 3;
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    const int counts[3][4] = {{1, 100, 30, 100}, {30, 50, 2, 50}, {10, 100, 12, 100}};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(d.study_names[i], sizeof d.study_names[i], "%-10s", names[i]);
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[i][k];
    }
    return d;
}

std::string with(std::string line, int col, const std::string& s) {
    if (line.size() < static_cast<std::size_t>(col) + s.size())
        line.resize(static_cast<std::size_t>(col) + s.size(), ' ');
    line.replace(static_cast<std::size_t>(col), s.size(), s);
    return line;
}

std::string run(char c, int from, int to) { return std::string(static_cast<std::size_t>(to - from + 1), c); }

const std::string H(1, glyph::box_horizontal);
const std::string bar(1, glyph::box_vertical);

TEST(MetaForest, ScaleColumns) {
    const double values[] = {0.1, 0.2, 0.5, 1, 2, 5, 10};
    const int columns[] = {38, 44, 52, 58, 64, 72, 78};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(report::forest_column(values[i]), columns[i]) << values[i];
}

TEST(MetaForest, LinesOfAKnownCase) {
    store::meta_data d = three_studies();
    stats::study_counts counts[3];
    store::meta_counts_of(d, counts);
    stats::meta_result r = stats::meta_statistics(3, counts);

    EXPECT_EQ(report::forest_line(d, r, 0), "Aspirin after infarction");
    EXPECT_EQ(report::forest_line(d, r, 1), with(" Study       OR (95% CI)", 31, "Wt (%)"));
    // Mantel-Haenszel weights b c / n: 14.85, 0.4 and 5.4, in percent of their sum, in columns 32 to 36.
    // Alpha: OR 0.02 (0.00-0.18): the lower limit is clipped to "<", the point is off the scale.
    std::string alpha = with(" Alpha       0.02 ( 0.00- 0.18)  71.9", 38, "<" + run(glyph::box_horizontal, 39, 43));
    EXPECT_EQ(report::forest_line(d, r, 2), with(alpha, 58, bar));
    // Beta: OR 36.0 (7.85-165.2): the upper limit is clipped to ">".
    std::string beta = with(" Beta       36.00 ( 7.85-165.2)   1.9", 76, run(glyph::box_horizontal, 76, 77) + ">");
    EXPECT_EQ(report::forest_line(d, r, 3), with(beta, 58, bar));
    // Gamma: OR 0.81 (0.33-1.98): the interval crosses the line of no effect, which stays in
    // sight; the point at column 56.
    std::string gamma = with(" Gamma       0.81 ( 0.33- 1.98)  26.2", 48, run(glyph::box_horizontal, 48, 64));
    EXPECT_EQ(report::forest_line(d, r, 4), with(with(gamma, 56, screen_test::cp437("■")), 58, bar));
    for (int k = 5; k < 17; ++k) EXPECT_EQ(report::forest_line(d, r, k), with("", 58, bar)) << k;
    // The pooled line on screen row 19: the diamond from the lower to the upper limit.
    EXPECT_EQ(report::forest_line(d, r, 17),
              with(" M-H pooled  0.93 ( 0.60- 1.44) 100.0", 54, run(glyph::diamond, 54, 61)));
    std::string axis = with("", 38, run(glyph::box_horizontal, 38, 78));
    for (int col : {38, 44, 52, 64, 72, 78}) axis[static_cast<std::size_t>(col)] = glyph::box_tee_down;
    axis[58] = glyph::box_cross;
    EXPECT_EQ(report::forest_line(d, r, 18), axis);
    std::string labels;
    for (auto [col, text] :
         {std::pair{37, "0.1"}, {43, "0.2"}, {51, "0.5"}, {58, "1"}, {64, "2"}, {72, "5"}, {77, "10"}})
        labels = with(labels, col, text);
    EXPECT_EQ(report::forest_line(d, r, 19), labels);
    EXPECT_EQ(report::forest_line(d, r, 20), with(with("", 42, "<- fewer events"), 60, "more events ->"));
}

TEST(MetaForest, StudyWithoutAnOddsRatioAndUnestimablePool) {
    store::meta_data d = three_studies();
    d.studies = 1;
    d.counts[0][0] = 0;
    d.counts[0][2] = 0;
    stats::study_counts counts[1];
    store::meta_counts_of(d, counts);
    stats::meta_result r = stats::meta_statistics(1, counts);
    // No events: every Mantel-Haenszel weight b c / n is 0, so there are none to show.
    EXPECT_EQ(report::forest_line(d, r, 2), with(" Alpha        not estimable", 58, bar));
    EXPECT_EQ(report::forest_line(d, r, 17), with(" M-H pooled   not estimable", 58, bar));
}

TEST(MetaForest, RatioTextIsAlwaysFiveCharacters) {
    const struct {
        double v;
        const char* text;
    } cases[] = {{0.004, " 0.00"},  {1.5, " 1.50"},     {99.994, "99.99"},  {99.996, "100.0"}, {999.94, "999.9"},
                 {999.96, " 1000"}, {99999.4, "99999"}, {99999.6, " >1e5"}, {1e9, " >1e5"}};
    for (const auto& c : cases) EXPECT_EQ(report::ratio_text(c.v), c.text) << c.v;
}

}  // namespace
