// corvale plot: the figure of each kind read back from its SVG against R's values for the data
// sets it was imported from (tests/cli/plot_values.h): the forest plots' studies in the order of
// their subgroups with their squares, diamonds, ticks and lines of tests, the funnel plots' filled
// studies, the Kaplan-Meier curves with the numbers at risk, the regression's line and band, the
// ROC curves with their areas and Youden points; the PDF and PNG of a figure each; and the
// refusals, none of which leaves a file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"
#include "store/regression_data.h"
#include "tests/cli/cli_data_sets.h"
#include "tests/cli/command_run.h"
#include "tests/cli/plot_values.h"
#include "tests/figure/svg_reading.h"
#include "tests/support/small_disk.h"

namespace {

using cli_test::corvale;
using figure_test::svg_element;
using figure_test::svg_read;
namespace fs = std::filesystem;
namespace pv = plot_values;

// The data set imported from CSV text as data set 1 of its kind.
void imported(const char* kind, const char* csv) {
    // The CSV goes into the current folder and is removed once the import succeeds, so later
    // listings of the folder hold just the data set. The file's name matters too, since the data
    // set gets its title from it. ASSERT_EQ returns from this helper alone; after a failed import
    // the calling test still goes on.
    file_test::file_put("data.csv", csv);
    cli_test::run_result r = corvale(std::string("import ") + kind + " data.csv");
    ASSERT_EQ(r.status, 0) << r.err;
    fs::remove("data.csv");
}

// The SVG that `corvale plot <arguments>` writes to figure.svg, read back.
svg_read plotted(const std::string& arguments) {
    // A figure left by an earlier call is removed first, so that a plot that fails cannot be
    // judged by the older file. The checks are EXPECT because ASSERT needs a function returning
    // void; callers therefore assert svg.ok before they index into the result.
    fs::remove("figure.svg");
    cli_test::run_result r = corvale("plot " + arguments + " figure.svg");
    EXPECT_EQ(r.status, 0) << r.err;
    svg_read svg = figure_test::read_svg(file_test::file_bytes("figure.svg"));
    EXPECT_TRUE(svg.ok) << svg.error;
    return svg;
}

// The texts of one role in their order down the page, where svg.texts is used when the position
// plays no part. Tests rely on this order when they take front() for the top row and back() for
// the lowest.
std::vector<std::string> texts_top_down(const svg_read& svg, const char* role) {
    std::vector<std::string> out;
    for (const svg_element& e : figure_test::by_height(svg.with_role(role))) out.push_back(e.text);
    return out;
}

// The array holds the estimate, its lower limit and its upper limit, in that order; {0.75, 0.52,
// 1.08} becomes "0.75 (0.52, 1.08)".
std::string estimate_of(const double (&e)[3]) { return cli::figure_estimate(e[0], e[1], e[2]); }

// A tick label as a number, with where its tick stands: across for the horizontal axis (the
// labels centred under their ticks), down for the vertical one (its ticks, bottom to top, in the
// order of their labels' values).
struct tick {
    // For a horizontal axis at is an x, for a vertical one a y.
    double value, at;
};
// The ticks come back sorted by value, so front() and back() are the ends of the axis. For the
// vertical axis the labels give the values and the tick lines give the positions, and the two
// lists are joined by rank.
std::vector<tick> ticks_of(const svg_read& svg, bool horizontal) {
    std::vector<tick> out;
    for (const svg_element& e : svg.with_role("tick-label")) {
        bool centred = e.attribute("text-anchor") == "middle";
        // A label anchored at its middle belongs to the horizontal axis, any other to the vertical
        // one. For a vertical label the x stored here is a placeholder, replaced by the tick's
        // height below.
        if (centred == horizontal) out.push_back({std::stod(e.text), e.number("x")});
    }
    std::sort(out.begin(), out.end(), [](const tick& a, const tick& b) { return a.value < b.value; });
    if (horizontal) return out;
    // The ticks of the vertical axis are level lines, so equal y1 and y2 pick them out from the
    // upright ticks of the horizontal axis.
    std::vector<double> heights;
    for (const svg_element& e : svg.with_role("tick"))
        if (e.number("y1") == e.number("y2")) heights.push_back(e.number("y1"));
    // Sorting through reverse iterators puts the largest y first. In SVG y grows downwards, so
    // that is the lowest tick, which goes with the smallest value.
    std::sort(heights.rbegin(), heights.rend());
    EXPECT_EQ(heights.size(), out.size());
    // The loop stops at the shorter list, so a mismatch already reported by the check above does
    // not read past an end.
    for (std::size_t k = 0; k < out.size() && k < heights.size(); ++k) out[k].at = heights[k];
    return out;
}

// The value at a position along an axis, from its first and last ticks (a linear axis).
double value_at(const std::vector<tick>& ticks, double at) {
    // Straight-line interpolation, which also extends beyond the end ticks. With ticks 0 at 100
    // and 10 at 200, position 150 gives 0 + 50 * 10 / 100 = 5. It needs two ticks at different
    // positions, or the division is by zero, so callers first assert that there are at least two.
    const tick& a = ticks.front();
    const tick& b = ticks.back();
    return a.value + (at - a.at) * (b.value - a.value) / (b.at - a.at);
}

// Whether v is 1, 2 or 5 times a power of ten.
bool round_log_tick(double v) {
    // Dividing by the power of ten at or below v leaves a mantissa from 1 up to 10: for 0.2 the
    // floor of the logarithm is -1, and 0.2 / 0.1 = 2. The small addition keeps a power of ten
    // whose computed logarithm falls just short of a whole number from coming out as 10. v must be
    // above zero.
    double mantissa = v / std::pow(10, std::floor(std::log10(v) + 1e-9));
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9;
}

TEST(PlotForest, CountsInSubgroupsAsTheReportGroupsThem) {
    file_test::scratch_dir dir;
    imported("MET", pv::met_csv);
    svg_read svg = plotted("MET 1");
    ASSERT_TRUE(svg.ok);
    // The subgroups in the order of their first studies, the study in none last; Delta (no events in
    // either group) has a row but no odds ratio and no square.
    EXPECT_EQ(texts_top_down(svg, "group-heading"),
              (std::vector<std::string>{"Young", "Old", "Single", "In no subgroup"}));
    // Rows follow the subgroups and not the CSV, and this list is the top-to-bottom order that the
    // square check below walks through.
    const std::vector<std::string> order = {"Alpha", "Beta", "Gamma", "Delta", "Göteborg", "Eta", "Zeta"};
    EXPECT_EQ(texts_top_down(svg, "study-name"), order);
    std::vector<svg_element> names = figure_test::by_height(svg.with_role("study-name"));
    std::vector<svg_element> squares = figure_test::by_height(svg.with_role("study"));
    ASSERT_EQ(squares.size(), 6u);
    // Each square on its study's row (Delta's row skipped), the largest the weightiest study's (Göteborg).
    std::size_t row = 0;
    // row counts names while the loop counts squares, so it takes one extra step at Delta. The
    // first three squares meet rows 0 to 2; the fourth finds Delta at row 3 and is compared with
    // Göteborg at row 4.
    for (const svg_element& square : squares) {
        if (names[row].text == "Delta") ++row;
        EXPECT_LT(std::fabs(square.middle().y - names[row].middle().y), 2.5) << names[row].text;
        ++row;
    }
    // The width of a square stands for its study's weight. Subtracting begin() from the iterator
    // of the widest gives its place from the top, counted from 0 and without Delta, which has no
    // square.
    auto side = [](const svg_element& e) { return e.number("width"); };
    EXPECT_EQ(std::max_element(squares.begin(), squares.end(),
                               [&](const svg_element& a, const svg_element& b) { return side(a) < side(b); }) -
                  squares.begin(),
              3);                                    // Eps: the fourth square down
    EXPECT_EQ(svg.with_role("diamond").size(), 4u);  // Young, Old, Single and all studies
    EXPECT_EQ(texts_top_down(svg, "pooled-estimate"),
              (std::vector<std::string>{estimate_of(pv::met_young), estimate_of(pv::met_old),
                                        estimate_of(pv::met_single), estimate_of(pv::met_pooled)}));
    // The pooled row of all studies lies below those of the subgroups, so its label is the last
    // one down.
    EXPECT_EQ(texts_top_down(svg, "pooled-label").back(), "Mantel-Haenszel (fixed effect)");
    EXPECT_EQ(texts_top_down(svg, "data")[0], "12/100");
    // The expected lines are put together here from R's values, with P worded by the report's own
    // p_text, so figure and report must agree on how a P value is written.
    char line[160];
    std::snprintf(line, sizeof line, "Heterogeneity: χ² = %.2f, df = %d (%s); I² = 0%%", pv::met_q, pv::met_df,
                  report::p_text(pv::met_q_p).c_str());
    EXPECT_EQ(svg.texts("heterogeneity"), std::vector<std::string>{line});
    std::vector<std::string> subgroup_lines = texts_top_down(svg, "subgroup-heterogeneity");
    ASSERT_EQ(subgroup_lines.size(), 2u);  // Young and Old (Delta has no effect: df 1); Single has one study
    // The second line down is Old's. The search is for a part of the text, since the line may hold
    // more than the test statistic.
    std::snprintf(line, sizeof line, "χ² = %.2f, df = 1 (%s)", pv::met_old_q, report::p_text(pv::met_old_q_p).c_str());
    EXPECT_NE(subgroup_lines[1].find(line), std::string::npos) << subgroup_lines[1];
    // Z is printed without its sign, hence fabs; the direction of the effect shows in the estimate
    // itself.
    std::snprintf(line, sizeof line, "Test for overall effect: Z = %.2f (%s)", std::fabs(pv::met_z),
                  report::p_text(pv::met_p).c_str());
    EXPECT_EQ(svg.texts("overall-test"), std::vector<std::string>{line});
    // Three subgroups give df = 3 - 1 = 2; the study in no subgroup does not count as a fourth.
    // The comparison below is of the start of the text alone, which may go on after the P value.
    std::snprintf(line, sizeof line, "Test for subgroup differences: χ² = %.2f, df = 2 (%s)", pv::met_between_q,
                  report::p_text(pv::met_between_p).c_str());
    ASSERT_EQ(svg.texts("subgroup-differences").size(), 1u);
    EXPECT_EQ(svg.texts("subgroup-differences")[0].rfind(line, 0), 0u) << svg.texts("subgroup-differences")[0];
    // A log axis of round ticks through 1, where the line of no effect stands.
    std::vector<tick> ticks = ticks_of(svg, true);
    ASSERT_GE(ticks.size(), 3u);
    // An exact comparison works here because the value is read from the label's text, and "1"
    // converts to exactly 1. The assertion after it must come before one is dereferenced.
    auto one = std::find_if(ticks.begin(), ticks.end(), [](const tick& t) { return t.value == 1; });
    ASSERT_NE(one, ticks.end());
    for (const tick& t : ticks) EXPECT_TRUE(round_log_tick(t.value)) << t.value;
    ASSERT_EQ(svg.with_role("no-effect").size(), 1u);
    EXPECT_NEAR(svg.with_role("no-effect")[0].number("x1"), one->at, 0.01);
    EXPECT_EQ(svg.texts("favours"), (std::vector<std::string>{"Favours Statin", "Favours Placebo"}));
    EXPECT_NE(svg.text_element("Statin events/total"), nullptr);
}

// Both imports give a data set 1, since the numbers run separately for each kind. The first half
// checks ratios, the second differences of means, whose axis is linear and centred on no
// logarithm.
TEST(PlotForest, PublishedRatiosAndMeanDifferences) {
    file_test::scratch_dir dir;
    imported("MEG", pv::meg_csv);
    svg_read svg = plotted("MEG 1");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.with_role("study").size(), 12u);
    EXPECT_EQ(texts_top_down(svg, "group-heading"), (std::vector<std::string>{"Europe", "America", "Asia"}));
    EXPECT_EQ(svg.with_role("diamond").size(), 4u);  // Asia's one study has its diamond too
    EXPECT_EQ(texts_top_down(svg, "pooled-estimate").back(), estimate_of(pv::meg_pooled));
    EXPECT_EQ(texts_top_down(svg, "pooled-label").back(), "Random effects (REML)");
    EXPECT_NE(svg.text_element("Hazard rat (95% CI)"), nullptr);
    EXPECT_EQ(texts_top_down(svg, "study-name").front(), "A1");

    imported("MEC", pv::mec_csv);
    svg = plotted("MEC 1");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.with_role("study").size(), 8u);
    EXPECT_EQ(texts_top_down(svg, "pooled-estimate").back(), estimate_of(pv::mec_pooled));
    EXPECT_NE(svg.text_element("Massage mean (SD)"), nullptr);
    EXPECT_EQ(texts_top_down(svg, "data")[0], "12.10 (3.10)");
    // Differences on a linear axis with 0, where the line of no effect stands.
    std::vector<tick> ticks = ticks_of(svg, true);
    auto zero = std::find_if(ticks.begin(), ticks.end(), [](const tick& t) { return t.value == 0; });
    ASSERT_NE(zero, ticks.end());
    EXPECT_NEAR(svg.with_role("no-effect")[0].number("x1"), zero->at, 0.01);
    // Each gap from the second on is compared with the first gap, which shows even spacing; ticks
    // at 1, 2, 5 and 10 would fail at the second gap, 3 against 1.
    for (std::size_t k = 2; k < ticks.size(); ++k)
        EXPECT_NEAR(ticks[k].value - ticks[k - 1].value, ticks[1].value - ticks[0].value, 1e-9);
}

// Two data sets are used because they are lopsided in opposite directions: the added studies must
// fall right of the pooled line in the first and left of it in the second, so a fill on a fixed
// side would fail one of them.
TEST(PlotFunnel, TheStudiesTrimAndFillAdds) {
    file_test::scratch_dir dir;
    imported("MET", pv::met_csv);
    svg_read svg = plotted("MET 1 --funnel");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.with_role("study").size(), 6u);  // every study with an odds ratio
    std::vector<svg_element> filled = svg.with_role("filled-study");
    ASSERT_EQ(filled.size(), static_cast<std::size_t>(pv::met_filled));
    ASSERT_EQ(svg.with_role("pooled-line").size(), 1u);
    // The pooled line is upright, so its x1 alone gives the effect that the added studies are
    // compared with.
    const double pooled_x = svg.with_role("pooled-line")[0].number("x1");
    for (const svg_element& e : filled) EXPECT_GT(e.middle().x, pooled_x) << "missing on the right";
    EXPECT_EQ(svg.with_role("funnel-limit").size(), 2u);
    EXPECT_NE(svg.text_element("Studies added by trim and fill"), nullptr);

    imported("MEG", pv::meg_csv);
    svg = plotted("MEG 1 --funnel");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.with_role("study").size(), 12u);
    filled = svg.with_role("filled-study");
    ASSERT_EQ(filled.size(), static_cast<std::size_t>(pv::meg_filled));
    for (const svg_element& e : filled)
        EXPECT_LT(e.middle().x, svg.with_role("pooled-line")[0].number("x1")) << "missing on the left";
}

TEST(PlotSurvival, CurvesCensoringsAndTheNumbersAtRisk) {
    file_test::scratch_dir dir;
    imported("SUR", pv::sur_csv);
    svg_read svg = plotted("SUR 1");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.with_role("curve").size(), 2u);
    // Confidence limits are drawn on request alone; the second plot below asks for them with
    // --limits.
    EXPECT_TRUE(svg.with_role("limits").empty());
    EXPECT_EQ(svg.with_role("censor").size(), static_cast<std::size_t>(pv::sur_censored));
    std::vector<tick> ticks = ticks_of(svg, true);
    // The sizes must agree before the loop, which indexes the expected values by the figure's
    // ticks.
    ASSERT_EQ(ticks.size(), std::size(pv::sur_ticks));
    for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(ticks[k].value, pv::sur_ticks[k]);
    EXPECT_EQ(texts_top_down(svg, "at-risk-group"), (std::vector<std::string>{"Maintained", "None"}));
    // The numbers are gathered into rows by their y, rounded to hundredths so that tiny
    // differences do not split a row: 210.503 and 210.498 both give 21050. The map keeps its keys
    // ascending, so the upper row comes first.
    std::map<long, std::vector<svg_element>> rows;
    for (const svg_element& e : svg.with_role("at-risk")) rows[std::lround(e.number("y") * 100)].push_back(e);
    ASSERT_EQ(rows.size(), 2u);
    // g follows the rows downwards: 0 is Maintained and 1 is None, the order of the group names
    // checked above and of the rows in the table of expected numbers.
    int g = 0;
    for (auto& [y, row] : rows) {
        // Sorted left to right, the k-th number of a row can be held against the k-th tick,
        // whatever order the SVG lists them in.
        std::sort(row.begin(), row.end(),
                  [](const svg_element& a, const svg_element& b) { return a.middle().x < b.middle().x; });
        ASSERT_EQ(row.size(), ticks.size());
        for (std::size_t k = 0; k < row.size(); ++k) {
            EXPECT_EQ(row[k].text, std::to_string(pv::sur_at_risk[g][k])) << "group " << g << " at " << ticks[k].value;
            EXPECT_NEAR(row[k].middle().x, ticks[k].at, 0.01);  // under its tick
        }
        ++g;
    }
    EXPECT_EQ(svg.texts("logrank"), std::vector<std::string>{"Log-rank " + report::p_text(pv::sur_logrank_p)});
    EXPECT_EQ(svg.texts("legend"), (std::vector<std::string>{"Maintained", "None"}));

    svg = plotted("SUR 1 --limits");
    ASSERT_TRUE(svg.ok);
    EXPECT_GE(svg.with_role("limits").size(), 4u);  // lower and upper of each group
    EXPECT_NE(svg.text_element("95% limits"), nullptr);
}

// Positions in the SVG are turned back into data values through the axis ticks, so the checks hold
// for any size or margins of the figure.
TEST(PlotScatter, TheLineAndItsBandAsLmGivesThem) {
    file_test::scratch_dir dir;
    imported("REG", pv::reg_csv);
    svg_read svg = plotted("REG 1");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.with_role("point").size(), 50u);
    EXPECT_EQ(svg.texts("axis-label"), (std::vector<std::string>{"speed", "dist"}));
    EXPECT_EQ(svg.texts("fit-text"), std::vector<std::string>{"dist = " + report::estimate_number(pv::reg_a) + " + " +
                                                              report::estimate_number(pv::reg_b) +
                                                              " × speed, r² = " + report::estimate_number(pv::reg_r2) +
                                                              ", with its 95% confidence band"});
    std::vector<tick> across = ticks_of(svg, true), down = ticks_of(svg, false);
    ASSERT_GE(across.size(), 2u);
    ASSERT_GE(down.size(), 2u);
    // The line from the smallest speed to the largest, at lm's fitted values there.
    ASSERT_EQ(svg.with_role("fit").size(), 1u);
    // The rows of reg_band are the smallest and the largest speed, and each holds the fitted
    // value, the lower limit and the upper limit. The line's two ends are checked against the
    // first column.
    const svg_element fit = svg.with_role("fit")[0];
    EXPECT_NEAR(value_at(across, fit.number("x1")), 4, 0.01);
    EXPECT_NEAR(value_at(down, fit.number("y1")), pv::reg_band[0][0], 0.01);
    EXPECT_NEAR(value_at(across, fit.number("x2")), 25, 0.01);
    EXPECT_NEAR(value_at(down, fit.number("y2")), pv::reg_band[1][0], 0.01);
    // The band's outline: its upper edge left to right, then its lower edge back.
    ASSERT_EQ(svg.with_role("band").size(), 1u);
    // With n points on each edge, the outline has 2n points: n - 1 is the right end of the upper
    // edge and n the right end of the lower one. For four points that is upper left, upper right,
    // lower right, lower left, matched below at indices 0, 1, 2 and 3.
    std::vector<figure::point> band = svg.with_role("band")[0].points();
    ASSERT_GE(band.size(), 4u);
    EXPECT_NEAR(value_at(across, band.front().x), 4, 0.01);
    EXPECT_NEAR(value_at(down, band.front().y), pv::reg_band[0][2], 0.01);
    EXPECT_NEAR(value_at(down, band[band.size() / 2 - 1].y), pv::reg_band[1][2], 0.01);
    EXPECT_NEAR(value_at(down, band[band.size() / 2].y), pv::reg_band[1][1], 0.01);
    EXPECT_NEAR(value_at(down, band.back().y), pv::reg_band[0][1], 0.01);
    EXPECT_EQ(svg.with_role("band-edge").size(), 2u);
}

// The array holds the area, its lower limit and its upper limit. The text is rebuilt to three
// decimals to match the legend entry whole.
std::string auc_text(const double (&auc)[3]) {
    char text[64];
    std::snprintf(text, sizeof text, "AUC %.3f (%.3f to %.3f)", auc[0], auc[1], auc[2]);
    return text;
}

TEST(PlotRoc, CurvesWithTheirAreasAndYoudenPoints) {
    file_test::scratch_dir dir;
    imported("ROC", pv::roc_csv);
    svg_read svg = plotted("ROC 1");
    ASSERT_TRUE(svg.ok);
    EXPECT_EQ(svg.texts("legend"), (std::vector<std::string>{"s100b", auc_text(pv::roc_auc_s100b), "ndka",
                                                             auc_text(pv::roc_auc_ndka), "Best cut-off (Youden)"}));
    // The square frame from (0, 0) at its bottom left to (1, 1) at its top right.
    ASSERT_EQ(svg.with_role("frame").size(), 1u);
    const svg_element frame = svg.with_role("frame")[0];
    // One side serves for both directions, which the check of the height just below justifies.
    const double left = frame.number("x"), top = frame.number("y"), side = frame.number("width");
    EXPECT_NEAR(frame.number("height"), side, 1e-3);
    // Turns a pair of rates into a place in the figure. Sensitivity is taken from 1 because y
    // grows downwards: in a frame at (50, 20) with side 200, a false positive rate of 0.25 and a
    // sensitivity of 0.8 land at (100, 60).
    auto at = [&](double fpr, double sensitivity) {
        return figure::point{left + fpr * side, top + (1 - sensitivity) * side};
    };
    ASSERT_EQ(svg.with_role("diagonal").size(), 1u);
    const svg_element diagonal = svg.with_role("diagonal")[0];
    EXPECT_NEAR(diagonal.number("x1"), at(0, 0).x, 0.01);
    EXPECT_NEAR(diagonal.number("y1"), at(0, 0).y, 0.01);
    EXPECT_NEAR(diagonal.number("x2"), at(1, 1).x, 0.01);
    EXPECT_NEAR(diagonal.number("y2"), at(1, 1).y, 0.01);
    std::vector<svg_element> curves = svg.with_role("curve");
    ASSERT_EQ(curves.size(), 2u);
    // Each curve must start at the bottom left corner and end at the top right one, with at least
    // one point between; the two corners alone would be just the diagonal.
    for (const svg_element& curve : curves) {
        std::vector<figure::point> points = curve.points();
        ASSERT_GE(points.size(), 3u);
        EXPECT_NEAR(points.front().x, at(0, 0).x, 0.01);
        EXPECT_NEAR(points.front().y, at(0, 0).y, 0.01);
        EXPECT_NEAR(points.back().x, at(1, 1).x, 0.01);
        EXPECT_NEAR(points.back().y, at(1, 1).y, 0.01);
    }
    std::vector<svg_element> youden = svg.with_role("youden");
    ASSERT_EQ(youden.size(), 2u);
    // The markers are expected in the order of the legend, s100b first. Each expected pair is the
    // false positive rate and then the sensitivity, as the lambda above takes them.
    for (std::size_t k = 0; k < 2; ++k) {
        const double* want = k == 0 ? pv::roc_youden_s100b : pv::roc_youden_ndka;
        EXPECT_NEAR(youden[k].middle().x, at(want[0], want[1]).x, 0.01) << k;
        EXPECT_NEAR(youden[k].middle().y, at(want[0], want[1]).y, 0.01) << k;
    }
}

// Standard error is folded into the result so that a failing check can print the tool's complaint.
// The exit status is dropped, and a pipe that cannot be opened gives an empty text, which then
// fails the caller's search.
std::string output_of(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The shell's own lookup decides, and its output is discarded; a result of 0 means that the
// program was found on the PATH.
bool have(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Reads four bytes, the highest first, as PNG stores its numbers: 00 00 07 62 in hex gives 7 * 256
// + 98 = 1890. Going through unsigned char keeps a byte of 0x80 or more from being extended with
// its sign. The caller must make sure that four bytes exist from at onwards.
std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

TEST(PlotFiles, PdfWithItsTextAndPngAt300Dpi) {
    file_test::scratch_dir dir;
    imported("MET", pv::met_csv);
    imported("SUR", pv::sur_csv);
    cli_test::run_result r = corvale("plot MET 1 forest.pdf --title 'Figure 2: stroke'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "corvale: MET 1: data\n");  // the data set's title, from the CSV's name
    const std::string pdf = file_test::file_bytes("forest.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // Both tools are optional on the machine that runs the tests; without them the test still
    // passes on the header check and says so.
    if (have("pdfinfo") && have("pdftotext")) {
        std::string info = output_of("pdfinfo forest.pdf");
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        // A point is 1/72 inch, so 160 mm is 160 / 25.4 * 72 = 453.543 points and 100 mm is
        // 283.465.
        EXPECT_NE(info.find(" 453.543 x 283.465 pts"), std::string::npos) << info;  // 160 x 100 mm
        EXPECT_NE(info.find("Title:           Figure 2: stroke\n"), std::string::npos) << info;
        // The final hyphen sends the extracted text to standard output. Finding these words shows
        // that the PDF holds real text and not just drawn outlines.
        std::string text = output_of("pdftotext -layout forest.pdf -");
        for (const std::string& kept : {std::string("Figure 2: stroke"), std::string("Alpha"),
                                        std::string("Favours Statin"), estimate_of(pv::met_pooled)})
            EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
    } else {
        std::printf("pdfinfo or pdftotext missing: only the PDF's header checked\n");
    }
    struct {
        const char* size;
        // Millimetres / 25.4 * 300, rounded: 160 gives 1889.8 and so 1890, 100 gives 1181, 80
        // gives 945, 60 gives 709 and 200.5 gives 2368. A side that is not given keeps its default
        // of 160 wide or 100 high, as the first and last cases show.
        std::uint32_t width, height;  // pixels
    } sizes[] = {{"", 1890, 1181}, {"--width 80 --height 60", 945, 709}, {"--height 200.5", 1890, 2368}};
    for (const auto& k : sizes) {
        r = corvale(std::string("plot SUR 1 km.png --limits ") + k.size);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string png = file_test::file_bytes("km.png");
        // The width lies at bytes 16 to 19 of a PNG and the height at 20 to 23, so a shorter file
        // must stop the test before they are read.
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(big_endian(png, 16), k.width) << k.size;
        EXPECT_EQ(big_endian(png, 20), k.height) << k.size;
    }
    EXPECT_EQ(cli_test::folder_now().count("km.png"), 1u);
    svg_read svg = plotted("SUR 1 --title 'Arm × relapse'");
    EXPECT_EQ(svg.texts("title"), std::vector<std::string>{"Arm × relapse"});
}

TEST(PlotFiles, FileIsWhereTheCommandWasGiven) {
    file_test::scratch_dir dir;
    fs::create_directory("data");
    // The import works on the current folder, so the test steps into data for it and back out
    // before plotting.
    fs::current_path("data");
    imported("REG", pv::reg_csv);
    fs::current_path("..");
    // --dir tells where the data set is found, while the figure's name stays relative to the
    // folder the command was started in; the two checks below look in both places.
    cli_test::run_result r = corvale("plot --dir data REG 1 scatter.svg");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(figure_test::read_svg(file_test::file_bytes("scatter.svg")).ok);
    EXPECT_FALSE(fs::exists("data/scatter.svg"));
}

TEST(PlotFiles, RefusalsLeaveNoFileBehind) {
    file_test::scratch_dir dir;
    imported("MET", pv::met_csv);
    cli_test::table_written();
    cli_test::proportions_written(2);
    cli_test::groups_written();
    // A regression whose second X has no Y: its check fails.
    store::regression_data g;
    // The clearing comes first, as the lines after it set just the title and three values.
    store::regression_data_clear(g);
    cli_test::put(g.title, "Unpaired", store::title_width);
    // The Ys lie 200 places after their Xs: points[0] and points[200] make a full pair, and
    // points[1] is an X whose partner at points[201] is not set.
    g.points[0] = 1, g.points[200] = 2, g.points[1] = 3;
    store::catalogue_record record = cli_test::added("REG.DAT", "Unpaired");
    store::regression_data_write(g, record);
    file_test::file_put("plain.txt", "a file, not a folder\n");
    // Most cases below name this file as their target, so they show that a refused command also
    // leaves an existing figure untouched.
    file_test::file_put("old.svg", "the old figure\n");
    // Root writes in any folder whatever its mode; the system's /sys takes no new files from anyone.
    const bool root = ::geteuid() == 0;
    if (!root) {
        // The owner may list and enter this folder but not create files in it.
        fs::create_directory("locked");
        fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string unwritable = root ? "/sys/corvale_plot_test.svg" : "locked/forest.svg";
    struct {
        std::string arguments;
        // 1 is expected where the command is well formed but its file or data set will not do, 2
        // where the command line itself is wrong.
        int status;
        std::string message;  // in what the command says
    } cases[] = {
        {"MET 1 forest.jpg", 1, "\"forest.jpg\": .jpg is not a figure format; end the file name in .svg, .pdf or .png"},
        {"MET 1 forest", 1, "\"forest\" has no extension to tell the format"},
        {"MET 1 old.svg.bak", 1, ".bak is not a figure format"},
        {"TAB 1 old.svg", 1, "plot: TAB data sets have no figure; REG, SUR, MET, MEC, MEG and ROC have one"},
        {"PRO 1 old.svg", 1, "plot: PRO data sets have no figure"},
        {"GRP 1 table.svg", 1, "plot: GRP data sets have no figure"},
        {"MET 1 missing/forest.svg", 1, "cannot write in the folder \"missing\""},
        {"MET 1 plain.txt/forest.svg", 1, "cannot write in the folder \"plain.txt\""},
        {"MET 1 " + unwritable, 1,
         "cannot write in the folder \"" + fs::path(unwritable).parent_path().string() + "\""},
        {"MET 2 old.svg", 1, "MET.DAT lists no data set 2"},
        {"REG 1 old.svg", 1, "REG 1: at least one X has no Y, or a Y no X; no figure is drawn"},
        {"SUR 1 old.svg --funnel", 2, "plot: --funnel is for the meta-analyses, not SUR"},
        {"MET 1 old.svg --limits", 2, "plot: --limits is for survival (SUR), not MET"},
        {"MET 1 old.svg --width 5", 2, "plot: --width takes millimetres from 10 to 500, not '5'"},
        {"MET 1 old.svg --height tall", 2, "plot: --height takes millimetres from 10 to 500, not 'tall'"},
        {"MET 1 old.svg --width 100 --width 90", 2, "plot: --width is given twice"},
        {"MET 1 old.svg --csv", 2, "plot: unknown option '--csv'"},
        {"MET 1", 2, "plot: KIND, N and FILE are needed"},
        {"XYZ 1 old.svg", 2, "plot: unknown kind 'XYZ'"},
        {"MET one old.svg", 2, "plot: 'one' is not a data-set number"},
    };
    // Taken after all the setup and compared whole after each case, so a new, missing or altered
    // file is caught at the command that caused it.
    const std::map<std::string, std::string> before = cli_test::folder_now();
    for (const auto& k : cases) {
        cli_test::run_result r = corvale("plot " + k.arguments);
        EXPECT_EQ(r.status, k.status) << k.arguments << "\n" << r.err;
        EXPECT_NE(r.err.find(k.message), std::string::npos) << k.arguments << "\n" << r.err;
        EXPECT_EQ(cli_test::folder_now(), before) << k.arguments << ": the folder as it was";
    }
    // This path lies outside the scratch folder, so the comparisons above would not notice a file
    // there.
    EXPECT_FALSE(fs::exists("/sys/corvale_plot_test.svg"));
}

TEST(PlotFiles, AFullDiskLeavesTheOldFigureAsItWas) {
    file_test::scratch_dir dir;
    file_test::small_disk disk;
    // The import and the old figure need room themselves, so both come before the disk is filled.
    imported("MET", pv::met_csv);
    file_test::file_put("forest.svg", "the old figure\n");
    disk.fill(4096);
    cli_test::run_result r = corvale("plot MET 1 forest.svg");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write \"forest.svg\": "), std::string::npos) << r.err;
    // A failed write must leave the earlier figure whole, not emptied or cut short, and the loop
    // after this looks for a leftover temporary file.
    EXPECT_EQ(file_test::file_bytes("forest.svg"), "the old figure\n");
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << ": no partial file is left";
    // The same command now succeeds, which shows that the lack of space was what stopped it and
    // that the failed attempt does not block the next one.
    disk.make_room();
    r = corvale("plot MET 1 forest.svg");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(figure_test::read_svg(file_test::file_bytes("forest.svg")).ok);
}

TEST(PlotNumbers, TwoDecimalsTwoDigitsBelowATenth) {
    struct {
        // From 0.1 up there are two decimals, so 12.3 gives 12.30. Below that two significant
        // digits are kept, so -0.004 gives -0.0040, and rounding may carry: 0.09951 becomes 0.10
        // and -0.004999 becomes -0.0050. Zero is 0.00, a large value loses its decimals, a tiny
        // one goes to exponent form, and a value that is not a number is a dash.
        double v;
        const char* text;
    } cases[] = {
        {0.75, "0.75"},      {12.3, "12.30"},        {-0.004, "-0.0040"}, {0.0474, "0.047"},      {0.09951, "0.10"},
        {0.1, "0.10"},       {-0.001, "-0.0010"},    {0, "0.00"},         {-0.0001, "-0.00010"},  {123456.7, "123457"},
        {1e-9, "1.000e-09"}, {HUGE_VAL, "infinity"}, {NAN, "-"},          {-0.004999, "-0.0050"},
    };
    for (const auto& k : cases) EXPECT_EQ(cli::figure_number(k.v), k.text) << k.v;
    EXPECT_EQ(cli::figure_estimate(0.75, 0.52, 1.08), "0.75 (0.52, 1.08)");
    EXPECT_EQ(cli::figure_weight(12.34), "12.3%");
}

}  // namespace
