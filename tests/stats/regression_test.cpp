// Linear regression: the report byte for byte, its edge cases, data far from zero
// and the results against R's lm and cor.test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/reference/reference_values.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "report/regression_report.h"
#include "report_capture.h"
#include "stats/regression_analysis.h"
#include "ui/screen.h"

namespace {

using namespace stats_test;

// The numbers can be checked by hand. The means are 3 and 4, the sums of squares 10 for X and 6
// for Y, the sum of products 6. So b = 6 / 10 = 0.6 and a = 4 - 0.6 * 3 = 2.2. The residual sum is
// 6 - 0.6 * 6 = 2.4, and the square root of 2.4 / 3 is 0.894427. r = 6 / sqrt(60) = 0.774597. Both
// tests print the same P because they are the same t test on 3 df.
const char* const five_points_text =
    "\n"
    "\n"
    "Regression Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Dose and response \n"
    "\n"
    " Dependent variable                Y  =  Response  \n"
    " Independent variable              X  =  Dose      \n"
    " Number of observations            n  =    5\n"
    " \n"
    " Equation of regression line       Y  =  2.200000 + 0.600000 * X\n"
    " Standard error of estimate     SE{Y} =  0.894427\n"
    " Intercept of regression line      a  =  2.200000\n"
    " Standard error of intercept    SE{a} =  0.938083\n"
    " Slope of regression line          b  =  0.600000\n"
    " Standard error of slope        SE{b} =  0.282843\n"
    " Test for slope [Ho: b=0]          P  =  0.124027\n"
    " \n"
    " Correlation coefficient           r  =  0.774597\n"
    " Test for correlation [Ho: r=0]    P  =  0.124027\n"
    " Proportion of variance explained  r² =  0.600000\n"
    " \n";

// Runs the real chain, from the statistics to the report into a file, then turns CR LF into plain
// line ends. file_text sets the fixed clock, without which the date line would change from run to
// run. The title and names are those in five_points_text, so that text can be compared whole.
std::string report_text(const std::vector<double>& x, const std::vector<double>& y) {
    int n = static_cast<int>(x.size());
    stats::regression_results r = stats::regression_statistics(x.data(), y.data(), n);
    return lines(file_text([&](const report::sink& out) {
        report::regression_report(out, "Dose and response", "Dose      ", "Response  ", n, r);
    }));
}

// The part of the report after the heading and the three lines of names and count.
std::string results_part(const std::string& text) {
    // The second search starts at the count line, so it finds the blank line after it and not an
    // earlier one. The 3 steps over the newline, the space and the newline of that separator. The
    // text must contain both marks; reports that refuse the data have them too.
    std::size_t at = text.find(" Number of observations");
    at = text.find("\n \n", at);
    return text.substr(at + 3);
}

TEST(RegressionReport, TextOfAFit) {
    EXPECT_EQ(report_text({1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}), five_points_text);
    std::string bytes = file_text([](const report::sink& out) {
        // With n = 0 the null pointers must not be read. This call also shows that the heading is
        // written when there is nothing to analyse.
        report::regression_report(out, "T", "X", "Y", 0, stats::regression_statistics(nullptr, nullptr, 0));
    });
    // Compared without lines(), so the CR LF ends themselves are checked: two empty lines of 2
    // bytes each, 19 letters of heading and two more line ends make 27.
    EXPECT_EQ(bytes.substr(0, 27), "\r\n\r\nRegression Analysis\r\n\r\n");
}

// On the screen the report writes no heading of its own (its results screen draws the key bar):
// it starts with the date line at the cursor.
TEST(RegressionReport, OnTheScreenItStartsWithTheDateAtTheCursor) {
    // Needed here because this test does not go through file_text, which would otherwise set the
    // clock.
    fix_clock();
    platform::memory_console_start();
    double x[] = {1, 2, 3, 4, 5}, y[] = {2, 4, 5, 4, 5};
    ui::cursor_to(2, 0);
    report::regression_report(report_test::screen_sink(), "Dose and response", "Dose      ", "Response  ", 5,
                              stats::regression_statistics(x, y, 5));
    // The cursor was put on row 2, so rows 0 and 1 must still be blank: a heading or leading empty
    // lines would show up here or push the date down.
    EXPECT_EQ(platform::screen_bytes(0, 0, 80), std::string(80, ' '));
    EXPECT_EQ(platform::screen_bytes(1, 0, 80), std::string(80, ' '));
    // The date line is 74 characters and a newline. The newline is cut off and a blank expected in
    // column 74, so a line end must not leave a character on the screen.
    EXPECT_EQ(platform::screen_bytes(2, 0, 75), std::string(date_line).substr(0, 74) + " ");
    EXPECT_EQ(platform::screen_bytes(4, 0, 18), "Dose and response ");
    const std::string equation = " Equation of regression line       Y  =  2.200000 + 0.600000 * X";
    EXPECT_EQ(platform::screen_bytes(10, 0, 80), equation + std::string(80 - equation.size(), ' '));
}

TEST(RegressionReport, EdgeCases) {
    // expected is the text from results_part on. An intercept of 0 is left out of the equation,
    // and a negative slope turns the plus into a minus: (1, 3) and (2, 1) give b = -2, a = 5 and
    // 5.000000 - 2.000000 * X. Two points drop the standard errors and P, equal Y values drop r,
    // and a refusal is a message alone, without a final line end. 0.1 + 0.2 differs from 0.3 in
    // the last bit, yet counts as equal.
    struct {
        const char* what;
        std::vector<double> x, y;
        const char* expected;
    } cases[] = {
        {"through the origin",
         {1, 2, 3},
         {2, 4, 6},
         " Equation of regression line       Y  =  2.000000 * X\n"
         " Standard error of estimate     SE{Y} =  0.000000\n"
         " Intercept of regression line      a  =  0.000000\n"
         " Standard error of intercept    SE{a} =  0.000000\n"
         " Slope of regression line          b  =  2.000000\n"
         " Standard error of slope        SE{b} =  0.000000\n"
         " Test for slope [Ho: b=0]          P  =  0.000000\n \n"
         " Correlation coefficient           r  =  1.000000\n"
         " Test for correlation [Ho: r=0]    P  =  0.000000\n"
         " Proportion of variance explained  r² =  1.000000\n \n"
         " The regression line fits the data perfectly.\n"},
        {"two points, falling",
         {1, 2},
         {3, 1},
         " Equation of regression line       Y  =  5.000000 - 2.000000 * X\n"
         " Intercept of regression line      a  =  5.000000\n"
         " Slope of regression line          b  =  -2.000000\n"
         " Standard errors and P cannot be computed with only two data points.\n \n"
         " Correlation coefficient           r  =  -1.000000\n"
         " Proportion of variance explained  r² =  1.000000\n \n"
         " The regression line fits the data perfectly.\n"},
        {"two points, level",
         {1, 2},
         {3, 3},
         " Equation of regression line       Y  =  3.000000 + 0.000000 * X\n"
         " Intercept of regression line      a  =  3.000000\n"
         " Slope of regression line          b  =  0.000000\n"
         " Standard errors and P cannot be computed with only two data points.\n \n"
         " Correlation coefficient r not defined: all Y values are equal.\n \n"
         " The regression line fits the data perfectly.\n"},
        {"all X equal",
         {2, 2, 2},
         {1, 5, 3},
         " The values of the independent variable (X) are nearly identical.\n"
         " The regression line is too close to a vertical line!"},
        {"X equal up to rounding",
         {0.3, 0.1 + 0.2, 0.3},
         {1, 5, 3},
         " The values of the independent variable (X) are nearly identical.\n"
         " The regression line is too close to a vertical line!"},
        {"one pair", {4}, {7}, " A regression analysis is only possible with 2 or more observations!"},
        {"no pair", {}, {}, " A regression analysis is only possible with 2 or more observations!"},
        {"all Y equal",
         {1, 2, 4},
         {3, 3, 3},
         " Equation of regression line       Y  =  3.000000 + 0.000000 * X\n"
         " Standard error of estimate     SE{Y} =  0.000000\n"
         " Intercept of regression line      a  =  3.000000\n"
         " Standard error of intercept    SE{a} =  0.000000\n"
         " Slope of regression line          b  =  0.000000\n"
         " Standard error of slope        SE{b} =  0.000000\n"
         " Test for slope [Ho: b=0] not possible: all Y values are equal.\n \n"
         " Correlation coefficient r not defined: all Y values are equal.\n \n"
         " The regression line fits the data perfectly.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(results_part(report_text(c.x, c.y)), c.expected);
    }
}

// Small X values that differ are not "nearly identical": the test is relative to their size.
TEST(RegressionStatistics, SmallButDistinctXValuesGiveALine) {
    // The sum of squares about the mean is only 2e-8, but that is a seventh of the raw sum of
    // squares, 14e-8, so a relative test accepts it where a fixed small limit could refuse. The
    // sum of products is 1e-4, and 1e-4 / 2e-8 gives the slope 5000.
    double x[] = {1e-4, 2e-4, 3e-4}, y[] = {1, 3, 2};
    stats::regression_results r = stats::regression_statistics(x, y, 3);
    EXPECT_EQ(r.status, stats::regression_done);
    EXPECT_TRUE(near_relative(r.b, 5000.0, 1e-9));
}

// The lines of a report that do not depend on where the intercept lies.
std::string without_intercept(const std::string& text) {
    std::string kept;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline is kept as well: end becomes the size, and start then
        // passes it and ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // The missing first letter is on purpose: "ntercept" matches both "Intercept of" and
        // "Standard error of intercept". The standard error must go too, since it grows with the
        // distance of the X values from 0.
        if (line.find("Equation") == std::string::npos && line.find("ntercept") == std::string::npos)
            kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

// Data far from zero: sums about the means keep every digit, so shifting X and Y changes only the
// intercept. Five points shifted by 1000 and 2000, by 10000 and 20000, and by 1e6 and 2e6.
TEST(RegressionStatistics, ShiftedDataGiveTheSameFit) {
    std::vector<double> x = {1, 2, 3, 4, 5}, y = {2, 4, 5, 4, 5};
    std::string plain = results_part(report_text(x, y));
    // Moving X by s and Y by 2s leaves b at 0.6 and makes the intercept 2.2 + 2s - 0.6s, which is
    // 1402.2 for s = 1000. The deviations from the means, and so the other results, stay as they
    // were.
    for (double shift : {1000.0, 10000.0, 1000000.0}) {
        SCOPED_TRACE(shift);
        std::vector<double> xs = x, ys = y;
        for (double& v : xs) v += shift;
        for (double& v : ys) v += 2 * shift;
        std::string text = results_part(report_text(xs, ys));
        EXPECT_EQ(without_intercept(text), without_intercept(plain)) << text;
        // Fixes the number itself, so two texts that agree only because both lack the results
        // cannot pass.
        EXPECT_NE(text.find(" Standard error of estimate     SE{Y} =  0.894427\n"), std::string::npos) << text;
    }
}

// R: lm (coefficients, their standard errors, residual standard error) and cor.test.
TEST(RegressionStatistics, AgreeWithR) {
    for (const auto& ref : regression_references) {
        SCOPED_TRACE(::testing::Message() << ref.n << " points from " << ref.x[0]);
        stats::regression_results r = stats::regression_statistics(ref.x, ref.y, ref.n);
        // An ASSERT, since the numbers mean nothing without a fit; it ends the whole test, and the
        // trace names the data set.
        ASSERT_EQ(r.status, stats::regression_done);
        // The intercept of data far from zero is a difference of large numbers: relative to Y's size.
        EXPECT_TRUE(near_relative(r.a, ref.a, 1e-9, 1e-9 * std::fabs(ref.y[0])));
        EXPECT_TRUE(near_relative(r.b, ref.b, 1e-9));
        EXPECT_TRUE(near_relative(r.se_y, ref.se_y, 1e-9));
        // The standard error of the intercept is allowed ten times the error of the other
        // coefficients, here and in the table below.
        EXPECT_TRUE(near_relative(r.se_a, ref.se_a, 1e-8));
        EXPECT_TRUE(near_relative(r.se_b, ref.se_b, 1e-9));
        EXPECT_TRUE(near_relative(r.r, ref.r, 1e-9));
        // The absolute floor of 1e-12 lets a tiny P pass that is off by more than 5e-6 of itself;
        // the report prints six decimals, so such a difference is not seen there.
        EXPECT_TRUE(near_relative(r.p, ref.p, 5e-6, 1e-12));
        // Each value comes with the tolerance it was held to above. The intercept is not in the
        // list: its tolerance depends on the size of Y and not on its own, so a relative rel would
        // not describe it.
        struct {
            double ours, reference, rel;
        } printed_values[] = {{r.b, ref.b, 1e-9},       {r.se_y, ref.se_y, 1e-9}, {r.se_a, ref.se_a, 1e-8},
                              {r.se_b, ref.se_b, 1e-9}, {r.r, ref.r, 1e-9},       {r.p, ref.p, 5e-6}};
        // "%f" gives the six decimals the report shows. A differing last digit is accepted only
        // where the reference lies within rel of a rounding boundary.
        for (const auto& v : printed_values) EXPECT_TRUE(prints_alike("%f", v.ours, v.reference, v.rel));
    }
}

// Two points: R's lm gives the line and no standard error; the engine gives NaN, never 0.
TEST(RegressionStatistics, TwoPointsGiveTheLineOfRAndNoStandardErrors) {
    for (const auto& ref : regression_two_point_references) {
        SCOPED_TRACE(::testing::Message() << ref.y[0] << ", " << ref.y[1]);
        stats::regression_results r = stats::regression_statistics(ref.x, ref.y, 2);
        ASSERT_EQ(r.status, stats::regression_done);
        EXPECT_TRUE(near_relative(r.a, ref.a, 1e-9));
        EXPECT_TRUE(near_relative(r.b, ref.b, 1e-9));
        EXPECT_TRUE(near_relative(r.r, ref.r, 1e-12));
        // perfect has to be set although se_y is NaN, so it cannot be derived from a standard
        // error of 0 alone.
        EXPECT_TRUE(r.perfect);
        // With two points n - 2 is 0 and there is no residual variance to estimate. isnan is
        // needed because NaN is not equal even to itself.
        for (double v : {r.se_y, r.se_a, r.se_b, r.p}) EXPECT_TRUE(std::isnan(v));
    }
}

// A fit close to perfect keeps its true standard errors (R: 0.001265, 0.001327, 0.000400); the
// 1e6-shifted X of three points gives R's slope and correlation of 0.5.
TEST(RegressionReport, NearlyPerfectFitsAndXFarFromZeroAreReportedInFull) {
    // Y is 2X with 0.001 added and subtracted in turn. The residual sum of squares is 4.8e-6, and
    // the square root of 4.8e-6 / 3 is 0.001265.
    std::string text = results_part(report_text({1, 2, 3, 4, 5}, {2.001, 3.999, 6.001, 7.999, 10.001}));
    for (const char* line :
         {" Standard error of estimate     SE{Y} =  0.001265\n", " Standard error of intercept    SE{a} =  0.001327\n",
          " Standard error of slope        SE{b} =  0.000400\n", " Test for slope [Ho: b=0]          P  =  0.000000\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    // P prints as 0.000000 here, as in a perfect fit, but the sentence about a perfect fit must
    // depend on the residuals and stay away.
    EXPECT_EQ(text.find("perfectly"), std::string::npos) << text;
    // About their means X is -1, 0, 1 and Y is -1, 1, 0: the sum of products is 1 and both sums of
    // squares are 2, so b and r are both 0.5.
    text = results_part(report_text({1000000, 1000001, 1000002}, {1, 3, 2}));
    EXPECT_NE(text.find(" Slope of regression line          b  =  0.500000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Correlation coefficient           r  =  0.500000\n"), std::string::npos) << text;
}

// X is constant only when its spread is below 1e-24 of its sum of squares: twelve equal digits.
TEST(RegressionStatistics, XIsConstantOnlyWhenEqualToTwelveDigits) {
    // For x0, x0 + step and x0 + 2 * step the spread is 2 * step², against a sum of squares near 3
    // * x0². A step of 1e-10 at 1 gives about 7e-21 and a line; 1e-13 gives about 7e-27 and is
    // vertical. A step of 1e-7 at 1e6 has that same ratio. With all X at 0 both sums are 0, and
    // that must count as vertical too.
    struct {
        double x0, step;
        int status;
    } cases[] = {
        {1, 1e-6, stats::regression_done},       {1e6, 1, stats::regression_done},
        {1, 1e-10, stats::regression_done},      {1, 1e-13, stats::regression_vertical},
        {1e6, 1e-7, stats::regression_vertical}, {0, 0, stats::regression_vertical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << " + " << c.step);
        double x[] = {c.x0, c.x0 + c.step, c.x0 + 2 * c.step}, y[] = {1, 3, 2};
        EXPECT_EQ(stats::regression_statistics(x, y, 3).status, c.status);
    }
}

}  // namespace
