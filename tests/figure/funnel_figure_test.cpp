// The funnel plot read back from its SVG: standard error down from 0 at the top, the studies at
// their estimates on the log axis, trim and fill's studies as open circles, the pooled line and
// the pseudo 95% limits meeting at its top.
#include <gtest/gtest.h>

#include <cmath>

#include "figure/funnel_figure.h"
#include "tests/figure/svg_reading.h"

namespace {

using namespace figure;
using figure_test::drawn;
using figure_test::svg_element;
using figure_test::svg_read;

// Draws a fixed set of seven studies with draw_funnel and measures the result against scales
// rebuilt from the SVG's own tick labels, so no expected page coordinate is written down. The
// first test takes the standard error scale from the labels 0.0 and 0.5 and the log scale from 1
// and 2, then places studies, pooled line and limits on them. The second changes the same input so
// that filled studies, limits and legend drop out. In both, the checks stop at once if the SVG
// does not read back.
funnel_input sample_funnel() {
    funnel_input in;
    in.pooled = 0.8;
    in.pooled_label = "Pooled (fixed effect)";
    in.studies = {{0.7, 0.1, false},  {0.9, 0.15, false}, {0.5, 0.3, false}, {1.1, 0.25, false},
                  {0.4, 0.42, false}, {1.6, 0.3, true},   {2.0, 0.42, true}};
    return in;
}

// Tick labels of one axis: those anchored at their end are the vertical axis's.
std::vector<svg_element> vertical_ticks(const svg_read& svg) {
    std::vector<svg_element> out;
    for (const svg_element& e : svg.with_role("tick-label")) {
        if (e.attribute("text-anchor") == "end") out.push_back(e);
    }
    return out;
}

TEST(FunnelFigure, StudiesAgainstStandardErrorFromZeroAtTheTop) {
    const funnel_input in = sample_funnel();
    svg_read svg = drawn([&](canvas& c) { draw_funnel(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;

    std::vector<svg_element> se_ticks = figure_test::by_height(vertical_ticks(svg));
    std::vector<std::string> se_labels;
    for (const svg_element& e : se_ticks) se_labels.push_back(e.text);
    EXPECT_EQ(se_labels, (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}));
    // Linear between the first and last tick, so 0.25 falls halfway. The 0.5 holds only while the
    // last label is "0.5", which the comparison above checks. The result is at the labels' height,
    // hence drop is added to each shape's y before comparing.
    auto y_of = [&](double se) {
        double y0 = se_ticks.front().middle().y, y5 = se_ticks.back().middle().y;
        return y0 + se / 0.5 * (y5 - y0);
    };
    std::vector<std::string> x_labels;
    const svg_element* x1 = nullptr;
    const svg_element* x2 = nullptr;
    const std::vector<svg_element> labels = svg.with_role("tick-label");  // pointers into it are kept
    for (const svg_element& e : labels) {
        if (e.attribute("text-anchor") != "middle") continue;
        x_labels.push_back(e.text);
        if (e.text == "1") x1 = &e;
        if (e.text == "2") x2 = &e;
    }
    EXPECT_EQ(x_labels, (std::vector<std::string>{"0.2", "0.5", "1", "2", "5"}));
    ASSERT_TRUE(x1 != nullptr && x2 != nullptr);
    // One doubling is the distance from label 1 to label 2: 0.5 gives -1 and lands that far left
    // of 1, and 0.8 about -0.32. The assertion above must come first, as both pointers are
    // dereferenced here.
    auto x_of = [&](double v) {
        return x1->number("x") + std::log(v) / std::log(2.0) * (x2->number("x") - x1->number("x"));
    };
    const double drop = 0.5 * 1493.0 / 2048.0 * se_ticks[0].number("font-size");  // tick labels' baselines sit lower

    std::vector<svg_element> observed = svg.with_role("study");
    std::vector<svg_element> added = svg.with_role("filled-study");
    ASSERT_EQ(observed.size(), 5u);
    ASSERT_EQ(added.size(), 2u);
    for (const svg_element& e : added) {
        EXPECT_EQ(e.name, "circle");
        EXPECT_EQ(e.attribute("fill"), "#ffffff");
        EXPECT_EQ(e.attribute("stroke"), "#000000");
    }
    for (const svg_element& e : observed) EXPECT_EQ(e.attribute("fill"), "#000000");
    // Each role has its own counter, so both lists must keep the input's order: the study at 0.4
    // is observed[4] and the next, at 1.6, is added[0]. The asserted sizes keep both indexes in
    // range.
    std::size_t o = 0, a = 0;
    for (const funnel_study& s : in.studies) {
        const svg_element& e = s.filled ? added[a++] : observed[o++];
        EXPECT_NEAR(e.number("cx"), x_of(s.estimate), 0.01) << s.estimate;
        EXPECT_NEAR(e.number("cy") + drop, y_of(s.se), 0.01) << s.se;
    }

    // The pooled line, and the limits from its top to pooled * exp(+/- 1.96 * 0.5) at the foot.
    std::vector<svg_element> pooled = svg.with_role("pooled-line");
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_NEAR(pooled[0].number("x1"), x_of(0.8), 0.01);
    std::vector<svg_element> limits = svg.with_role("funnel-limit");
    ASSERT_EQ(limits.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(limits[k].number("x1"), x_of(0.8), 0.01);
        EXPECT_NEAR(limits[k].number("y1") + drop, y_of(0), 0.01);
        EXPECT_NEAR(limits[k].number("y2") + drop, y_of(0.5), 0.01);
        // The lower limit comes first: with z at 1.96 it ends at 0.8 * exp(-0.98), about 0.30, and
        // the upper at about 2.13. The sample does not set z, so the expectation follows the
        // input's default.
        double sign = k == 0 ? -1 : 1;
        EXPECT_NEAR(limits[k].number("x2"), x_of(0.8 * std::exp(sign * in.z * 0.5)), 0.01);
    }
    std::vector<std::string> legend = svg.texts("legend");
    EXPECT_EQ(legend, (std::vector<std::string>{"Studies", "Studies added by trim and fill", "Pooled (fixed effect)"}));
    EXPECT_NE(svg.text_element("Odds ratio"), nullptr);
    EXPECT_NE(svg.text_element("Standard error"), nullptr);
}

TEST(FunnelFigure, WithoutFilledStudiesOrLimits) {
    funnel_input in = sample_funnel();
    // Turning the two filled studies into observed ones makes seven circles.
    for (funnel_study& s : in.studies) s.filled = false;
    in.limits = false;
    in.pooled_label.clear();
    in.studies.push_back({-1, 0.2, false});  // no ratio: left out
    svg_read svg = drawn([&](canvas& c) { draw_funnel(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.with_role("study").size(), 7u);
    EXPECT_TRUE(svg.with_role("filled-study").empty());
    EXPECT_TRUE(svg.with_role("funnel-limit").empty());
    // With no filled studies and no pooled label the legend goes altogether, while the pooled line
    // stays.
    EXPECT_TRUE(svg.with_role("legend").empty());
    EXPECT_EQ(svg.with_role("pooled-line").size(), 1u);
}

}  // namespace
