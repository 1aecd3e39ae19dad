// Reports of data too wide for their formats: every line within 80 columns, on the screen and in
// PRINT.OUT, its words kept; the screen's top rows and lower rule never moved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "tests/support/cp437_text.h"
#include "tests/support/report_width.h"
#include "tests/support/scratch_dir.h"
#include "ui/grid.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Fills the mean, regression and table data sets with values whose results overflow the usual
// number formats, then checks both the screen and the printed report. A prepare function must run
// before its results function, since they meet in the shared data sets. It also sets the counts
// itself, because no entry screen runs here to work them out. The test then finds one line in each
// output by its opening words and compares the numbers in it with the expected ones.
void wide_means() {
    auto& m = sets.mean;
    store::mean_data_clear(m);
    m.groups = 2;
    const double g1[] = {0, 99999999}, g2[] = {0, 99999999, 50000000};
    for (int k = 0; k < 2; ++k) m.values[k] = g1[k];
    for (int k = 0; k < 3; ++k) m.values[store::points_per_column + k] = g2[k];
    m.count1 = 2;
    m.count2 = 3;
}

// The line through (1, -9999999) and (2, 99999999) has slope 109999998 and intercept -9999999 -
// 109999998 = -119999997; the expected values list the intercept first.
void wide_regression() {
    auto& g = sets.regression;
    store::regression_data_clear(g);
    g.points[0] = 1;
    g.points[store::points_per_column] = -9999999;
    g.points[1] = 2;
    g.points[store::points_per_column + 1] = 99999999;
    g.count = 2;
}

void wide_table() {
    auto& t = sets.table;
    store::table_data_clear(t);
    t.rows = 5;
    t.columns = 5;
    for (int k = 0; k < 5; ++k) {
        name_set(t.row_names[k], ("R" + std::to_string(k + 1)).c_str());
        name_set(t.column_names[k], ("C" + std::to_string(k + 1)).c_str());
    }
    // Counts are stored column by column but fall by 1111 along the rows, from 99999 to 73335. The
    // first column adds up to 5 x 99999 - 1111 x 50 = 444445, each further column to 5555 less,
    // and the whole table to 2166675.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) t.counts[store::counts_per_column * c + r] = 99999 - 1111 * (r * 5 + c);
}

// Each report with numbers too wide for their formats, on the screen and printed to PRINT.OUT.
TEST(ReportWidth, WideNumbersKeepTheLinesWithinTheLimitAndTheScreenInPlace) {
    struct width_case {
        const char* what;
        void (*prepare)();
        ui::results_outcome (*results)(int);
        const char* title;
        std::string words;           // the start of the line whose numbers are checked
        std::vector<double> values;  // its numbers after "=", as they are written
    };
    const std::vector<width_case> cases = {
        {"variance",
         wide_means,
         mean_results,
         "Mean Analysis",
         screen_test::cp437(" Variance                             σ² = "),
         {4999999900000001.0, 2499999950000000.0}},
        {"two-point equation",
         wide_regression,
         regression_results,
         "Linear Regression Analysis",
         " Equation of regression line       Y  =  ",
         {-119999997, 109999998}},
        {"5 x 5 totals",
         wide_table,
         table_results,
         "Table Analysis",
         screen_test::cp437("TOTAL     │"),
         {444445, 438890, 433335, 427780, 422225, 2166675}},
    };
    file_test::scratch_dir dir;
    clock_set(571327509);
    for (const width_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // Printing appends to PRINT.OUT, so the report of the previous case would otherwise still
        // be in it.
        std::filesystem::remove("PRINT.OUT");
        c.prepare();
        // F4 asks whether to use a printer, 'n' sends the report to the file, and Esc leaves the
        // screen.
        memory_keys({key_f4, 'n', key_esc});
        EXPECT_EQ(c.results(0), ui::results_outcome::menu);
        ASSERT_FALSE(shots.empty());
        // The screen as it stood before F4 was read, with no question box over the report.
        const std::string& shot = shots[0];
        EXPECT_EQ(report_width_test::frame_faults(shot, "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print", c.title), "")
            << shot_text(shot);
        std::string printed = file_test::file_bytes("PRINT.OUT");
        EXPECT_EQ(report_width_test::wide_lines(printed), std::vector<std::string>{});
        std::string on_screen = report_width_test::row_with(shot, c.words);
        // The printed text is UTF-8, the screen code page 437.
        std::string words_printed = platform::cp437_to_utf8(c.words);
        std::string on_paper = report_width_test::line_with(printed, words_printed);
        // The same words have different lengths in bytes in the two encodings, so each line is
        // paired with its own form of them.
        for (const auto& [line, words] :
             {std::pair{on_screen, std::string(c.words)}, std::pair{on_paper, words_printed}}) {
            ASSERT_FALSE(line.empty()) << shot_text(shot) << printed;
            // Keeps the last byte of the words and what follows. The " =" put in front below gives
            // the totals row, which has no equals sign, the mark that the number reader looks for.
            std::string after = line.substr(words.size() - 1);
            std::vector<double> values = report_width_test::numbers_after_equals(" =" + after);
            // Two numbers run together for want of space would make this count too small.
            ASSERT_EQ(values.size(), c.values.size()) << line;
            for (std::size_t k = 0; k < values.size(); ++k)
                EXPECT_NEAR(values[k], c.values[k], 1e-8 * std::fabs(c.values[k])) << line;
        }
    }
    clock_real();
}

}  // namespace
