// The estimates views of the four results screens: row 24 on the reports, F8 there and back in
// the display mode it left, F5 and F6 on a 2 x 2 table, the layout columns of the lines, the
// regression plot, F4 to PRINT.OUT with the file heading, F1 and the hint.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "ui/grid.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Plays queued keys into the results screens and compares the text they draw. The helpers at the
// top load one analysis of the shared sets with known figures; a test then queues keys with
// memory_keys, calls a results function and reads shots, where shots[k] is the screen after k
// keys. The key list has to end in a key that leaves the screen, here Esc or F2. The fixture fixes
// the clock and calls start, which has to come again before another run in the same test, so that
// the shots count from 0 again.
[[maybe_unused]] void table_of(int rows, int columns, const std::vector<int>& by_row) {
    auto& t = sets.table;
    store::table_data_clear(t);
    t.rows = rows;
    t.columns = columns;
    name_set(t.row_variable, "Treatment");
    name_set(t.column_variable, "Outcome");
    name_set(t.row_names[0], "Aspirin");
    name_set(t.row_names[1], "Placebo");
    name_set(t.column_names[0], "MI");
    name_set(t.column_names[1], "No MI");
    // by_row is written row after row, the store column after column, so the two subscripts
    // differ. For {10, 5, 3, 12} in a 2 x 2 table, r = 1 and c = 0 read by_row[2] = 3 and write
    // counts[1], below the 10. by_row needs rows * columns elements.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            t.counts[store::counts_per_column * c + r] = by_row[static_cast<std::size_t>(columns * r + c)];
    }
    std::memcpy(t.title, "Aspirin trial", 13);
}

// The printed file carries the date and time, so the clock stands still during a test and goes
// back to real time in TearDown. The scratch directory object lives as long as the test, which
// names its help files and PRINT.OUT without a path.
class EstimateViews : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
    }
    void TearDown() override { clock_real(); }
    file_test::scratch_dir dir;
};

const std::string offer = "<F8>=Estimates with 95% confidence limits";
// The key bar on row 0 tells the tests which view or display mode is up, because F6 changes its
// meaning: on the effect measures it leads to the diagnostic test, on the regression estimates to
// the plot, and on the counts to column percentages.
const std::string bar_effect = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Diagnostic test  <F8>=Report";
const std::string bar_diagnostic = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Effect measures  <F8>=Report";
const std::string bar_estimates = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Report";
const std::string bar_regression = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Report";
const std::string bar_plot = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Estimates  <F8>=Report";
// In these three modes of the report, the key of the percentages shown offers the counts instead:
// F6 reads Count in column percentages, F7 in total percentages.
const std::string bar_counts = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Tot %";
const std::string bar_column = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Count  <F7>=Tot %";
const std::string bar_total = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Count";
const std::string bar_plain = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";

// For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
// empty string.
std::string trimmed(std::string s) {
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}
std::string row_of(const std::string& shot, int row) { return trimmed(shot_row(shot, row)); }

// Group g has 7 + g events and 13 in the cell after them, so the first group is 7 of 20, or 0.35.
// Names go to the first two groups however many there are; a third one appears on the screen by
// its number.
void proportion_of(int groups) {
    auto& p = sets.proportion;
    store::proportion_data_clear(p);
    p.groups = groups;
    p.hypothetical_proportion = 0.3;
    name_set(p.event_name, "Relapse");
    name_set(p.group_variable, "Dose");
    name_set(p.group_names[0], "Low");
    name_set(p.group_names[1], "High");
    for (int g = 0; g < groups; ++g) {
        p.counts[store::counts_per_column * g] = 7 + g;
        p.counts[store::counts_per_column * g + 1] = 13;
    }
}

// The second group starts points_per_column cells after the first. The counts are set by hand
// because the results screen is called here without the entry screen, which otherwise counts the
// values.
void mean_two_groups() {
    auto& m = sets.mean;
    store::mean_data_clear(m);
    m.groups = 2;
    name_set(m.group_names[0], "Drug");
    name_set(m.group_names[1], "Placebo");
    const double a[] = {12.1, 14.3, 11.8, 15.2, 13.9}, b[] = {10.2, 11.9, 12.4, 9.8};
    for (int k = 0; k < 5; ++k) m.values[k] = a[k];
    for (int k = 0; k < 4; ++k) m.values[store::points_per_column + k] = b[k];
    m.count1 = 5;
    m.count2 = 4;
}

// y must be at least as long as x: the loop runs over x and reads y at the same index. The x
// values fill the first column of points, the y values the second.
void regression_of(const std::vector<double>& x, const std::vector<double>& y) {
    auto& g = sets.regression;
    store::regression_data_clear(g);
    for (std::size_t k = 0; k < x.size(); ++k) {
        g.points[k] = x[k];
        g.points[store::points_per_column + k] = y[k];
    }
    g.count = static_cast<std::int16_t>(x.size());
    std::memcpy(g.title, "Dose finding", 12);
}

void regression_line() { regression_of({1, 2, 3, 4}, {2, 4, 5, 9}); }

TEST_F(EstimateViews, TheTwoByTwoLinesStandInTheirColumns) {
    table_of(2, 2, {10, 5, 3, 12});
    memory_keys({key_f8, key_esc});
    EXPECT_EQ(biostat_test::table_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 2u);
    const std::string& s = shots[1];
    EXPECT_EQ(row_of(s, 0), bar_effect);
    EXPECT_EQ(shot_bytes(s, 1, 33, 14), "Table Analysis");
    EXPECT_EQ(row_of(s, 2), "Aspirin trial");
    EXPECT_EQ(row_of(s, 3), " Row 1 Aspirin against row 2 Placebo; outcome: column 1 MI");
    EXPECT_EQ(shot_bytes(s, 4, 41, 8), "Estimate");
    EXPECT_EQ(shot_bytes(s, 4, 52, 21), "95% confidence limits");
    // R: prop.test(10, 15, correct = FALSE)$conf.int, then the columns of the layout.
    EXPECT_EQ(shot_bytes(s, 5, 0, 39), " Risk, row 1 (Wilson score)            ");
    EXPECT_EQ(shot_bytes(s, 5, 39, 10), "    0.6667");
    EXPECT_EQ(shot_bytes(s, 5, 49, 12), "      0.4171");
    EXPECT_EQ(shot_bytes(s, 5, 61, 14), " to     0.8482");
    EXPECT_EQ(row_of(s, 11), " Odds ratio (conditional, Fisher exact)     7.375       1.220 to      60.95");
    EXPECT_EQ(row_of(s, 13), "");
    EXPECT_EQ(row_of(s, 24), "");
}

TEST_F(EstimateViews, ATestLineHasItsStatisticInTheLabelAndItsPAtColumn51) {
    mean_two_groups();
    memory_keys({key_f8, key_esc});
    EXPECT_EQ(biostat_test::mean_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 2u);
    const std::string& s = shots[1];
    EXPECT_EQ(row_of(s, 0), bar_estimates);
    EXPECT_EQ(row_of(s, 3), " Independent groups: Drug against Placebo");
    // R: t.test(x, y): t = 2.6199, df = 6.9107, p-value = 0.03481
    EXPECT_EQ(shot_bytes(s, 8, 0, 51), " Welch t = 2.620 on 6.91 df                        ");
    // The label is padded to 51 characters, so P begins at column 51. substr needs the trimmed row
    // to reach that column and throws out_of_range if the row is shorter.
    EXPECT_EQ(row_of(s, 8).substr(51), "P = 0.0348");
    EXPECT_EQ(row_of(s, 7), " Difference of means (Welch)                2.385      0.2264 to      4.544");
}

TEST_F(EstimateViews, Row24OffersTheEstimatesWhereThereAreAny) {
    struct offer_case {
        const char* what;
        void (*prepare)();
        ui::results_outcome (*results)(int);
        bool offered;
    };
    const std::vector<offer_case> cases = {
        {"2 x 2",
         [] {
             table_of(2, 2, {10, 5, 3, 12});
         },
         biostat_test::table_results, true},
        {"2 x 3",
         [] {
             table_of(2, 3, {10, 5, 4, 3, 12, 6});
         },
         biostat_test::table_results, false},
        {"3 x 2",
         [] {
             table_of(3, 2, {10, 5, 3, 12, 4, 4});
         },
         biostat_test::table_results, false},
        {"one proportion", [] { proportion_of(1); }, biostat_test::proportion_results, true},
        {"two proportions", [] { proportion_of(2); }, biostat_test::proportion_results, true},
        {"four proportions", [] { proportion_of(4); }, biostat_test::proportion_results, true},
        {"means", mean_two_groups, biostat_test::mean_results, true},
        {"regression", regression_line, biostat_test::regression_results, true},
    };
    for (const offer_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.prepare();
        // F8 and four more keys that do nothing: without estimates F8 is the first of five.
        memory_keys({key_f8, 'a', 'b', 'c', 'd', key_enter, key_esc});
        // Without estimates d is the fifth idle key and brings the hint in shot 5; Enter closes it
        // and Esc leaves. With them F8 opens the view, a to d and Enter are the five idle keys,
        // the hint comes in shot 6, the first Esc closes it and one more is needed to leave.
        if (c.offered) memory_keys({key_esc});
        EXPECT_EQ(c.results(0), ui::results_outcome::menu);
        EXPECT_EQ(row_of(shots[0], 24), c.offered ? offer : "");
        EXPECT_EQ(shot_bytes(shots[0], 24, 0, 41) == offer, c.offered);
        EXPECT_EQ(row_of(shots[1], 0) == row_of(shots[0], 0), !c.offered) << "F8";
        // The view drawn by F8 starts the count again: its fifth key that does nothing brings the hint.
        EXPECT_EQ(shot_with({"HINT"}), c.offered ? 6 : 5);
    }
}

TEST_F(EstimateViews, F8GoesBackToTheReportInTheModeItLeft) {
    table_of(2, 2, {10, 5, 3, 12});
    // The first F8 leaves the report in column percentages, and the second returns there from the
    // diagnostic test. After F7 the third F8 opens the effect measures, although the diagnostic
    // test was the view last left, and the fourth returns to the total percentages. The list of
    // bars below has one entry for the screen before each key.
    memory_keys({key_f6, key_f8, key_f6, key_f5, key_f6, key_f8, key_f7, key_f8, key_f5, key_f8, key_esc});
    EXPECT_EQ(biostat_test::table_results(0), ui::results_outcome::menu);
    const std::vector<std::string> bars = {bar_counts, bar_column,     bar_effect, bar_diagnostic,
                                           bar_effect, bar_diagnostic, bar_column, bar_total,
                                           bar_effect, bar_effect,     bar_total};
    ASSERT_EQ(shots.size(), bars.size());
    for (std::size_t k = 0; k < bars.size(); ++k) EXPECT_EQ(row_of(shots[k], 0), bars[k]) << "after " << k << " keys";
    EXPECT_TRUE(shot_has(shots[6], screen_test::cp437("COLUMN %  │")));
    EXPECT_EQ(row_of(shots[3], 3), " Test positive: row 1 Aspirin; condition present: column 1 MI");
    EXPECT_EQ(shot_bytes(shots[3], 5, 0, 20), " Sensitivity (exact)");
    EXPECT_EQ(shots[9], shots[8]);  // F5 in the effect measures does nothing

    start();
    proportion_of(3);
    memory_keys({key_f7, key_f8, key_f6, key_f8, key_esc});
    EXPECT_EQ(biostat_test::proportion_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(row_of(shots[2], 0), bar_estimates);
    EXPECT_EQ(shots[3], shots[2]);  // no diagnostic view for proportions
    EXPECT_EQ(row_of(shots[4], 0), bar_total);
    EXPECT_EQ(row_of(shots[2], 3), " Groups by Dose; event: Relapse");
    // R: prop.test(7, 20, correct = FALSE)$conf.int: 0.1812 0.5671
    EXPECT_EQ(row_of(shots[2], 5), " Proportion, Low (Wilson)                  0.3500      0.1812 to     0.5671");
    EXPECT_EQ(shot_bytes(shots[2], 7, 0, 34), " Proportion, group 3 (Wilson)     ");
}

TEST_F(EstimateViews, ThePlotPutsEachPointInItsCellWithTheLineBetween) {
    // x from 0 to 68 and y from 0 to 16: one cell per unit, the area in rows 3-19, columns 11-79.
    std::vector<double> x = {0, 68, 68, 34, 10}, y = {0, 16, 16, 8, 2};
    // The point (x, y) belongs at column 11 + x and row 19 - y, so (20, 12) goes to column 31, row
    // 7. Ten points there are more than one digit can tell, and the cell shows a star.
    for (int k = 0; k < 10; ++k) x.push_back(20), y.push_back(12);  // ten in one cell
    regression_of(x, y);
    memory_keys({key_f8, key_f6, key_f6, key_esc});
    EXPECT_EQ(biostat_test::regression_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(row_of(shots[1], 0), bar_regression);
    const std::string& p = shots[2];
    EXPECT_EQ(row_of(p, 0), bar_plot);
    EXPECT_EQ(row_of(p, 2), "Dose finding");
    EXPECT_EQ(shot_char(p, 19, 11), 'o');  // (0, 0)
    EXPECT_EQ(shot_char(p, 3, 79), '2');   // (68, 16) twice
    EXPECT_EQ(shot_char(p, 11, 45), 'o');  // (34, 8)
    EXPECT_EQ(shot_char(p, 17, 21), 'o');  // (10, 2)
    EXPECT_EQ(shot_char(p, 7, 31), '*');   // (20, 12) ten times
    // A least-squares line through these points has an intercept of about 6.83 and a slope of
    // about 0.157. It passes y = 16 near x = 58.5, so it leaves the area before the right edge,
    // and points may cover some of its cells. The bound of 30 marks leaves room for both.
    int line_marks = 0;
    for (int row = 3; row <= 19; ++row) {
        for (int col = 11; col <= 79; ++col) line_marks += shot_char(p, row, col) == glyph::middle_dot;
    }
    EXPECT_GT(line_marks, 30);
    EXPECT_EQ(shot_bytes(p, 3, 0, 11), screen_test::cp437("     16.00┤"));
    EXPECT_EQ(shot_bytes(p, 19, 0, 11), screen_test::cp437("         0┤"));
    EXPECT_EQ(shot_char(p, 12, 10), glyph::box_vertical);
    EXPECT_EQ(shot_bytes(p, 20, 10, 3), screen_test::cp437("└┬─"));
    EXPECT_EQ(row_of(p, 21), "           0                               34.00                           68.00");
    EXPECT_EQ(row_of(p, 22), "");
    EXPECT_EQ(shots[3], shots[1]);  // F6 again: the estimates
}

TEST_F(EstimateViews, F4PrintsTheViewAfterTheFileHeadingAsOnTheScreen) {
    struct print_case {
        const char* what;
        void (*prepare)();
        ui::results_outcome (*results)(int);
        std::vector<int> keys;  // to the view
        const char* heading;
        int first_row, last_row;  // the rows of the screen that are printed
        const char* glyphs;       // drawing characters the file holds in UTF-8
    };
    // first_row and last_row give the part of the screen that belongs in the file. The key bar,
    // the title on row 1 and row 24 stay out, and the heading of the file replaces them. A view
    // that gains or loses a line needs its last_row changed.
    const std::vector<print_case> cases = {
        {"effect measures",
         [] {
             table_of(2, 2, {10, 5, 3, 12});
         },
         biostat_test::table_results,
         {key_f8},
         "\r\n\r\nTable Analysis\r\n\r\n",
         2,
         12,
         ""},
        {"diagnostic test",
         [] {
             table_of(2, 2, {10, 5, 3, 12});
         },
         biostat_test::table_results,
         {key_f8, key_f6},
         "\r\n\r\nTable Analysis\r\n\r\n",
         2,
         14,
         ""},
        {"means", mean_two_groups, biostat_test::mean_results, {key_f8}, "\r\n\r\nMean Analysis\r\n\r\n", 2, 13, ""},
        {"plot",
         regression_line,
         biostat_test::regression_results,
         {key_f8, key_f6},
         "\r\n\r\nRegression Analysis\r\n\r\n",
         2,
         21,
         "     9.000┤"},
    };
    for (const print_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // The comparison below covers the whole file, so nothing from the case before may be left
        // in it.
        std::filesystem::remove("PRINT.OUT");
        c.prepare();
        for (int k : c.keys) memory_keys({k});
        memory_keys({key_f4, 'n', key_esc});
        EXPECT_EQ(c.results(0), ui::results_outcome::menu);
        const std::string& view = shots[c.keys.size()];
        std::string expected = std::string(c.heading) + std::string(50, ' ') + "Mon Feb  8 14:05:09 1988\r\n";
        // The rows as the screen shows them, each code page 437 byte as its character in UTF-8.
        for (int row = c.first_row; row <= c.last_row; ++row)
            expected += platform::cp437_to_utf8(row_of(view, row)) + "\r\n";
        std::string out = file_test::file_bytes("PRINT.OUT");
        EXPECT_EQ(out, expected);
        // The expected text comes from cp437_to_utf8 itself; this search uses characters written
        // out in the case, independent of that conversion.
        EXPECT_NE(out.find(c.glyphs), std::string::npos) << out;
        EXPECT_EQ(shots.back(), view);  // the view is on the screen again
    }
}

TEST_F(EstimateViews, EachViewHasItsHelpAndLeavesAsTheReport) {
    // Each file holds its own name, so the help on the screen tells which file was opened.
    for (const char* name : {"e2x2.hlp", "edia.hlp", "epro.hlp", "emea.hlp", "ereg.hlp"}) {
        std::ofstream(name, std::ios::binary) << "Help from " << name << "\r\n";
    }
    struct help_case {
        void (*prepare)();
        ui::results_outcome (*results)(int);
        std::vector<int> keys;
        const char* file;
    };
    const std::vector<help_case> cases = {
        {[] {
             table_of(2, 2, {1, 2, 3, 4});
         },
         biostat_test::table_results,
         {key_f8},
         "e2x2.hlp"},
        {[] {
             table_of(2, 2, {1, 2, 3, 4});
         },
         biostat_test::table_results,
         {key_f8, key_f6},
         "edia.hlp"},
        {[] { proportion_of(2); }, biostat_test::proportion_results, {key_f8}, "epro.hlp"},
        {mean_two_groups, biostat_test::mean_results, {key_f8}, "emea.hlp"},
        {regression_line, biostat_test::regression_results, {key_f8}, "ereg.hlp"},
        {regression_line, biostat_test::regression_results, {key_f8, key_f6}, "ereg.hlp"},
    };
    for (const help_case& c : cases) {
        SCOPED_TRACE(c.file);
        start();
        c.prepare();
        for (int k : c.keys) memory_keys({k});
        // F1 opens the help, Enter closes it and F2 leaves. Counted from the view, that makes
        // three shots: the view, the help, and the view again.
        memory_keys({key_f1, key_enter, key_f2});
        EXPECT_EQ(c.results(0), ui::results_outcome::edit);  // F2: edit, as on the report
        std::size_t at = c.keys.size();
        ASSERT_EQ(shots.size(), at + 3);
        EXPECT_EQ(shot_bytes(shots[at + 1], 2, 0, 18), std::string("Help from ") + c.file);
        EXPECT_EQ(shots[at + 2], shots[at]);
    }
}
}  // namespace
