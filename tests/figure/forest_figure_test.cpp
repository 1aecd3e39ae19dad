// The forest plot read back from its SVG: the study squares in the studies' order, placed on the
// axis at their estimates and sized by weight; the diamonds; the ticks; the line of no effect;
// the favours labels; the arrows of limits off the axis; the notes; and text that shrinks to fit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "figure/forest_figure.h"
#include "tests/figure/svg_reading.h"

namespace {

using namespace figure;
using figure_test::by_height;
using figure_test::drawn;
using figure_test::svg_element;
using figure_test::svg_read;

// Serves both as the open upper limit of a study and as the starting value of the searches for a
// polygon's ends.
const double infinity = std::numeric_limits<double>::infinity();

// The estimate's text is printed from the same numbers that place the square, so the two agree up
// to rounding to two decimals. The weight's text is cut to a whole percent, and the two counts are
// the same for all studies.
forest_study study(std::string name, double estimate, double lower, double upper, double weight) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f (%.2f, %.2f)", estimate, lower, upper);
    forest_study s{std::move(name),
                   {"12/100", "20/100"},
                   text,
                   std::to_string(static_cast<int>(weight)) + "%",
                   estimate,
                   lower,
                   upper,
                   weight};
    return s;
}

// A plot that uses each optional part: headings, subtotals, two overall estimates and the notes.
// The weights 20, 40, 30 and 10 add up to 100, and the subtotals' 60% and 40% are their sums by
// group.
forest_input two_subgroups() {
    forest_input in;
    in.title = "Aspirin and stroke";
    in.column_headings = {"Aspirin n/N", "Placebo n/N"};
    in.estimate_heading = "Risk ratio (95% CI)";
    in.axis_label = "Risk ratio";
    in.treatment = "aspirin";
    in.control = "placebo";
    forest_group primary{"Primary prevention",
                         {study("Alpha 1998", 0.6, 0.31, 1.16, 20), study("O'Brien & <Co> 2001", 0.9, 0.6, 1.35, 40)},
                         {{"Subtotal", "0.80 (0.58, 1.10)", "60%", 0.8, 0.58, 1.1}},
                         "Heterogeneity: I² = 0%"};
    // Delta's upper limit is infinite and cannot be on any axis, which is what calls for an arrow.
    // The empty last field means that this group has no heterogeneity line.
    forest_group secondary{"Secondary prevention",
                           {study("Gamma 2005", 1.3, 0.7, 2.4, 30), study("Delta 2010", 0.5, 0.3, infinity, 10)},
                           {{"Subtotal", "1.00 (0.62, 1.60)", "40%", 1.0, 0.62, 1.6}},
                           ""};
    in.groups = {primary, secondary};
    in.overall = {{"Fixed effect", "0.85 (0.68, 1.06)", "100%", 0.85, 0.68, 1.06},
                  {"Random effects", "0.88 (0.62, 1.25)", "100%", 0.88, 0.62, 1.25}};
    in.heterogeneity = "Heterogeneity: τ² = 0.02; χ² = 4.1, df = 3 (P = 0.25); I² = 27%";
    in.overall_test = "Test for overall effect: Z = 1.45 (P = 0.15)";
    in.subgroup_differences = "Test for subgroup differences: χ² = 0.6, df = 1 (P = 0.44)";
    return in;
}

// The x of a value on the plot's axis, from where two of its tick labels stand.
struct axis_reader {
    // The positions on the page of two ticks, and the values those ticks stand for; the two values
    // must differ, or x() divides by zero.
    double x_a, x_b, v_a, v_b;
    bool log;
    double x(double v) const {
        // On a log axis equal ratios take equal lengths, so the interpolation is done on
        // logarithms. With ticks at 1 and 2, the value 0.5 comes out as far left of 1 as 2 is to
        // the right. Values outside the two ticks work as well.
        auto f = [this](double u) { return log ? std::log(u) : u; };
        return x_a + (f(v) - f(v_a)) / (f(v_b) - f(v_a)) * (x_b - x_a);
    }
};

// Finds the two ticks by their printed labels and takes both position and value from them, so the
// tests need not know the page's layout. The labels must be given just as drawn, "0.5" and not
// "0.50".
axis_reader reader(const svg_read& svg, const std::string& a, const std::string& b, bool log) {
    const svg_element* ea = nullptr;
    const svg_element* eb = nullptr;
    const std::vector<svg_element> labels = svg.with_role("tick-label");  // pointers into it are kept
    for (const svg_element& e : labels) {
        if (e.text == a) ea = &e;
        if (e.text == b) eb = &e;
    }
    // An ASSERT would not compile in a function that returns a value, so the failure is recorded
    // here and the next line leaves with a harmless reader whose ticks are 0 and 1 apart.
    EXPECT_TRUE(ea != nullptr && eb != nullptr) << a << " " << b;
    if (ea == nullptr || eb == nullptr) return {0, 1, 0, 1, false};
    return {ea->number("x"), eb->number("x"), std::stod(a), std::stod(b), log};
}

// The middle of a text's row: its baseline less half a capital's height.
double row_middle(const svg_element& text) {
    // SVG's y grows down the page, so moving up from the baseline is a subtraction. At a font size
    // of 2 the middle lies 0.5 * 0.729 * 2 = 0.729 above the baseline.
    return text.number("y") - 0.5 * 1493.0 / 2048.0 * text.number("font-size");
}

double left_of(const svg_element& polygon) {
    // Starting from infinity, the first corner replaces it; a polygon without points stays
    // infinite and fails the comparison it is used in.
    double x = infinity;
    for (point p : polygon.points()) x = std::min(x, p.x);
    return x;
}
double right_of(const svg_element& polygon) {
    double x = -infinity;
    for (point p : polygon.points()) x = std::max(x, p.x);
    return x;
}

TEST(ForestFigure, SquaresFollowTheStudiesOnTheLogAxisSizedByWeight) {
    const forest_input in = two_subgroups();
    svg_read svg = drawn([&](canvas& c) { draw_forest(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;

    // The limits that are finite run from 0.30 to 2.4, and the ticks just outside them are 0.2 and
    // 5; Delta's infinite limit does not stretch the axis.
    EXPECT_EQ(svg.texts("tick-label"), (std::vector<std::string>{"0.2", "0.5", "1", "2", "5"}));
    const axis_reader axis = reader(svg, "1", "2", true);

    std::vector<svg_element> names = svg.with_role("study-name");
    // Sorted by their place on the page, so that index i means the same row for names and squares,
    // whatever the order of the elements in the file.
    std::vector<svg_element> squares = by_height(svg.with_role("study"));
    const std::vector<std::string> order = {"Alpha 1998", "O'Brien & <Co> 2001", "Gamma 2005", "Delta 2010"};
    std::vector<std::string> read_names;
    for (const svg_element& e : by_height(names)) read_names.push_back(e.text);
    EXPECT_EQ(read_names, order);
    ASSERT_EQ(squares.size(), 4u);
    // Pointers into the input in the order the rows should have, the first group's studies before
    // the second's.
    const forest_study* studies[] = {&in.groups[0].studies[0], &in.groups[0].studies[1], &in.groups[1].studies[0],
                                     &in.groups[1].studies[1]};
    const double heaviest_side = squares[1].number("width");  // weight 40
    for (std::size_t i = 0; i < 4; ++i) {
        // A square belongs to its study only if it is level with the name, so its height on the
        // page is checked against the row as well as its place on the axis.
        EXPECT_NEAR(squares[i].middle().y, row_middle(by_height(names)[i]), 0.01) << order[i];
        EXPECT_NEAR(squares[i].middle().x, axis.x(studies[i]->estimate), 0.01) << order[i];
        EXPECT_NEAR(squares[i].number("width"), squares[i].number("height"), 0.002);
        // Area in proportion to weight.
        EXPECT_NEAR(squares[i].number("width") / heaviest_side, std::sqrt(studies[i]->weight / 40), 0.005) << order[i];
    }
    for (const char* text : {"0.60 (0.31, 1.16)", "0.90 (0.60, 1.35)", "20%", "40%", "12/100", "20/100"})
        EXPECT_NE(svg.text_element(text), nullptr) << text;
}

TEST(ForestFigure, DiamondsSpanThePooledLimitsOfSubgroupsAndOverall) {
    const forest_input in = two_subgroups();
    svg_read svg = drawn([&](canvas& c) { draw_forest(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    const axis_reader axis = reader(svg, "0.5", "2", true);
    std::vector<svg_element> diamonds = by_height(svg.with_role("diamond"));
    // The order expected down the page: each group's subtotal, then the two overall estimates in
    // the order they were given.
    const forest_pooled* pooled[] = {&in.groups[0].pooled[0], &in.groups[1].pooled[0], &in.overall[0], &in.overall[1]};
    ASSERT_EQ(diamonds.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(diamonds[i].points().size(), 4u);
        EXPECT_NEAR(left_of(diamonds[i]), axis.x(pooled[i]->lower), 0.01) << i;
        EXPECT_NEAR(right_of(diamonds[i]), axis.x(pooled[i]->upper), 0.01) << i;
        // The second corner is the one that stands at the estimate, so the check depends on the
        // order in which the corners are drawn. The estimate need not be halfway between the
        // limits.
        EXPECT_NEAR(diamonds[i].points()[1].x, axis.x(pooled[i]->estimate), 0.01) << i;
    }
    // Fixed effect filled, random effects open.
    EXPECT_EQ(diamonds[2].attribute("fill"), "#000000");
    EXPECT_EQ(diamonds[3].attribute("fill"), "#ffffff");
    std::vector<std::string> labels;
    for (const svg_element& e : by_height(svg.with_role("pooled-label"))) labels.push_back(e.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Subtotal", "Subtotal", "Fixed effect", "Random effects"}));
    EXPECT_EQ(svg.texts("group-heading"), (std::vector<std::string>{"Primary prevention", "Secondary prevention"}));
    // Only the first group has such a text; the second one's empty text must leave no element
    // behind.
    EXPECT_EQ(svg.texts("subgroup-heterogeneity"), std::vector<std::string>{"Heterogeneity: I² = 0%"});

    // The groups' rows: heading, studies, diamond, in that order down the page.
    double heading_b = row_middle(*svg.text_element("Secondary prevention"));
    // A larger y is lower on the page: the second heading has to stand below the first subtotal
    // and above Gamma, the third square.
    EXPECT_GT(heading_b, diamonds[0].middle().y);
    EXPECT_LT(heading_b, by_height(svg.with_role("study"))[2].middle().y);
}

TEST(ForestFigure, NoEffectLineFavoursLabelsArrowsAndNotes) {
    // Not const, because the end of the test swaps the sides and draws the same input again.
    forest_input in = two_subgroups();
    svg_read svg = drawn([&](canvas& c) { draw_forest(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    const axis_reader axis = reader(svg, "1", "5", true);
    std::vector<svg_element> no_effect = svg.with_role("no-effect");
    ASSERT_EQ(no_effect.size(), 1u);
    EXPECT_NEAR(no_effect[0].number("x1"), axis.x(1), 0.01);
    EXPECT_NEAR(no_effect[0].number("x2"), axis.x(1), 0.01);
    std::vector<svg_element> pooled_line = svg.with_role("pooled-line");
    ASSERT_EQ(pooled_line.size(), 1u);
    // There are two overall estimates but one line, and it stands at the first of them, 0.85, not
    // at 0.88.
    EXPECT_NEAR(pooled_line[0].number("x1"), axis.x(0.85), 0.01);
    EXPECT_NE(pooled_line[0].attribute("stroke-dasharray"), "");

    std::vector<svg_element> favours = svg.with_role("favours");
    ASSERT_EQ(favours.size(), 2u);
    EXPECT_EQ(favours[0].text, "Favours aspirin");
    // Text anchored at its end runs to the left of its x, so this label grows away from the line
    // of no effect and cannot cross it.
    EXPECT_EQ(favours[0].attribute("text-anchor"), "end");
    EXPECT_LT(favours[0].number("x"), axis.x(1));
    EXPECT_EQ(favours[1].text, "Favours placebo");
    EXPECT_GT(favours[1].number("x"), axis.x(1));

    // Delta's upper limit is infinite: its line ends in an arrow at the axis's right end.
    std::vector<svg_element> axis_line = svg.with_role("axis");
    ASSERT_EQ(axis_line.size(), 1u);
    std::vector<svg_element> arrows = svg.with_role("arrow");
    // One arrow only: the other limits, from 0.31 to 2.4, lie inside the axis of 0.2 to 5.
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(right_of(arrows[0]), axis_line[0].number("x2"), 0.01);
    EXPECT_NEAR(arrows[0].middle().y, row_middle(*svg.text_element("Delta 2010")), 0.3);

    const double axis_y = axis_line[0].number("y1");
    // Each pass compares with the element before, so the loop checks the whole order down the
    // page, starting from the axis line.
    double previous = axis_y;
    for (const char* role : {"axis-label", "favours", "heterogeneity", "overall-test", "subgroup-differences"}) {
        std::vector<svg_element> found = svg.with_role(role);
        ASSERT_FALSE(found.empty()) << role;
        EXPECT_GT(found[0].number("y"), previous) << role;
        // The page is 100 high, so a note beyond that would be cut off.
        EXPECT_LT(found[0].number("y"), 100) << role;
        previous = found[0].number("y");
    }
    EXPECT_EQ(svg.texts("heterogeneity"), std::vector<std::string>{in.heterogeneity});
    EXPECT_EQ(svg.texts("overall-test"), std::vector<std::string>{in.overall_test});

    // By default the treatment's label is on the left; the flag exchanges the two labels.
    in.treatment_right = true;
    svg = drawn([&](canvas& c) { draw_forest(c, in); });
    EXPECT_EQ(svg.texts("favours"), (std::vector<std::string>{"Favours placebo", "Favours aspirin"}));
}

TEST(ForestFigure, DifferencesGoOnALinearAxisRoundZero) {
    forest_input in;
    // On this scale no effect is 0 instead of 1, and negative limits are possible, which a log
    // axis could not show.
    in.scale = effect_scale::difference;
    in.groups = {
        {"",
         {study("Ames", -1.5, -3.0, 0.0, 30), study("Berg", 0.5, -0.5, 1.5, 50), study("Cole", 2.0, 0.8, 3.2, 20)},
         {},
         ""}};
    in.overall = {{"Random effects", "0.40 (-0.40, 1.20)", "100%", 0.4, -0.4, 1.2}};
    svg_read svg = drawn([&](canvas& c) { draw_forest(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    // The limits run from -3.0 to 3.2, so steps of 2 need -4 and 4 to cover them.
    EXPECT_EQ(svg.texts("tick-label"), (std::vector<std::string>{"-4", "-2", "0", "2", "4"}));
    const axis_reader axis = reader(svg, "0", "2", false);
    EXPECT_NEAR(svg.with_role("no-effect")[0].number("x1"), axis.x(0), 0.01);
    std::vector<svg_element> squares = by_height(svg.with_role("study"));
    ASSERT_EQ(squares.size(), 3u);
    const double estimates[] = {-1.5, 0.5, 2.0};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(squares[i].middle().x, axis.x(estimates[i]), 0.01);
    EXPECT_EQ(svg.with_role("diamond").size(), 1u);
    // Neither a treatment nor a control is named, the limits all fit, and the only group has no
    // heading, so none of these elements may appear.
    EXPECT_TRUE(svg.with_role("favours").empty());
    EXPECT_TRUE(svg.with_role("arrow").empty());
    EXPECT_TRUE(svg.with_role("group-heading").empty());
}

TEST(ForestFigure, AGivenAxisCutsLimitsWithArrowsAndDropsSquaresOffIt) {
    forest_input in;
    in.groups = {{"", {study("Inside", 1.2, 0.8, 1.8, 50), study("Below", 0.3, 0.1, 0.9, 50)}, {}, ""}};
    // The bounds are given here instead of being worked out from the data, so limits and even
    // estimates can fall outside them.
    in.axis_lower = 0.5;
    in.axis_upper = 2;
    svg_read svg = drawn([&](canvas& c) { draw_forest(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    EXPECT_EQ(svg.texts("tick-label"), (std::vector<std::string>{"0.5", "1", "2"}));
    EXPECT_EQ(svg.with_role("study").size(), 1u);  // Below's estimate is off the axis
    std::vector<svg_element> arrows = svg.with_role("arrow");
    // Below's lower limit of 0.1 is cut at the left end, while its upper limit of 0.9 is on the
    // axis, as are both of Inside's.
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(left_of(arrows[0]), svg.with_role("axis")[0].number("x1"), 0.01);
    std::vector<svg_element> limits = by_height(svg.with_role("limits"));
    // Below keeps its line although its square is dropped, because part of its interval is still
    // on the axis; being the lower row, it is limits[1].
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_GT(limits[1].number("x1"), svg.with_role("axis")[0].number("x1"));  // starts after the arrow
}

TEST(ForestFigure, AHundredStudiesShrinkTheTextToFitThePage) {
    forest_input in;
    in.column_headings = {"Treatment", "Control"};
    in.estimate_heading = "Odds ratio (95% CI)";
    in.treatment = "treatment";
    in.control = "control";
    forest_group group;
    for (int i = 0; i < 100; ++i) {
        // The sine varies the estimates between about 0.67 and 1.49 and gives the same values on
        // each run. Dividing and multiplying by 1.8 puts the limits at equal distances on the log
        // axis.
        double estimate = std::exp(0.4 * std::sin(i));
        group.studies.push_back(study("Study " + std::to_string(i + 1), estimate, estimate / 1.8, estimate * 1.8, 1));
    }
    in.groups = {group};
    in.overall = {{"Fixed effect", "1.02 (0.95, 1.10)", "100%", 1.02, 0.95, 1.10}};
    in.heterogeneity = "Heterogeneity: I² = 0%";
    in.overall_test = "Test for overall effect: Z = 0.50 (P = 0.62)";
    svg_read svg = drawn([&](canvas& c) { draw_forest(c, in); });
    ASSERT_TRUE(svg.ok) << svg.error;
    std::vector<svg_element> names = by_height(svg.with_role("study-name"));
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(svg.with_role("study").size(), 100u);
    const double size = names[0].number("font-size");
    // 8 points in millimetres, about 2.82: with a hundred rows the text has to be smaller than
    // that.
    EXPECT_LT(size, 8 * 25.4 / 72);
    for (std::size_t i = 1; i < names.size(); ++i) {
        EXPECT_EQ(names[i].text, "Study " + std::to_string(i + 1));
        // Baselines at least one font size apart keep neighbouring rows clear of each other,
        // however small the text has become.
        EXPECT_GE(names[i].number("y") - names[i - 1].number("y"), size) << i;  // lines never overlap
    }
    std::vector<svg_element> last = svg.with_role("overall-test");
    ASSERT_EQ(last.size(), 1u);
    // With no subgroup text given, this note is the lowest of those set here, so its fit stands
    // for the whole plot's: its baseline may reach 97, with 0.01 allowed for rounding.
    EXPECT_LE(last[0].number("y"), 100 - 3 + 0.01);  // inside the bottom margin
}

}  // namespace
