// The four results screens: key bars by display mode, the percentage keys where they act, the
// hint from the fifth key on, F2 and Esc, and F4 to PRINT.OUT.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "store/widths.h"
#include "tests/support/cp437_text.h"
#include "tests/support/report_file.h"
#include "tests/support/scratch_dir.h"
#include "ui/grid.h"

namespace {

namespace fs = std::filesystem;
using file_test::file_bytes;
using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Runs the table, proportion, mean and regression results screens on queued keys and checks key
// bars, hints, help and printing. A preparation function fills the shared data set, a results
// function reads it while the console records a screen at each key read, and the test then looks
// into those shots. Shot 0 is the report before any key, and shot k the screen after k keys, so
// keys and expected screens can be matched by index. Calling start() again empties the shots for a
// second run within a test.
const std::string bar_counts = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Tot %";
// The key of the mode in force reads "Count", because pressing it again returns to the counts.
const std::string bar_row = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Count  <F6>=Col %  <F7>=Tot %";
const std::string bar_column = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Count  <F7>=Tot %";
const std::string bar_total = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Count";
// Without F5 to F7: means, regression and a single proportion have no percentages to switch.
const std::string bar_plain = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";

std::string bar_of(const std::string& shot) {
    std::string row = shot_row(shot, 0);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

void table_two_by_two() {
    store::table_data_clear(biostat_test::sets.table);
    auto& t = biostat_test::sets.table;
    t.rows = 2;
    t.columns = 2;
    name_set(t.row_variable, "Exposed");
    name_set(t.column_variable, "Ill");
    const int counts[4] = {12, 5, 3, 20};  // column by column
    // k / 2 is the column and k % 2 the row, so the rows of the table read 12, 3 and 5, 20.
    for (int k = 0; k < 4; ++k) t.counts[store::counts_per_column * (k / 2) + k % 2] = counts[k];
    std::memcpy(t.title, "Outbreak", 8);
}

// Each group is one column of two counts: 7 and 13 for the first, 8 and 13 for the second. The
// number of groups decides whether the percentage keys act.
void proportion_groups(int groups) {
    auto& p = biostat_test::sets.proportion;
    store::proportion_data_clear(p);
    p.groups = groups;
    p.hypothetical_proportion = 0.5;
    for (int g = 0; g < groups; ++g) {
        p.counts[store::counts_per_column * g] = 7 + g;
        p.counts[store::counts_per_column * g + 1] = 13;
    }
}

void mean_one_group() {
    auto& m = biostat_test::sets.mean;
    store::mean_data_clear(m);
    m.groups = 1;
    m.hypothetical_mean = 2;
    // The values 1, 2, 3 and 4 have the mean 2.5, which the print test looks for as "2.5000".
    for (int row = 0; row < 4; ++row) m.values[row] = row + 1.0;
    m.count1 = 4;
}

// The points (1, 2), (2, 4) and (3, 6) lie exactly on Y = 2X.
void regression_line() {
    auto& g = biostat_test::sets.regression;
    store::regression_data_clear(g);
    for (int row = 0; row < 3; ++row) {
        g.points[row] = row + 1.0;
        g.points[store::points_per_column + row] = 2.0 * (row + 1);
    }
    g.count = 3;
}

// The clock is fixed so that the date line can be compared and two drawings of a report are equal.
// TearDown gives the real clock back even when an ASSERT has ended the test early. GoogleTest
// builds a new fixture for each test, so each has its own scratch_dir, made before SetUp runs.
class Results : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
    }
    void TearDown() override { clock_real(); }
    file_test::scratch_dir dir;
};

TEST_F(Results, TableKeyBarFollowsTheDisplayFlags) {
    table_two_by_two();
    // Covers switching a mode on and off with its own key, and going straight from one percentage
    // to another: F6 then F5 gives row percentages without passing through the counts.
    memory_keys({key_f5, key_f5, key_f6, key_f5, key_f7, key_f7, key_f6, key_esc});
    EXPECT_EQ(biostat_test::table_results(0), ui::results_outcome::menu);
    const std::vector<std::string> bars = {bar_counts, bar_row,   bar_counts, bar_column,
                                           bar_row,    bar_total, bar_counts, bar_column};
    ASSERT_EQ(shots.size(), bars.size());
    for (std::size_t k = 0; k < bars.size(); ++k) {
        EXPECT_EQ(bar_of(shots[k]), bars[k]) << "after " << k << " keys";
        EXPECT_EQ(shot_bytes(shots[k], 1, 33, 14), "Table Analysis");
    }
    // Shots 1, 3 and 5 are the first screens in the row, column and overall modes.
    EXPECT_TRUE(shot_has(shots[1], screen_test::cp437("ROW %     │")));
    EXPECT_TRUE(shot_has(shots[3], screen_test::cp437("COLUMN %  │")));
    EXPECT_TRUE(shot_has(shots[5], screen_test::cp437("OVERALL % │")));
    EXPECT_EQ(shot_bytes(shots[0], 2, 50, 24), "Mon Feb  8 14:05:09 1988");
    EXPECT_TRUE(shot_has(shots[0], "Outbreak"));
}

TEST_F(Results, HintFromTheFifthKeyReadSinceTheScreenWasDrawn) {
    struct hint_case {
        const char* what;
        std::vector<int> keys;  // the hint must show when the last of them is read, not before
    };
    // With help, the four F1 and 'x' make five; the Enter that closes a help page does not count,
    // so the hint comes after nine keys. With the redraw, F5 is a known key and the five letters
    // after it count from zero, so it comes after six.
    const std::vector<hint_case> cases = {
        {"five letters", {'a', 'b', 'c', 'd', 'e'}},
        {"help keys count", {key_f1, key_enter, key_f1, key_enter, key_f1, key_enter, key_f1, key_enter, 'x'}},
        {"a redraw starts the count again", {key_f5, 'a', 'b', 'c', 'd', 'e'}},
        {"a dead function key counts", {key_f9, key_f10, key_f3, key_home, key_end}},
    };
    for (const hint_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        table_two_by_two();
        for (int k : c.keys) memory_keys({k});
        memory_keys({key_enter, 'z', key_enter, key_f2});  // closes the hint; once more; then edit
        EXPECT_EQ(biostat_test::table_results(0), ui::results_outcome::edit);
        int hint = shot_with({"HINT", "Press <Esc> to return to menu, or", "a function key (see top of screen)"});
        // Equality checks both sides: the hint is there after the last key and in no earlier shot.
        EXPECT_EQ(hint, static_cast<int>(c.keys.size()));
        // Enter closes the hint at hint + 1, and 'z' brings it back at hint + 2 without another
        // five keys.
        EXPECT_EQ(shot_with({"HINT"}, hint + 1), hint + 2);  // every further unknown key again
    }
}

TEST_F(Results, TablePrintAppendsTheReportInItsModeAndRedraws) {
    table_two_by_two();
    // Prints twice, with a small and a capital N, to show that both are taken and that the second
    // report is added after the first.
    memory_keys({key_f5, key_f4, 'n', key_f4, 'N', key_esc});
    EXPECT_EQ(biostat_test::table_results(0), ui::results_outcome::menu);
    EXPECT_GE(shot_with({"PRINTER OR FILE", "Do you wish to send these results to a printer?"}), 0);
    std::string out = file_bytes("PRINT.OUT");
    // rfind with position 0 tests only the start of the text, so nothing may come before the
    // heading.
    ASSERT_EQ(out.rfind("\r\n\r\nTable Analysis\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Mon Feb  8 14:05:09 1988\r\n"), std::string::npos);
    EXPECT_NE(out.find("ROW %"), std::string::npos);
    // Starting at 10 passes over the heading at the very beginning, so a match has to be a second
    // report.
    EXPECT_NE(out.find("\r\n\r\nTable Analysis", 10), std::string::npos);  // the second report follows
    for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && out[at - 1] == '\r') << "a line end without CR at " << at;
    }
    EXPECT_EQ(bar_of(shots.back()), bar_row);  // redrawn in the same mode
    EXPECT_FALSE(fs::exists("TAB0.PRT"));
}

TEST_F(Results, ProportionKeysDependOnTheNumberOfGroups) {
    proportion_groups(1);
    // With one group the five percentage keys are all unknown and bring up the hint; Enter closes
    // it and Esc leaves.
    memory_keys({key_f5, key_f6, key_f7, key_f5, key_f5, key_enter, key_esc});
    EXPECT_EQ(biostat_test::proportion_results(0), ui::results_outcome::menu);
    EXPECT_EQ(bar_of(shots[0]), bar_plain);
    EXPECT_EQ(shot_bytes(shots[0], 1, 30, 19), "Proportion Analysis");
    EXPECT_TRUE(shot_has(shots[0], "Event of interest:"));
    EXPECT_EQ(shot_with({"HINT"}), 5);  // F5 to F7 are unknown keys with one group
    EXPECT_EQ(bar_of(shots[4]), bar_plain);

    start();
    proportion_groups(3);
    // The first F6 turns the column percentages on and the second returns to the counts.
    memory_keys({key_f6, key_f6, key_esc});
    EXPECT_EQ(biostat_test::proportion_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(bar_of(shots[0]), bar_counts);
    EXPECT_EQ(bar_of(shots[1]), bar_column);
    EXPECT_EQ(bar_of(shots[2]), bar_counts);
}

TEST_F(Results, MeanAndRegressionReportsPrintWithoutRedrawing) {
    struct report_case {
        const char* what;
        void (*prepare)();
        ui::results_outcome (*results)(int);
        const char* title;
        const char* heading;
        const char* line;
        const char* letter;
    };
    // The title on the screen and the printed heading are separate fields because they differ for
    // regression: the printed one lacks "Linear".
    const std::vector<report_case> cases = {
        {"mean", mean_one_group, biostat_test::mean_results, "Mean Analysis", "\r\n\r\nMean Analysis\r\n\r\n", "2.5000",
         " Mean                                µ  =     2.5000\r\n"},
        {"regression", regression_line, biostat_test::regression_results, "Linear Regression Analysis",
         "\r\n\r\nRegression Analysis\r\n\r\n", "Equation of regression line", "²"},
    };
    for (const report_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // The heading is expected at the very start of the file, and printing appends, so the
        // previous case's report has to go.
        fs::remove("PRINT.OUT");
        c.prepare();
        memory_keys({'a', key_f4, 'n', 'b', 'c', 'd', 'e', 'f', key_enter, key_f2});
        EXPECT_EQ(c.results(0), ui::results_outcome::edit);
        ASSERT_GE(shots.size(), 4u);
        EXPECT_EQ(bar_of(shots[0]), bar_plain);
        EXPECT_TRUE(shot_has(shots[0], c.title));
        EXPECT_TRUE(shot_has(shots[0], c.line));
        // Shot 1 is the report when F4 was read, shot 2 the question, and shot 3 the screen once
        // 'n' was answered.
        EXPECT_EQ(shots[3], shots[1]);      // the screen after F4 is the one before it
        // If the 'a' before printing still counted, the hint would come one key sooner, at shot 7.
        EXPECT_EQ(shot_with({"HINT"}), 8);  // printing starts the count again: 'b' to 'f' after F4
        std::string out = file_bytes("PRINT.OUT");
        EXPECT_EQ(out.rfind(c.heading, 0), 0u) << out;
        EXPECT_NE(out.find(c.line), std::string::npos);
        EXPECT_TRUE(report_test::utf8_valid(out)) << out;
        EXPECT_NE(out.find(c.letter), std::string::npos) << out;  // code page 437's letter, in UTF-8
        EXPECT_EQ(report_test::stray_controls(out), "");
    }
}

TEST_F(Results, F1ShowsTheHelpFileOfEachAnalysis) {
    struct help_case {
        void (*prepare)();
        ui::results_outcome (*results)(int);
        const char* file;
    };
    const std::vector<help_case> cases = {
        {table_two_by_two, biostat_test::table_results, "tab.hlp"},
        {[] { proportion_groups(2); }, biostat_test::proportion_results, "pro.hlp"},
        {mean_one_group, biostat_test::mean_results, "mea.hlp"},
        {regression_line, biostat_test::regression_results, "reg.hlp"},
    };
    for (const char* name : {"tab.hlp", "pro.hlp", "mea.hlp", "reg.hlp"}) {
        // Each file names itself, so the help screen shows which one was opened.
        std::ofstream(name, std::ios::binary) << "Help from " << name << "\r\n";
    }
    for (const help_case& c : cases) {
        SCOPED_TRACE(c.file);
        start();
        c.prepare();
        memory_keys({key_f1, key_enter, key_esc});
        EXPECT_EQ(c.results(0), ui::results_outcome::menu);
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_EQ(shot_bytes(shots[1], 2, 0, 17), std::string("Help from ") + c.file) << shot_text(shots[1]);
        // Whole screens are compared, including the date line, which the fixed clock keeps the
        // same.
        EXPECT_EQ(shots[2], shots[0]);  // the report comes back as it was
    }
}

TEST_F(Results, MeanValuesAreTakenInRowOrderAndOneGroupIgnoresThePairedFlag) {
    auto& m = biostat_test::sets.mean;
    store::mean_data_clear(m);
    m.groups = 1;
    m.paired = 1;  // left from when the data set had two paired groups
    name_set(m.group_names[0], "Weight");
    // Row 4 leaves a gap after the first two, so the values have to be picked by skipping empty
    // cells; reading the first three rows would miss the 6.
    const int rows[3] = {0, 1, 4};
    const double values[3] = {1, 2, 6};
    for (int k = 0; k < 3; ++k) m.values[rows[k]] = values[k];
    // Nines in the second column would show in the result if they were used: pooled with the
    // others they give 36 / 6 = 6 instead of 3.
    for (int row = 0; row < 3; ++row) m.values[store::points_per_column + row] = 9;  // group 2 is not used
    // The number of values, not the last row used, which would give 5.
    m.count1 = 3;
    memory_keys({key_esc});
    EXPECT_EQ(biostat_test::mean_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shot_has(shots[0], " Name of variable                    X  =  Weight")) << shot_text(shots[0]);
    EXPECT_TRUE(shot_has(shots[0], " Number of observations              n  =    3"));
    EXPECT_TRUE(shot_has(shots[0], "=     3.0000"));  // the mean of 1, 2 and 6
}

}  // namespace
