// The scatter figure read back from its SVG: the points where they fall on the axes, the fitted
// line across the points' range, the band as a filled outline and the named axes.
#include <gtest/gtest.h>

#include "figure/scatter_figure.h"
#include "tests/figure/svg_reading.h"

namespace {

using namespace figure;
using figure_test::drawn;
using figure_test::svg_element;
using figure_test::svg_read;

// Draws five complete points, a fitted line and a band with draw_scatter, then rebuilds both axes'
// scales from four tick labels and checks where everything falls on them. The data's own numbers
// give the expected places, so the checks hold wherever the plot sits on the page. The order of
// the elements in the SVG is checked last, since it decides what covers what.
TEST(ScatterFigure, PointsFittedLineAndBand) {
    scatter_input in;
    in.x_label = "Height (cm)";
    in.y_label = "Weight (kg)";
    in.points = {{152, 50}, {160, 58}, {171, 62}, {178, 71}, {185, 77}, {no_value, 60}};
    in.intercept = -90;
    in.slope = 0.9;
    // Five values, 150 to 190; whole numbers add up exactly in a double, so 190 is reached. At 150
    // the line is at 45 and the band runs from 42 to 48.
    for (double x = 150; x <= 190; x += 10) {
        in.band_x.push_back(x);
        in.band_lower.push_back(-90 + 0.9 * x - 3);
        in.band_upper.push_back(-90 + 0.9 * x + 3);
    }
    in.fit_text = "Weight = -90.0 + 0.90 Height";
    svg_read svg = drawn([&](canvas& c) { draw_scatter(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;

    std::vector<std::string> across, up;
    const svg_element* x150 = nullptr;
    const svg_element* x190 = nullptr;
    const svg_element* y40 = nullptr;
    const svg_element* y80 = nullptr;
    const std::vector<svg_element> labels = svg.with_role("tick-label");  // pointers into it are kept
    for (const svg_element& e : labels) {
        bool horizontal = e.attribute("text-anchor") == "middle";
        (horizontal ? across : up).push_back(e.text);
        if (horizontal && e.text == "150") x150 = &e;
        if (horizontal && e.text == "190") x190 = &e;
        if (!horizontal && e.text == "40") y40 = &e;
        if (!horizontal && e.text == "80") y80 = &e;
    }
    EXPECT_EQ(across, (std::vector<std::string>{"150", "160", "170", "180", "190"}));
    EXPECT_EQ(up, (std::vector<std::string>{"40", "50", "60", "70", "80", "90"}));
    // The pointers are dereferenced from here on, so a missing label must end the test.
    ASSERT_TRUE(x150 && x190 && y40 && y80);
    const double drop = 0.5 * 1493.0 / 2048.0 * y40->number("font-size");
    // 170 falls 20/40, halfway, between the labels 150 and 190, and 50 a quarter of the way from
    // 40 to 80. Taking drop off once is enough: both vertical labels are shifted alike, so their
    // difference needs no correction.
    auto at = [&](double x, double y) {
        return point{x150->number("x") + (x - 150) / 40 * (x190->number("x") - x150->number("x")),
                     y40->number("y") - drop + (y - 40) / 40 * (y80->number("y") - y40->number("y"))};
    };

    std::vector<svg_element> points = svg.with_role("point");
    ASSERT_EQ(points.size(), 5u);  // the one without an x is left out
    // The same index serves both lists only because the point left out is the last of the input.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(points[i].number("cx"), at(in.points[i].x, in.points[i].y).x, 0.01) << i;
        EXPECT_NEAR(points[i].number("cy"), at(in.points[i].x, in.points[i].y).y, 0.01) << i;
    }
    std::vector<svg_element> fit = svg.with_role("fit");
    ASSERT_EQ(fit.size(), 1u);
    // Each check uses one coordinate of at() and passes 0 for the other. The line runs from 46.8
    // at 152 to 76.5 at 185, short of the band's 150 to 190.
    EXPECT_NEAR(fit[0].number("x1"), at(152, 0).x, 0.01);  // across the points' range
    EXPECT_NEAR(fit[0].number("y1"), at(0, -90 + 0.9 * 152).y, 0.01);
    EXPECT_NEAR(fit[0].number("x2"), at(185, 0).x, 0.01);
    EXPECT_NEAR(fit[0].number("y2"), at(0, -90 + 0.9 * 185).y, 0.01);

    std::vector<svg_element> band = svg.with_role("band");
    ASSERT_EQ(band.size(), 1u);
    std::vector<point> outline = band[0].points();
    ASSERT_EQ(outline.size(), 10u);  // the upper edge, then the lower one back
    // The outline starts and ends at x = 150, on the upper edge at 48 and on the lower at 42.
    EXPECT_NEAR(outline[0].y, at(0, -90 + 0.9 * 150 + 3).y, 0.01);
    EXPECT_NEAR(outline[9].y, at(0, -90 + 0.9 * 150 - 3).y, 0.01);
    EXPECT_EQ(svg.with_role("band-edge").size(), 2u);

    // The band under the line and the line under the points.
    auto index_of = [&](const char* role) {
        for (std::size_t i = 0; i < svg.elements.size(); ++i) {
            if (svg.elements[i].role() == role) return i;
        }
        return svg.elements.size();
    };
    EXPECT_LT(index_of("band"), index_of("fit"));
    EXPECT_LT(index_of("fit"), index_of("point"));
    EXPECT_NE(svg.text_element("Height (cm)"), nullptr);
    EXPECT_NE(svg.text_element("Weight (kg)"), nullptr);
    EXPECT_EQ(svg.texts("fit-text"), std::vector<std::string>{"Weight = -90.0 + 0.90 Height"});
}

}  // namespace
