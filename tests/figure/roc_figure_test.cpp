// The ROC figure read back from its SVG: square axes from 0 to 1, the diagonal corner to corner,
// the curves through their points, Youden's points on them and the legend with the AUCs.
#include <gtest/gtest.h>

#include "figure/roc_figure.h"
#include "tests/figure/svg_reading.h"

namespace {

using namespace figure;
using figure_test::drawn;
using figure_test::svg_element;
using figure_test::svg_read;

// Draws two diagnostic tests' curves with draw_roc and checks them against the plot's frame, which
// serves as the scale from 0 to 1 on both axes. The same input goes through a wide and a narrow
// page, and one shared helper checks the geometry of both, so the legend's place must not disturb
// the plot. The last test takes the Youden points away one at a time and follows what remains of
// the markers and the legend.
roc_input two_tests() {
    roc_input in;
    in.title = "Sepsis markers";
    in.tests = {
        {"Procalcitonin", {{0, 0}, {0.1, 0.6}, {0.2, 0.8}, {0.5, 0.9}, {1, 1}}, "AUC 0.86 (0.80 to 0.92)", {0.2, 0.8}},
        {"CRP", {{0, 0}, {0.2, 0.4}, {0.4, 0.7}, {1, 1}}, "AUC 0.71 (0.63 to 0.79)", {0.4, 0.7}}};
    return in;
}

// An ASSERT that fails in here leaves only this helper; the calling test goes on to its legend and
// text checks.
void expect_square_plot(const svg_read& svg, const roc_input& in) {
    std::vector<svg_element> frame = svg.with_role("frame");
    ASSERT_EQ(frame.size(), 1u);
    const double left = frame[0].number("x"), top = frame[0].number("y"), side = frame[0].number("width");
    EXPECT_NEAR(frame[0].number("height"), side, 1e-3);
    // SVG's y grows downward, so sensitivity is measured up from the foot of the frame: (0.2, 0.8)
    // lands 0.2 of a side from the left and 0.2 below the top.
    auto at = [&](point p) { return point{left + p.x * side, top + side - p.y * side}; };

    std::vector<std::string> across, up;
    // The anchor tells the axes apart. Nothing is sorted, so the labels of both axes must be
    // written from 0.0 to 1.0 in the SVG.
    for (const svg_element& e : svg.with_role("tick-label"))
        (e.attribute("text-anchor") == "middle" ? across : up).push_back(e.text);
    const std::vector<std::string> unit = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    EXPECT_EQ(across, unit);
    EXPECT_EQ(up, unit);

    std::vector<svg_element> diagonal = svg.with_role("diagonal");
    ASSERT_EQ(diagonal.size(), 1u);
    EXPECT_NEAR(diagonal[0].number("x1"), at({0, 0}).x, 0.01);
    EXPECT_NEAR(diagonal[0].number("y1"), at({0, 0}).y, 0.01);
    EXPECT_NEAR(diagonal[0].number("x2"), at({1, 1}).x, 0.01);
    EXPECT_NEAR(diagonal[0].number("y2"), at({1, 1}).y, 0.01);

    std::vector<svg_element> curves = svg.with_role("curve");
    std::vector<svg_element> youden = svg.with_role("youden");
    // Both lists are indexed by test below, so there must be one curve and one marker a test, in
    // the input's order.
    ASSERT_EQ(curves.size(), in.tests.size());
    ASSERT_EQ(youden.size(), in.tests.size());
    for (std::size_t i = 0; i < in.tests.size(); ++i) {
        std::vector<point> read = curves[i].points();
        // Equal counts mean the curve is drawn through the given points alone, with none added or
        // thinned out.
        ASSERT_EQ(read.size(), in.tests[i].points.size());
        for (std::size_t k = 0; k < read.size(); ++k) {
            EXPECT_NEAR(read[k].x, at(in.tests[i].points[k]).x, 0.01);
            EXPECT_NEAR(read[k].y, at(in.tests[i].points[k]).y, 0.01);
        }
        EXPECT_NEAR(youden[i].number("cx"), at(in.tests[i].youden).x, 0.01);
        EXPECT_NEAR(youden[i].number("cy"), at(in.tests[i].youden).y, 0.01);
        // The shared colour is what ties a marker to its curve.
        EXPECT_EQ(youden[i].attribute("stroke"), curves[i].attribute("stroke"));
    }
}

TEST(RocFigure, SquareAxesDiagonalCurvesAndYoudenPoints) {
    const roc_input in = two_tests();
    for (double width : {160.0, 90.0}) {  // the legend beside the square, and inside it
        svg_read svg = drawn([&](canvas& c) { draw_roc(c, in); }, width, 100);
        ASSERT_TRUE(svg.ok) << svg.error;
        // Names the page width in any failure below, including those inside the helper.
        SCOPED_TRACE(width);
        expect_square_plot(svg, in);
        std::vector<std::string> legend = svg.texts("legend");
        // Searched for one by one, so the order of the legend's texts does not matter.
        for (const char* text :
             {"Procalcitonin", "CRP", "AUC 0.86 (0.80 to 0.92)", "AUC 0.71 (0.63 to 0.79)", "Best cut-off (Youden)"})
            EXPECT_NE(std::find(legend.begin(), legend.end(), text), legend.end()) << text;
        EXPECT_EQ(svg.texts("title"), std::vector<std::string>{"Sepsis markers"});
        EXPECT_NE(svg.text_element("1 - Specificity"), nullptr);
        EXPECT_NE(svg.text_element("Sensitivity"), nullptr);
        // Every text inside the page.
        for (const svg_element& e : svg.elements) {
            if (e.name != "text") continue;
            EXPECT_GE(e.number("x"), 0) << e.text;
            EXPECT_LE(e.number("x"), width) << e.text;
        }
    }
}

TEST(RocFigure, NoYoudenPointWhereNoneIsGiven) {
    roc_input in = two_tests();
    // A point without values gets no marker, and the other test keeps its own.
    in.tests[1].youden = {no_value, no_value};
    svg_read svg = drawn([&](canvas& c) { draw_roc(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.with_role("youden").size(), 1u);
    // With the last marker gone, its legend entry must go too.
    in.tests[0].youden = {no_value, no_value};
    svg = drawn([&](canvas& c) { draw_roc(c, in); });
    std::vector<std::string> legend = svg.texts("legend");
    EXPECT_EQ(std::find(legend.begin(), legend.end(), "Best cut-off (Youden)"), legend.end());
}

}  // namespace
