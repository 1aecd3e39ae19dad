// The forest plot lines for a known case: a limit clipped on each side, a point off the scale,
// the line of no effect, the pooled diamond and the axis.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "meta/meta_report.h"

namespace {

meta::meta_data three_studies() {
    meta::meta_data d;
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
    if (line.size() < static_cast<std::size_t>(col) + s.size()) line.resize(static_cast<std::size_t>(col) + s.size(), ' ');
    line.replace(static_cast<std::size_t>(col), s.size(), s);
    return line;
}

std::string run(char c, int from, int to) { return std::string(static_cast<std::size_t>(to - from + 1), c); }

const std::string H(1, '\xC4');
const std::string bar(1, '\xB3');

TEST(MetaForest, ScaleColumns) {
    const double values[] = {0.1, 0.2, 0.5, 1, 2, 5, 10};
    const int columns[] = {33, 40, 48, 55, 62, 70, 77};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(meta::forest_column(values[i]), columns[i]) << values[i];
}

TEST(MetaForest, LinesOfAKnownCase) {
    meta::meta_data d = three_studies();
    meta::study_counts counts[3];
    meta::meta_counts_of(d, counts);
    meta::meta_result r = meta::meta_statistics(3, counts);

    EXPECT_EQ(meta::forest_line(d, r, 0), "Aspirin after infarction");
    EXPECT_EQ(meta::forest_line(d, r, 1), " Study       OR (95% CI)");
    // Alpha: OR 0.02 (0.00-0.18): the lower limit is clipped to "<", the point is off the scale.
    std::string alpha = with(" Alpha       0.02 ( 0.00- 0.18)", 33, "<" + run('\xC4', 34, 38));
    EXPECT_EQ(meta::forest_line(d, r, 2), with(alpha, 55, bar));
    // Beta: OR 36.0 (7.85-165.2): the upper limit is clipped to ">".
    std::string beta = with(" Beta       36.00 ( 7.85-165.2)", 75, run('\xC4', 75, 76) + ">");
    EXPECT_EQ(meta::forest_line(d, r, 3), with(beta, 55, bar));
    // Gamma: OR 0.81 (0.33-1.98): the interval covers the line of no effect; the point at column 53.
    std::string gamma = with(" Gamma       0.81 ( 0.33- 1.98)", 45, run('\xC4', 45, 62));
    EXPECT_EQ(meta::forest_line(d, r, 4), with(gamma, 53, "\xFE"));
    for (int k = 5; k < 17; ++k) EXPECT_EQ(meta::forest_line(d, r, k), with("", 55, bar)) << k;
    // The pooled line on screen row 19: the diamond from the lower to the upper limit.
    EXPECT_EQ(meta::forest_line(d, r, 17), with(" M-H pooled  0.93 ( 0.60- 1.44)", 50, run('\x04', 50, 58)));
    std::string axis = with("", 33, run('\xC4', 33, 77));
    for (int col : {33, 40, 48, 62, 70, 77}) axis[static_cast<std::size_t>(col)] = '\xC2';
    axis[55] = '\xC5';
    EXPECT_EQ(meta::forest_line(d, r, 18), axis);
    std::string labels;
    for (auto [col, text] : {std::pair{32, "0.1"}, {39, "0.2"}, {47, "0.5"}, {55, "1"}, {62, "2"}, {70, "5"}, {76, "10"}})
        labels = with(labels, col, text);
    EXPECT_EQ(meta::forest_line(d, r, 19), labels);
    EXPECT_EQ(meta::forest_line(d, r, 20), with(with("", 39, "<- fewer events"), 57, "more events ->"));
}

TEST(MetaForest, StudyWithoutAnOddsRatioAndUnestimablePool) {
    meta::meta_data d = three_studies();
    d.studies = 1;
    d.counts[0][0] = 0;
    d.counts[0][2] = 0;
    meta::study_counts counts[1];
    meta::meta_counts_of(d, counts);
    meta::meta_result r = meta::meta_statistics(1, counts);
    EXPECT_EQ(meta::forest_line(d, r, 2), with(" Alpha        not estimable", 55, bar));
    EXPECT_EQ(meta::forest_line(d, r, 17), with(" M-H pooled   not estimable", 55, bar));
}

TEST(MetaForest, RatioTextIsAlwaysFiveCharacters) {
    const struct {
        double v;
        const char* text;
    } cases[] = {{0.004, " 0.00"}, {1.5, " 1.50"}, {99.994, "99.99"}, {99.996, "100.0"}, {999.94, "999.9"},
                 {999.96, " 1000"}, {99999.4, "99999"}, {99999.6, " >1e5"}, {1e9, " >1e5"}};
    for (const auto& c : cases) EXPECT_EQ(meta::ratio_text(c.v), c.text) << c.v;
}

}  // namespace
