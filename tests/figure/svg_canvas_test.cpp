// The SVG back end: what each shape becomes, and that any text from user data (names with markup,
// quotes, control bytes or broken UTF-8) still makes well-formed XML that reads back as the text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "figure/canvas.h"
#include "figure/style.h"
#include "figure/svg_canvas.h"
#include "tests/figure/svg_reading.h"

namespace {

using namespace figure;
using figure_test::drawn;

// Sends shapes through the draw functions and checks them at two stages: whether the canvas
// records them at all, and what elements the recorded ones become in the SVG. Shapes are drawn
// with a role as their last argument and found again by it after parsing. The text tests compare
// what an XML reader gets back with the expected printable form, so replacing bad bytes and
// escaping markup are checked together.
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(SvgCanvas, ShapesBecomeElementsInMillimetresWithTheirPens) {
    figure_test::svg_read svg = drawn([](canvas& c) {
        c.title = "Trial & error";
        draw_line(c, {10, 20}, {30.25, 20}, stroke{0.3, blue, {1.2, 0.8}}, "dashed");
        draw_polyline(c, {{1, 2}, {3, 4}, {5, 6}}, stroke{0.25, black}, "steps");
        draw_rectangle(c, {5, 6}, 2, 3, filled(vermillion), "box");
        draw_polygon(c, {{0, 0}, {1, 0}, {0, 1}}, paint{white, stroke{0.2, black}}, "open");
        draw_circle(c, {50, 50}, 0.8, outlined(stroke{0.25, black}), "ring");
        text_style style = text_in(8, anchor::end, true);
        style.angle = 90;
        draw_text(c, {40, 60}, "Sensitivity", style, "label");
    });
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.root, "svg");
    // The viewBox repeats the page's size in millimetres, so one SVG unit is one millimetre and
    // coordinates pass through unconverted.
    const auto& root = svg.elements[0];
    EXPECT_EQ(root.attribute("width"), "160mm");
    EXPECT_EQ(root.attribute("height"), "100mm");
    EXPECT_EQ(root.attribute("viewBox"), "0 0 160 100");
    ASSERT_NE(svg.text_element("Trial & error"), nullptr);  // the <title>

    auto line = svg.with_role("dashed");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].name, "line");
    EXPECT_DOUBLE_EQ(line[0].number("x2"), 30.25);
    EXPECT_EQ(line[0].attribute("stroke"), "#0072b2");
    EXPECT_EQ(line[0].attribute("stroke-width"), "0.3");
    EXPECT_EQ(line[0].attribute("stroke-dasharray"), "1.2 0.8");
    auto steps = svg.with_role("steps");
    ASSERT_EQ(steps.size(), 1u);
    // SVG fills a polyline black unless told otherwise, which would turn a step curve into a solid
    // shape.
    EXPECT_EQ(steps[0].attribute("fill"), "none");
    EXPECT_EQ(steps[0].points().size(), 3u);
    EXPECT_EQ(steps[0].attribute("stroke-dasharray"), "");
    auto box = svg.with_role("box");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].attribute("fill"), "#d55e00");
    // A shape that is only filled carries no stroke, and the ring below is the reverse.
    EXPECT_EQ(box[0].attribute("stroke"), "");
    auto open = svg.with_role("open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].attribute("fill"), "#ffffff");
    EXPECT_EQ(open[0].attribute("stroke"), "#000000");
    auto ring = svg.with_role("ring");
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].attribute("fill"), "none");
    EXPECT_DOUBLE_EQ(ring[0].number("r"), 0.8);

    auto label = svg.with_role("label");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, "Sensitivity");
    EXPECT_EQ(label[0].attribute("font-family"), "DejaVu Sans");
    // 8 * 25.4 / 72 is about 2.822; the tolerance leaves room for a number written with few
    // decimals.
    EXPECT_NEAR(label[0].number("font-size"), 8 * 25.4 / 72, 0.001);  // 8 pt in mm
    EXPECT_EQ(label[0].attribute("text-anchor"), "end");
    EXPECT_EQ(label[0].attribute("font-weight"), "bold");
    // The style's angle turns counterclockwise, while a positive SVG rotation turns clockwise on
    // the page, hence -90. The centre is the text's own position, so the text turns in place.
    EXPECT_EQ(label[0].attribute("transform"), "rotate(-90 40 60)");
}

// Works on the canvas itself, as the shapes must be dropped when drawn, before any SVG is written.
// Each call has one unusable number: a coordinate, a negative width, a radius, a text size or a
// pen width. One infinite point drops the whole polyline. The valid line at the end shows that the
// canvas does record shapes.
TEST(SvgCanvas, ShapesWithMissingNumbersAreLeftOut) {
    canvas c;
    draw_line(c, {nan, 0}, {1, 1}, stroke{});
    draw_polyline(c, {{0, 0}, {1, std::numeric_limits<double>::infinity()}}, stroke{});
    draw_rectangle(c, {0, 0}, -1, 2, filled(black));
    draw_circle(c, {0, 0}, nan, filled(black));
    draw_text(c, {0, nan}, "x", text_in(8));
    draw_text(c, {0, 0}, "x", text_in(nan));
    draw_line(c, {0, 0}, {1, 1}, stroke{nan, black});
    EXPECT_TRUE(c.items.empty());
    draw_line(c, {0, 0}, {1, 1}, stroke{});
    EXPECT_EQ(c.items.size(), 1u);
}

TEST(SvgCanvas, HostileTextIsEscapedAndReadsBackAsItsPrintableForm) {
    // The bytes 01, 1b, 7f and ff each come back as U+FFFD, and the tab and the newline as spaces.
    // The accented letter, the Greek letter and the superscript are valid UTF-8 and stay.
    const std::string hostile =
        "<script>alert(\"x\")</script> & 'Smith' \x01\x1b[31m\x7f\ttab\nline\xff \xC3\xA9 \xCF\x84\xC2\xB2";
    const std::string expected =
        "<script>alert(\"x\")</script> & 'Smith' \xEF\xBF\xBD\xEF\xBF\xBD[31m\xEF\xBF\xBD tab line\xEF\xBF\xBD "
        "\xC3\xA9 "
        "\xCF\x84\xC2\xB2";
    figure_test::svg_read svg = drawn([&](canvas& c) {
        c.title = hostile;
        text_style style = text_in(8);
        // The quote would end the attribute if written as it is; the checks below want the whole
        // string back as the font family and no onload attribute.
        style.family = "Evil\" onload=\"x";
        draw_text(c, {10, 10}, hostile, style, "name");
    });
    ASSERT_TRUE(svg.ok) << svg.error;
    auto name = svg.with_role("name");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].text, expected);
    EXPECT_EQ(name[0].attribute("font-family"), "Evil\" onload=\"x");
    EXPECT_EQ(name[0].attributes.count("onload"), 0u);
    EXPECT_EQ(svg.elements[1].name, "title");
    EXPECT_EQ(svg.elements[1].text, expected);
    // The tags must arrive as characters of a text, not as an element of their own.
    for (const auto& e : svg.elements) EXPECT_NE(e.name, "script");
}

// Bytes that are not valid UTF-8 are replaced one for one: the overlong pair gives two U+FFFD, the
// surrogate three and the cut sequence two. A well-formed character that is not allowed, such as
// the C1 control, gives a single one. CR and LF become a space each.
TEST(SvgCanvas, PrintableTextKeepsValidUtf8AndReplacesWhatXmlCannotHold) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct {
        std::string in, out;
    } cases[] = {
        {"Müller 2004", "Müller 2004"},
        {"\xF0\x9F\x98\x80 four bytes", "\xF0\x9F\x98\x80 four bytes"},
        {"nul\0byte", "nul" + fffd + "byte"},
        {"bell\a", "bell" + fffd},
        {"a\r\nb", "a  b"},
        {"\xC0\xAF overlong", fffd + fffd + " overlong"},
        {"\xED\xA0\x80 surrogate", fffd + fffd + fffd + " surrogate"},
        {"\xEF\xBF\xBE not a character", fffd + " not a character"},
        {"\xC2\x85 C1 control", fffd + " C1 control"},
        {"cut \xE2\x82", "cut " + fffd + fffd},
        {"\xF4\x90\x80\x80 beyond U+10FFFF", fffd + fffd + fffd + fffd + " beyond U+10FFFF"},
        {"Latin-1 caf\xE9", "Latin-1 caf" + fffd},
    };
    // Built from a plain literal, the string would end at the nul byte after "nul"; the length of
    // 8 keeps all of it.
    cases[2].in = std::string("nul\0byte", 8);
    for (const auto& k : cases) {
        EXPECT_EQ(printable_text(k.in), k.out) << k.in;
        // Each case also goes through a drawing, since text that is printable must still survive
        // the XML and its reader unchanged.
        figure_test::svg_read svg = drawn([&](canvas& c) { draw_text(c, {1, 1}, k.in, text_in(8), "t"); });
        ASSERT_TRUE(svg.ok) << k.in << "\n" << svg.error;
        EXPECT_EQ(svg.texts("t"), std::vector<std::string>{k.out});
    }
}

}  // namespace
