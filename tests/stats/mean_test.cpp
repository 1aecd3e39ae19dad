// Mean analysis: the three reports byte for byte, the t tests against R, and the undefined cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/reference/reference_values.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "report/mean_report.h"
#include "report_capture.h"
#include "stats/mean_analysis.h"
#include "ui/screen.h"

namespace {

using namespace stats_test;

const char* const one_group_text =
    "\n"
    "\n"
    "Mean Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Systolic pressure \n"
    "\n"
    " Name of variable                    X  =  Pressure  \n"
    " Number of observations              n  =    4\n"
    " Mean                                µ  =     2.5000\n"
    " Standard error of mean           SE{µ} =     0.6455\n"
    " Variance                            σ² =     1.6667\n"
    " Standard deviation                  σ  =     1.2910\n"
    " \n"
    " Hypothetical value for mean        µo  =     2.0000\n"
    " t-test [Ho: µ=µo]                   P  =     0.4950\n";

// Group 1 is 4, 6, 8 and group 2 is 1, 3, 5, 7, 9. The standard error of the difference is
// sqrt(4/3 + 10/5) = 1.8257, not pooled. Welch's df is 3.3333² / (1.3333²/2 + 2²/4) = 5.88, and P
// is taken at that fractional value: rounded to 6 df it would print 0.6036.
const char* const independent_text =
    "\n"
    "\n"
    "Mean Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Two diets \n"
    "\n"
    "                                             Group 1:    Group 2:\n"
    " Name of group                             Diet A      Diet B      \n"
    " \n"
    " Number of observations               n  =       3          5\n"
    " Mean                                 µ  =    6.0000     5.0000\n"
    " Standard error of mean            SE{µ} =    1.1547     1.4142\n"
    " Variance                             σ² =    4.0000    10.0000\n"
    " Standard deviation                   σ  =    2.0000     3.1623\n"
    " \n"
    " Mean difference                  µ1-µ2  =         1.0000\n"
    " Standard error of difference  SE{µ1-µ2} =         1.8257\n"
    " Welch t-test [Ho: µ1=µ2] df=5.88     P  =         0.6040\n";

// The differences 1-2, 2-2 and 3-5 are -1, 0 and -2: mean -1, variance 1, standard error 1/sqrt(3)
// = 0.5774, so t is -1.732 on 2 df.
const char* const paired_text =
    "\n"
    "\n"
    "Mean Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Before and after \n"
    "\n"
    " First group                            X1  =  Before    \n"
    " Second group                           X2  =  After     \n"
    " Number of paired observations          n   =    3\n"
    " Mean of difference               µ(X1-X2)  =    -1.0000\n"
    " Standard error of mean       SE{µ(X1-X2)}  =     0.5774\n"
    " Variance of difference          σ²(X1-X2)  =     1.0000\n"
    " Std deviation of difference      σ(X1-X2)  =     1.0000\n"
    " \n"
    " t-test [Ho: µ(X1-X2)=0]                 P  =     0.2254\n";

// Runs the report into a file sink and returns its text with plain line ends. The counts, mu0 and
// the two flags are not taken from r, so they must be the ones given to mean_statistics. Names
// come padded to ten characters, and the padding shows up in the expected texts as trailing
// spaces.
std::string report_text(const stats::mean_results& r, bool one, bool paired, int n1, int n2, double mu0,
                        const char* title = "Title", const char* name1 = "Group A   ",
                        const char* name2 = "Group B   ") {
    return lines(file_text(
        [&](const report::sink& out) { report::mean_report(out, title, name1, name2, r, one, paired, n1, n2, mu0); }));
}

TEST(MeanReport, TextOfEachLayout) {
    double x[] = {1, 2, 3, 4};
    stats::mean_results one = stats::mean_statistics(true, false, x, 4, nullptr, 0, 2.0);
    EXPECT_EQ(report_text(one, true, false, 4, 0, 2.0, "Systolic pressure", "Pressure  "), one_group_text);
    // Groups of 3 and 5: unpooled standard error, P on 6 df (R: 2 pt(-0.5477, 6) = 0.6036).
    double a[] = {4, 6, 8}, b[] = {1, 3, 5, 7, 9};
    stats::mean_results two = stats::mean_statistics(false, false, a, 3, b, 5, 0.0);
    EXPECT_EQ(report_text(two, false, false, 3, 5, 0.0, "Two diets", "Diet A    ", "Diet B    "), independent_text);
    double before[] = {1, 2, 3}, after[] = {2, 2, 5};
    stats::mean_results paired = stats::mean_statistics(false, true, before, 3, after, 3, 0.0);
    EXPECT_EQ(report_text(paired, false, true, 3, 3, 0.0, "Before and after", "Before    ", "After     "), paired_text);
    // One group wins over a paired answer left from an earlier two-group data set.
    stats::mean_results left_paired = stats::mean_statistics(true, true, x, 4, before, 3, 2.0);
    EXPECT_EQ(report_text(left_paired, true, true, 4, 3, 2.0, "Systolic pressure", "Pressure  "), one_group_text);
    // The file copy has CR LF line ends.
    std::string bytes = file_text(
        [&](const report::sink& out) { report::mean_report(out, "T", "A", "B", one, true, false, 4, 0, 2.0); });
    // This reads the raw bytes without lines(), which is why CR is visible: 4 bytes of line ends,
    // 13 of heading and 4 more make 21.
    EXPECT_EQ(bytes.substr(0, 21), "\r\n\r\nMean Analysis\r\n\r\n");
}

// On the screen the report writes no heading of its own (its results screen draws the key bar):
// it starts with the date line at the cursor.
TEST(MeanReport, OnTheScreenItStartsWithTheDateAtTheCursor) {
    // The clock has to be fixed before the report runs, since the date line is compared below.
    fix_clock();
    platform::memory_console_start();
    double x[] = {1, 2, 3, 4};
    stats::mean_results one = stats::mean_statistics(true, false, x, 4, nullptr, 0, 2.0);
    // Starting at row 2 leaves two rows above the report, which must still be blank afterwards; a
    // heading written at the top would show there.
    ui::cursor_to(2, 0);
    report::mean_report(report_test::screen_sink(), "Systolic pressure", "Pressure  ", "", one, true, false, 4, 0, 2.0);
    EXPECT_EQ(platform::screen_bytes(0, 0, 80), std::string(80, ' '));
    EXPECT_EQ(platform::screen_bytes(1, 0, 80), std::string(80, ' '));
    // The date line is 50 spaces and 24 characters of date. Cutting it at 74 drops what follows,
    // and the 75th column must be blank.
    EXPECT_EQ(platform::screen_bytes(2, 0, 75), std::string(date_line).substr(0, 74) + " ");
    EXPECT_EQ(platform::screen_bytes(4, 0, 18), "Systolic pressure ");
    // The screen holds one code page 437 byte per column, while µ takes two bytes in this source,
    // so the expected text is converted before the 52 columns are compared.
    EXPECT_EQ(platform::screen_bytes(8, 0, 52), cp437(" Mean                                µ  =     2.5000"));
}

TEST(MeanStatistics, AgreeWithR) {
    // Entry k of each reference table belongs to mean_samples[k], so the tables must keep the same
    // order and hold at least the four entries the inner loop reads.
    struct {
        const mean_reference* refs;
        bool one, paired;
    } kinds[] = {{mean_one_references, true, false},
                 {mean_independent_references, false, false},
                 {mean_paired_references, false, true}};
    for (const auto& kind : kinds) {
        for (int k = 0; k < 4; ++k) {
            const mean_reference& ref = kind.refs[k];
            SCOPED_TRACE(::testing::Message() << "sample " << k
                                              << (kind.one      ? " one"
                                                  : kind.paired ? " paired"
                                                                : " independent"));
            // With one group the second sample's pointer is still passed, but with a count of 0.
            stats::mean_results r = stats::mean_statistics(kind.one, kind.paired, mean_samples[k][0], ref.n1,
                                                           mean_samples[k][1], kind.one ? 0 : ref.n2, ref.mu0);
            EXPECT_TRUE(near_relative(r.m1, ref.mean1, 1e-12, 1e-12));
            EXPECT_TRUE(near_relative(r.s1, ref.sd1, 1e-9));
            // P is compared both as the four decimals a report shows and as a number, since a
            // small P could be far off and still print alike.
            EXPECT_TRUE(prints_alike("%9.4f", r.p, ref.p, 5e-6));
            EXPECT_TRUE(near_relative(r.p, ref.p, 5e-6, 1e-12));
            // One group has the standard error of its mean; the two-group kinds have that of the
            // difference, along with a second mean and deviation.
            if (kind.one) {
                EXPECT_TRUE(near_relative(r.se1, ref.se1, 1e-9));
            } else {
                EXPECT_TRUE(near_relative(r.m2, ref.mean2, 1e-12));
                EXPECT_TRUE(near_relative(r.s2, ref.sd2, 1e-9));
                EXPECT_TRUE(near_relative(r.sed, ref.sed, 1e-9));
                EXPECT_TRUE(prints_alike("%9.4f", r.sed, ref.sed, 1e-9));
            }
        }
    }
}

// A group of one value has no spread, and values that are all equal leave t without a value:
// the report says so and keeps every line that can be computed.
TEST(MeanReport, UndefinedCasesSayWhy) {
    struct {
        const char* what;
        bool one, paired;
        std::vector<double> x1, x2;
        // This may span several lines, so it also fixes their order and that nothing stands
        // between them; must_not is a label whose line has to be left out.
        const char* must;
        const char* must_not;
    } cases[] = {
        {"one value",
         true,
         false,
         {5.5},
         {},
         " Mean                                µ  =     5.5000\n The standard deviation needs 2 or more "
         "observations.\n \n"
         " Hypothetical value for mean        µo  =     2.0000\n t-test [Ho: µ=µo] not possible: the variable has a "
         "single value.\n",
         "SE{"},
        {"all equal",
         true,
         false,
         {3, 3, 3},
         {},
         " Standard deviation                  σ  =     0.0000\n \n Hypothetical value for mean        µo  =     "
         "2.0000\n"
         " t-test [Ho: µ=µo] not possible: the variable does not vary.\n",
         "P  ="},
        {"group 1 of one value",
         false,
         false,
         {4},
         {1, 3, 5},
         " Standard error of mean            SE{µ} =         -     1.1547\n"
         " Variance                             σ² =         -     4.0000\n"
         " Standard deviation                   σ  =         -     2.0000\n \n"
         " Mean difference                  µ1-µ2  =         1.0000\n"
         " Welch t-test [Ho: µ1=µ2] not possible: group 1 has a single value.\n",
         "SE{µ1-µ2}"},
        {"both groups constant",
         false,
         false,
         {2, 2},
         {2, 2, 2},
         " Standard error of difference  SE{µ1-µ2} =         0.0000\n"
         " Welch t-test [Ho: µ1=µ2] not possible: the values do not vary.\n",
         "P  ="},
        {"one pair",
         false,
         true,
         {4},
         {1},
         " Mean of difference               µ(X1-X2)  =     3.0000\n"
         " The standard deviation of the difference needs 2 or more pairs.\n \n"
         " t-test [Ho: µ(X1-X2)=0] not possible: there is a single pair.\n",
         "SE{"},
        {"equal differences",
         false,
         true,
         {4, 5, 6},
         {1, 2, 3},
         " Std deviation of difference      σ(X1-X2)  =     0.0000\n \n"
         " t-test [Ho: µ(X1-X2)=0] not possible: the differences do not vary.\n",
         "P  ="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int n1 = static_cast<int>(c.x1.size()), n2 = static_cast<int>(c.x2.size());
        stats::mean_results r = stats::mean_statistics(c.one, c.paired, c.x1.data(), n1, c.x2.data(), n2, 2.0);
        // An undefined test is marked by a NaN P, which the report has to turn into a reason.
        EXPECT_TRUE(std::isnan(r.p));
        std::string text = report_text(r, c.one, c.paired, n1, n2, 2.0);
        EXPECT_NE(text.find(c.must), std::string::npos) << text;
        EXPECT_EQ(text.find(c.must_not), std::string::npos) << text;
        // Dividing by a zero standard error gives infinity for 3, 3, 3 against 2 and NaN for two
        // groups of 2s; neither may reach the text.
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
    }
}

// Sums about the mean keep the digits of large values (the sum of squares minus the square of the
// sum would lose all of them here).
TEST(MeanStatistics, LargeValuesKeepTheirSpread) {
    // The squares are near 1e16, above 2^53, where neighbouring doubles are 2 apart, and their sum
    // is coarser still, yet the spread sought is only 5. The deviations from the mean, -1.5, -0.5,
    // 0.5 and 1.5, are exact.
    double x[] = {1e8 + 1, 1e8 + 2, 1e8 + 3, 1e8 + 4};
    stats::mean_results r = stats::mean_statistics(true, false, x, 4, nullptr, 0, 1e8 + 2);
    EXPECT_DOUBLE_EQ(r.s1 * r.s1, 5.0 / 3.0);
    // Moving the values and the hypothetical mean by the same 1e8 leaves t unchanged, so P is that
    // of 1 to 4 against 2.
    EXPECT_TRUE(near_relative(r.p, 0.4950253461, 1e-6));  // R: t.test(1:4, mu = 2)
}

}  // namespace
