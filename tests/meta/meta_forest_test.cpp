// The forest plots: the scale fitted to the limits (ratios on a log scale, differences on a
// linear one about 0) with its round ticks, the rows without padding, the subgroups with their
// diamonds, the favours line; on the memory console for a ratio and a difference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "meta/meta_results.h"
#include "meta/review_results.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "report/meta_report.h"
#include "report/review_view.h"
#include "stats/study_effects.h"
#include "store/mec_data_file.h"
#include "store/meta_data_file.h"
#include "tests/support/cp437_text.h"
#include "tests/support/screen_shots.h"

namespace {

using screen_test::shot_bytes;
using screen_test::shots;

// Fills a name field of 11 bytes: shorter text is padded with blanks to ten characters, longer
// text is cut to ten, and the null takes the last byte.
void name(char* field, const char* text) { std::snprintf(field, 11, "%-10s", text); }

// Each row of counts is treated events and total, then control events and total. The odds ratios
// are 70/2970 = 0.02 for Alpha, 1440/40 = 36 for Beta and 880/1080 = 0.81 for Gamma. The control
// name stays as cleared, which the plot shows as "control".
store::meta_data three_studies() {
    store::meta_data d;
    store::meta_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "Aspirin after infarction");
    d.studies = 3;
    name(d.treatment_name, "Aspirin");
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    const int counts[3][4] = {{1, 100, 30, 100}, {30, 50, 2, 50}, {10, 100, 12, 100}};
    for (int i = 0; i < 3; ++i) {
        name(d.study_names[i], names[i]);
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[i][k];
    }
    return d;
}

// Writes s over the line from column col (0-based), first lengthening the line with blanks if it
// is too short: " Women" with the bar at 58 becomes 59 characters. In nested calls the outer one
// is drawn last and covers what lies beneath, so their order matters.
std::string with(std::string line, int col, const std::string& s) {
    if (line.size() < static_cast<std::size_t>(col) + s.size())
        line.resize(static_cast<std::size_t>(col) + s.size(), ' ');
    line.replace(static_cast<std::size_t>(col), s.size(), s);
    return line;
}

// Both ends are included: from 39 to 52 gives 14 characters.
std::string run(char c, int from, int to) { return std::string(static_cast<std::size_t>(to - from + 1), c); }

const std::string bar(1, glyph::box_vertical);

// Columns 38 to 78 span 0.1 to 10 with 1 in the middle, so a value falls at 58 + 20 log10(value),
// rounded: 0.2 gives 58 - 13.98, column 44, and 5 gives 58 + 13.98, column 72.
TEST(MetaForest, TheDefaultScaleColumns) {
    const double values[] = {0.1, 0.2, 0.5, 1, 2, 5, 10};
    const int columns[] = {38, 44, 52, 58, 64, 72, 78};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(report::forest_column(values[i]), columns[i]) << values[i];
}

// A study row for the scale test, where the limits are what counts; the estimate is simply put
// midway between them.
report::forest_row row(double lower, double upper) {
    return {report::forest_row_kind::study, "S", true, (lower + upper) / 2, lower, upper, false, 0};
}

TEST(MetaForest, TheScaleFitsTheLimitsWithRoundTicks) {
    struct scale_case {
        bool ratio;
        double lower, upper;  // of the one study besides the pooled 0.9 (0.8 - 1.1) or 0.1 (-0.1 - 0.3)
        double high;
        std::vector<double> ticks;
    };
    // The limit farthest from no effect decides the high end, which is then rounded up to a round
    // number. For ratios a lower limit counts by its reciprocal: 0.3 gives 1/0.3 = 3.33, more than
    // 1.5, so the scale ends at 5. For differences the size counts: -12 outweighs 3 and gives 20.
    const scale_case cases[] = {
        {true, 0.8, 1.2, 2, {0.5, 0.7, 1, 1.5, 2}},
        {true, 0.3, 1.5, 5, {0.2, 0.5, 1, 2, 5}},
        {true, 0.12, 3, 10, {0.1, 0.2, 0.5, 1, 2, 5, 10}},
        {true, 0.5, 35, 50, {0.02, 0.1, 1, 10, 50}},
        {true, 0.0031, 0.18, 500, {0.002, 0.01, 0.1, 1, 10, 100, 500}},
        {true, 1e-6, 2, 1000, {0.001, 0.01, 0.1, 1, 10, 100, 1000}},  // clipped beyond 1000
        {false, -0.3, 0.45, 0.5, {-0.5, -0.25, 0, 0.25, 0.5}},
        {false, -12, 3, 20, {-20, -10, 0, 10, 20}},
    };
    for (const scale_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + " " + std::to_string(c.upper));
        std::vector<report::forest_row> rows = {row(c.lower, c.upper), c.ratio ? row(0.8, 1.1) : row(-0.1, 0.3)};
        rows.push_back({report::forest_row_kind::subgroup, "Limits not"});  // a heading has none
        report::forest_scale s = report::forest_scale_of(c.ratio, rows);
        EXPECT_EQ(s.ratio, c.ratio);
        EXPECT_DOUBLE_EQ(s.high, c.high);
        // The scale is symmetric about no effect, which keeps 1 or 0 in the middle column whatever
        // the limits are.
        EXPECT_DOUBLE_EQ(s.low, c.ratio ? 1 / c.high : -c.high);
        std::vector<double> ticks = report::forest_ticks(s);
        // Stops here on a different number of ticks, since the loop below would otherwise index
        // past the end of c.ticks.
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12 * c.high) << i;
    }
}

TEST(MetaForest, LinesOfAKnownCase) {
    store::meta_data d = three_studies();
    report::meta_analysis in = report::meta_analysed(d);
    // The nine lines are those named below plus the tick labels and the favours line. On this
    // scale a value falls at 58 + 20 log10(value) / log10(500): Alpha's 0.0236 gives 58 - 12.06,
    // column 46, and Beta's 36 gives 58 + 11.53, column 70.
    std::vector<std::string> lines = report::forest_plot_lines(report::meta_forest_plot(in));
    // Alpha's lower limit 0.0031 and Beta's upper 165.2 need the scale from 1/500 to 500, the line
    // of no effect at column 58. Title, heading, three studies, the pooled line and the axis: no
    // blank rows.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Aspirin after infarction");
    EXPECT_EQ(lines[1], with(" Study       OR (95% CI)", 31, "Wt (%)"));
    // Mantel-Haenszel weights b c / n: 14.85, 0.4 and 5.4, in percent of their sum, in columns 32 to 36.
    std::string alpha = with(" Alpha       0.02 ( 0.00- 0.18)  71.9", 39, run(glyph::box_horizontal, 39, 52));
    // The square goes over the interval line, so it has to be drawn after it. Alpha's interval
    // ends at column 52, and the bar at 58 stands clear of it.
    EXPECT_EQ(lines[2], with(with(alpha, 46, std::string(1, glyph::square)), 58, bar));
    std::string beta =
        with(with(" Beta       36.00 ( 7.85-165.2)   1.9", 58, bar), 65, run(glyph::box_horizontal, 65, 74));
    EXPECT_EQ(lines[3], with(beta, 70, std::string(1, glyph::square)));
    // Gamma: the interval crosses the line of no effect, which stays in sight.
    std::string gamma = with(" Gamma       0.81 ( 0.33- 1.98)  26.2", 54, run(glyph::box_horizontal, 54, 60));
    EXPECT_EQ(lines[4], with(with(gamma, 57, std::string(1, glyph::square)), 58, bar));
    // The pooled ratio is the sum of a d / n over the sum of b c / n: (0.35 + 14.4 + 4.4) / 20.65
    // = 0.93. Its diamond covers column 58, so no bar shows in this row.
    EXPECT_EQ(lines[5], with(" M-H pooled  0.93 ( 0.60- 1.44) 100.0", 56, run(glyph::diamond, 56, 59)));
    std::string axis = with("", 38, run(glyph::box_horizontal, 38, 78));
    // The ticks 0.002, 0.01, 0.1, 10, 100 and 500 by the same formula: 0.01 gives 58 - 14.82,
    // column 43. The tick at 43 stays although its label is dropped.
    for (int col : {38, 43, 51, 65, 73, 78}) axis[static_cast<std::size_t>(col)] = glyph::box_tee_down;
    axis[58] = glyph::box_cross;
    EXPECT_EQ(lines[6], axis);
    // "0.01" would run into "0.002": left out.
    std::string labels;
    // A label starts half its length, rounded down, before its tick: "0.002" at 38 - 2 = 36,
    // filling columns 36 to 40. "0.01" would start at 43 - 2 = 41, with no blank between them.
    for (auto [col, text] : {std::pair{36, "0.002"}, {50, "0.1"}, {58, "1"}, {64, "10"}, {72, "100"}, {77, "500"}})
        labels = with(labels, col, text);
    EXPECT_EQ(lines[7], labels);
    // The left text ends at column 56 and the right one starts at 60, leaving the line of no
    // effect at 58 between them.
    EXPECT_EQ(lines[8], with(with("", 42, "favours Aspirin"), 60, "favours control"));
}

TEST(MetaForest, StudyWithoutAnOddsRatioAndUnestimablePool) {
    store::meta_data d = three_studies();
    d.studies = 1;
    d.counts[0][0] = 0;
    d.counts[0][2] = 0;
    std::vector<std::string> lines = report::forest_plot_lines(report::meta_forest_plot(report::meta_analysed(d)));
    ASSERT_EQ(lines.size(), 7u);
    // No events: every Mantel-Haenszel weight b c / n is 0, so there are none to show; the scale
    // is the narrowest, 0.5 to 2.
    EXPECT_EQ(lines[2], with(" Alpha        not estimable", 58, bar));
    EXPECT_EQ(lines[3], with(" M-H pooled   not estimable", 58, bar));
    EXPECT_EQ(lines[5].substr(37), "0.5       0.7        1          1.5      2");
}

TEST(MetaForest, SubgroupsUnderTheirNamesWithTheirDiamonds) {
    store::meta_data d = three_studies();
    d.studies = 5;
    const int more[2][4] = {{12, 100, 20, 100}, {8, 80, 10, 82}};
    for (int i = 3; i < 5; ++i) {
        name(d.study_names[i], i == 3 ? "Delta" : "Eps");
        for (int k = 0; k < 4; ++k) d.counts[i][k] = more[i - 3][k];
    }
    // Women and Men alternate and Delta has a blank name, so the plot has to gather the studies:
    // subgroups in the order they first appear, those without one last.
    const char* subgroups[] = {"Women", "Men", "Women", "", "Men"};
    for (int i = 0; i < 5; ++i) name(d.subgroup_names[i], subgroups[i]);
    report::meta_analysis in = report::meta_analysed(d);
    report::forest_plot p = report::meta_forest_plot(in);
    std::string layout;
    for (const report::forest_row& r : p.rows) layout += r.name + "|";
    EXPECT_EQ(layout,
              "Women|Alpha     |Gamma     |Subtotal|Men|Beta      |Eps       |Subtotal|In no subgroup|"
              "Delta     |M-H pooled|");
    // Each subtotal is the subgroup's Mantel-Haenszel odds ratio, its weight the sum of its studies'.
    stats::study_counts women[] = {in.review.counts[0], in.review.counts[2]};
    stats::pooled_estimate mh = stats::mantel_haenszel_odds_ratio(2, women);
    const report::forest_row& subtotal = p.rows[3];
    EXPECT_EQ(subtotal.kind, report::forest_row_kind::subtotal);
    // The pooled estimate is on the log scale, while the row holds the ratio itself, hence the
    // exponentials.
    EXPECT_NEAR(subtotal.value, std::exp(mh.value), 1e-12);
    EXPECT_NEAR(subtotal.upper, std::exp(mh.upper), 1e-12);
    EXPECT_NEAR(subtotal.weight, p.rows[1].weight + p.rows[2].weight, 1e-12);
    std::vector<std::string> lines = report::forest_plot_lines(p);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2], with(" Women", 58, bar));
    EXPECT_NE(lines[5].find(std::string(2, glyph::diamond)), std::string::npos) << "the subgroup's diamond";
    EXPECT_EQ(lines[12].find(" M-H pooled"), 0u);
}

// On the screen: the plot of 2 x 2 counts (ratios) from row 2, a page of 16 rows at a time.
TEST(MetaForest, OnTheScreenARatioScaleAndItsFavours) {
    screen_test::start();
    store::meta_data d = three_studies();
    name(d.control_name, "Placebo");
    store::catalogue_record record;
    record.number = 0;
    platform::memory_keys({platform::key_f7, platform::key_esc});
    meta::meta_results(&d, record);
    ASSERT_EQ(shots.size(), 2u);
    const std::string& s = shots[1];
    EXPECT_EQ(shot_bytes(s, 4, 1, 5), "Alpha");
    EXPECT_EQ(shot_bytes(s, 7, 1, 10), "M-H pooled");
    // Compared in the console's code page, where each box character is one byte, so that 41 bytes
    // are the 41 columns 38 to 78.
    EXPECT_EQ(shot_bytes(s, 8, 38, 41), screen_test::cp437("┬────┬───────┬──────┼──────┬───────┬────┬"));
    EXPECT_EQ(shot_bytes(s, 9, 36, 5), "0.002");
    EXPECT_EQ(shot_bytes(s, 9, 77, 3), "500");
    EXPECT_EQ(shot_bytes(s, 10, 42, 33), "favours Aspirin   favours Placebo");
    EXPECT_EQ(screen_test::shot_row(s, 11), std::string(80, ' ')) << "nothing under the plot";
}

// Means: the differences on a linear scale about 0, the REML diamond, a second page for 20 studies.
TEST(MetaForest, OnTheScreenADifferenceScaleAndItsPages) {
    screen_test::start();
    store::mec_data d;
    store::mec_data_clear(d);
    d.head.studies = 20;
    name(d.head.treatment_name, "Exercise");
    name(d.head.control_name, "Usual care");
    for (int i = 0; i < 20; ++i) {
        name(d.head.study_names[i], ("S" + std::to_string(i + 1)).c_str());
        // The difference of the means runs from 10.0 - 11.0 = -1.0 for S1 to 11.9 - 11.0 = 0.9 for
        // S20, so the intervals lie on both sides of 0.
        d.study[i] = {20 + i, 10.0 + 0.1 * i, 3.0, 22 + i, 11.0, 3.5};
    }
    store::catalogue_record record;
    record.number = 0;
    platform::memory_keys({platform::key_f7, platform::key_pgdn, platform::key_esc});
    meta::mec_results(&d, record);
    ASSERT_EQ(shots.size(), 3u);
    const std::string& first = shots[1];
    // Limits within -3.76 and 2.64: the scale from -5 to 5, 0 at column 58.
    EXPECT_EQ(shot_bytes(first, 3, 1, 23), "Study       MD (95% CI)");
    EXPECT_EQ(shot_bytes(first, 4, 1, 3), "S1 ");
    EXPECT_EQ(shot_bytes(first, 19, 1, 3), "S16");
    EXPECT_EQ(screen_test::shot_char(first, 20, 58), glyph::box_cross);
    EXPECT_EQ(shot_bytes(first, 21, 37, 42), "-5       -2.5        0        2.5        5");
    // The left text is set to end at column 56, so the 16 characters of "favours Exercise" start
    // at 41, one column before "favours Aspirin" above.
    EXPECT_EQ(shot_bytes(first, 22, 41, 37), "favours Exercise   favours Usual care");
    EXPECT_EQ(shot_bytes(first, 24, 0, 80),
              "<F9>=Funnel plot  <PgDn>=Next page  <PgUp>=Previous page   Page 1 of 2" + std::string(10, ' '));
    const std::string& second = shots[2];
    // The first page took sixteen studies on rows 4 to 19. The remaining four fill rows 4 to 7,
    // which puts the pooled row on row 8.
    EXPECT_EQ(shot_bytes(second, 4, 1, 3), "S17");
    EXPECT_EQ(shot_bytes(second, 8, 1, 4), "REML");
    EXPECT_NE(screen_test::shot_row(second, 8).find(std::string(2, glyph::diamond)), std::string::npos);
    EXPECT_EQ(screen_test::shot_char(second, 9, 58), glyph::box_cross) << "the axis right under the diamond";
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
