// The Kaplan-Meier figure read back from its SVG: step curves through the given steps, the
// censoring ticks, the legend with the log-rank P, the axes and the numbers at risk counted at the
// time ticks, one row a group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "figure/survival_figure.h"
#include "tests/figure/svg_reading.h"

namespace {

using namespace figure;
using figure_test::drawn;
using figure_test::svg_element;
using figure_test::svg_read;

// Feeds draw_survival two small groups whose numbers at risk can be counted by hand, and reads
// curves, ticks, table and legend back from the SVG. Two helpers turn the loose text elements into
// table rows and time labels. The first test takes its scale from the ends of the axis lines and
// checks the whole figure; the others change one side of the input each: limits with chosen time
// ticks, curves that leave the legend no room, and groups without follow-up times.
survival_input two_groups() {
    survival_input in;
    in.time_label = "Time (months)";
    in.logrank_text = "Log-rank P = 0.4113";
    survival_group a;
    a.name = "Group A";
    a.steps = {{0, 1}, {1, 5.0 / 6}, {3, 4.0 / 6}, {6, 4.0 / 9}, {10, 0}};
    a.lower = {1, 0.5, 0.3, 0.1, no_value};
    a.upper = {1, 1, 0.95, 0.8, no_value};
    a.censored = {{4, 4.0 / 6}, {8, 4.0 / 9}};
    a.follow_up = {1, 3, 4, 6, 8, 10};
    survival_group b;
    b.name = "Group B";
    b.steps = {{0, 1}, {5, 0.75}, {7, 0.5}};
    b.lower = {1, 0.4, 0.2};
    b.upper = {1, 1, 0.85};
    b.censored = {{2, 1}, {9, 0.5}, {12, 0.5}};
    b.follow_up = {2, 5, 7, 9, 12};
    in.groups = {a, b};
    return in;
}

// The numbers at risk as rows of text, top to bottom, each left to right.
std::vector<std::vector<std::string>> at_risk_rows(const svg_read& svg) {
    // Keyed by height in hundredths of a millimetre, so 84.998 and 85.004 both become 8500 and
    // rounding cannot split a row. The map runs through its keys upward, which is down the page in
    // SVG.
    std::map<long, std::vector<svg_element>> rows;
    for (const svg_element& e : svg.with_role("at-risk")) rows[std::lround(e.number("y") * 100)].push_back(e);
    std::vector<std::vector<std::string>> out;
    for (auto& [y, row] : rows) {
        std::sort(row.begin(), row.end(),
                  [](const svg_element& l, const svg_element& r) { return l.number("x") < r.number("x"); });
        std::vector<std::string> texts;
        for (const svg_element& e : row) texts.push_back(e.text);
        out.push_back(texts);
    }
    return out;
}

// Keeps the labels in the order of the SVG, without sorting, so a time axis written out of order
// would fail the comparisons.
std::vector<std::string> horizontal_tick_labels(const svg_read& svg) {
    std::vector<std::string> out;
    for (const svg_element& e : svg.with_role("tick-label")) {
        if (e.attribute("text-anchor") == "middle") out.push_back(e.text);
    }
    return out;
}

TEST(SurvivalFigure, StepCurvesCensoringTicksAndTheNumbersAtRisk) {
    const survival_input in = two_groups();
    svg_read svg = drawn([&](canvas& c) { draw_survival(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;

    EXPECT_EQ(horizontal_tick_labels(svg), (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12"}));
    std::vector<std::string> survival_labels;
    for (const svg_element& e : figure_test::by_height(svg.with_role("tick-label"))) {
        if (e.attribute("text-anchor") == "end") survival_labels.push_back(e.text);
    }
    EXPECT_EQ(survival_labels, (std::vector<std::string>{"1.0", "0.8", "0.6", "0.4", "0.2", "0.0"}));
    // Someone is at risk at a tick when their follow-up reaches it, the tick itself included.
    // Group A's times 1, 3, 4, 6, 8 and 10 give 5 at 2 months, 4 at 4 and none at 12; group B
    // still has its last one at 12.
    EXPECT_EQ(at_risk_rows(svg), (std::vector<std::vector<std::string>>{{"6", "5", "4", "3", "2", "1", "0"},
                                                                        {"5", "5", "4", "3", "2", "1", "1"}}));
    EXPECT_EQ(svg.texts("at-risk-group"), (std::vector<std::string>{"Group A", "Group B"}));
    EXPECT_EQ(svg.texts("at-risk-heading"), std::vector<std::string>{"Number at risk"});
    // The table is under the time axis and its label.
    const double axis_label_y = svg.text_element("Time (months)")->number("y");
    for (const svg_element& e : svg.with_role("at-risk")) EXPECT_GT(e.number("y"), axis_label_y);

    // Where a time and a survival fall, from the ends of the axes.
    std::vector<svg_element> axes = svg.with_role("axis");
    ASSERT_EQ(axes.size(), 2u);
    // The vertical axis is the one whose ends share an x, so the two lines may be drawn in either
    // order.
    const svg_element& vertical = axes[0].number("x1") == axes[0].number("x2") ? axes[0] : axes[1];
    const svg_element& horizontal = &vertical == &axes[0] ? axes[1] : axes[0];
    // The time axis ends at 12, the last label. The vertical line must start at its foot, survival
    // 0, and end at survival 1: at(6, 0.5) is then the middle of the plot.
    auto at = [&](double t, double s) {
        double x = horizontal.number("x1") + t / 12 * (horizontal.number("x2") - horizontal.number("x1"));
        double y = vertical.number("y1") + s * (vertical.number("y2") - vertical.number("y1"));
        return point{x, y};
    };

    std::vector<svg_element> curves = svg.with_role("curve");
    ASSERT_EQ(curves.size(), 2u);
    std::vector<point> a = curves[0].points();
    // Five steps need at least nine points: the start, then two for each of the four drops, one at
    // the old level and one at the new.
    ASSERT_GE(a.size(), 9u);
    EXPECT_NEAR(a.front().x, at(0, 1).x, 0.01);
    EXPECT_NEAR(a.front().y, at(0, 1).y, 0.01);
    // A curve that never rises has a y that never shrinks, because y grows downward. The 1e-9 only
    // absorbs rounding.
    for (std::size_t i = 1; i < a.size(); ++i) {
        bool flat = std::fabs(a[i].y - a[i - 1].y) < 1e-9;
        bool drop = std::fabs(a[i].x - a[i - 1].x) < 1e-9;
        EXPECT_TRUE(flat || drop) << i;             // steps only
        EXPECT_GE(a[i].y, a[i - 1].y - 1e-9) << i;  // never rising
    }
    // The drop at 6 months, from 4/6 to 4/9.
    bool found = false;
    // The point before the drop must still be at 4/6 and the point at 6 months at 4/9, so a slope
    // between the steps would not match.
    for (std::size_t i = 1; i < a.size(); ++i) {
        found = found || (std::fabs(a[i].x - at(6, 0).x) < 0.01 && std::fabs(a[i - 1].y - at(0, 4.0 / 6).y) < 0.01 &&
                          std::fabs(a[i].y - at(0, 4.0 / 9).y) < 0.01);
    }
    EXPECT_TRUE(found);
    // Group B's last step is at 7 months, but its longest follow-up is 12, so the curve runs on
    // level at 0.5.
    std::vector<point> b = curves[1].points();
    EXPECT_NEAR(b.back().x, at(12, 0.5).x, 0.01);  // to the last follow-up
    EXPECT_NEAR(b.back().y, at(12, 0.5).y, 0.01);
    EXPECT_EQ(curves[0].attribute("stroke"), "#000000");
    EXPECT_EQ(curves[1].attribute("stroke"), "#0072b2");

    std::vector<svg_element> censored = svg.with_role("censor");
    ASSERT_EQ(censored.size(), 5u);
    // Group A's two censorings and then group B's three, in the order the groups are drawn. Each
    // tick is centred on its curve, at the survival given with its time.
    const survival_step ticks[] = {{4, 4.0 / 6}, {8, 4.0 / 9}, {2, 1}, {9, 0.5}, {12, 0.5}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(censored[i].middle().x, at(ticks[i].time, 0).x, 0.01) << i;
        EXPECT_NEAR(censored[i].middle().y, at(0, ticks[i].survival).y, 0.01) << i;
    }

    EXPECT_EQ(svg.texts("legend"), (std::vector<std::string>{"Group A", "Group B"}));
    EXPECT_EQ(svg.texts("logrank"), std::vector<std::string>{"Log-rank P = 0.4113"});
    EXPECT_TRUE(svg.with_role("limits").empty());  // not asked for
    EXPECT_NE(svg.text_element("Survival probability"), nullptr);
}

// The given ticks replace the chosen ones on the axis and in the table alike: group A has 5 with a
// follow-up of 3 or more, 3 of 6 or more, 1 of 9 or more and none of 12.
TEST(SurvivalFigure, LimitsWhenAskedAndGivenTimeTicks) {
    survival_input in = two_groups();
    in.limits = true;
    in.time_ticks = {0, 3, 6, 9, 12};
    svg_read svg = drawn([&](canvas& c) { draw_survival(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(horizontal_tick_labels(svg), (std::vector<std::string>{"0", "3", "6", "9", "12"}));
    EXPECT_EQ(at_risk_rows(svg),
              (std::vector<std::vector<std::string>>{{"6", "5", "3", "1", "0"}, {"5", "4", "3", "2", "1"}}));
    // A lower and an upper line a group (group A's end where its limits are NaN).
    std::vector<svg_element> limits = svg.with_role("limits");
    EXPECT_EQ(limits.size(), 4u);
    // The dashes keep the limits apart from the solid curves, and both groups share a single
    // legend entry.
    for (const svg_element& e : limits) EXPECT_NE(e.attribute("stroke-dasharray"), "");
    EXPECT_EQ(svg.texts("legend"), (std::vector<std::string>{"Group A", "Group B", "95% limits"}));
}

TEST(SurvivalFigure, TheLegendMovesRightOfThePlotWhenCurvesFillEveryCorner) {
    survival_input in;
    in.logrank_text = "Log-rank P < 0.0001";
    survival_group falling{"Falling", {}, {}, {}, {}, {}, 10};
    // Eleven steps of 0.1 from survival 1 at time 0, through 0.5 at 5, down to 0 at 10.
    for (int t = 0; t <= 10; ++t) falling.steps.push_back({static_cast<double>(t), 1 - t / 10.0});
    // One curve across the top, one across the foot and one falling corner to corner.
    in.groups = {falling,
                 {"Few events", {{0, 1}, {0.5, 0.85}}, {}, {}, {}, {}, 10},
                 {"Early deaths", {{0, 1}, {0.2, 0.1}}, {}, {}, {}, {}, 10}};
    svg_read svg = drawn([&](canvas& c) { draw_survival(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    double axis_right = 0;
    // The larger x2 belongs to the time axis, so this is the right end of the plot.
    for (const svg_element& e : svg.with_role("axis")) axis_right = std::max(axis_right, e.number("x2"));
    std::vector<svg_element> legend = svg.with_role("legend");
    ASSERT_EQ(legend.size(), 3u);
    for (const svg_element& e : legend) {
        EXPECT_GT(e.number("x"), axis_right) << e.text;
        // 160 is the width of the page, so the legend has to start between the plot and the page's
        // edge.
        EXPECT_LT(e.number("x"), 160) << e.text;
    }
    EXPECT_GT(svg.with_role("logrank")[0].number("x"), axis_right);
}

TEST(SurvivalFigure, NoTableWithoutFollowUpTimes) {
    survival_input in = two_groups();
    // The numbers at risk are counted from these times, so without them the heading goes as well.
    // The curves come from the steps and stay.
    for (survival_group& g : in.groups) g.follow_up.clear();
    in.logrank_text.clear();
    svg_read svg = drawn([&](canvas& c) { draw_survival(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_TRUE(svg.with_role("at-risk").empty());
    EXPECT_TRUE(svg.with_role("at-risk-heading").empty());
    EXPECT_TRUE(svg.with_role("logrank").empty());
    EXPECT_EQ(svg.with_role("curve").size(), 2u);
}

}  // namespace
