// The report text of table and proportion analyses, byte for byte, in every display mode and shape.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/memory_console.h"
#include "report/table_report.h"
#include "tests/stats/report_capture.h"
#include "tests/stats/table_fixtures.h"
#include "ui/screen.h"

namespace {

using namespace stats_test;

// Names are given padded to 10 characters, as they appear in the expected text. The smallest
// expected count is 15 x 13 / 30 = 6.5, so this table gets no warning about small counts, and the
// last test uses it for that.
const table_case smoking = table_of(2, 2, {{10, 5}, {3, 12}}, "Smoking   ", "Status    ", {"Smokers   ", "Others    "},
                                    {"Cases     ", "Controls  "}, "Smoking and lung cancer");
// Both rows total 30 and each column 20, so every expected count is 10 and the chi-square is easy
// to check by hand: four cells are off by 5, which gives 4 x 25 / 10 = 10.
const table_case trial =
    table_of(2, 3, {{5, 10, 15}, {15, 10, 5}}, "Group     ", "Outcome   ", {"Treated   ", "Placebo   "},
             {"Better    ", "Same      ", "Worse     "}, "Trial of a new drug");
// The few deaths, 14 of 60, bring expected counts below 5, such as 19 x 14 / 60 = 4.4 for Medium,
// so the warning belongs to this table's text.
const table_case dose =
    table_of(3, 2, {{20, 1}, {15, 4}, {11, 9}}, "Dose      ", "Survival  ", {"Low       ", "Medium    ", "High      "},
             {"Alive     ", "Dead      "}, "Dose and survival");
// Its smallest expected count is 16 x 14 / 52 = 4.3, so a square table larger than 2 x 2 shows the
// warning too.
const table_case grade = table_of(3, 3, {{10, 4, 2}, {3, 9, 5}, {1, 6, 12}}, "Grade     ", "Score     ",
                                  {"Mild      ", "Moderate  ", "Severe    "},
                                  {"Low       ", "Middle    ", "High      "}, "Grade against score");
// Large counts in a table with neither two rows nor two columns: the smallest expected count is
// 300 x 220 / 945 = 69.8, so no warning appears.
const table_case age = table_of(3, 4, {{120, 80, 60, 40}, {70, 90, 85, 75}, {30, 60, 95, 140}}, "Age       ",
                                "Use       ", {"Young     ", "Middle    ", "Old       "},
                                {"None      ", "Some      ", "Much      ", "Most      "}, "Age and use of services");
// With one column the rows are the two outcomes of a single sample, and the column variable has no
// name. The report then turns from a comparison to a proportion: 7 of 20.
const table_case one_group =
    table_of(2, 1, {{7}, {13}}, "Recovery  ", "", {"Yes       ", "No        "}, {"Drug A    "}, "Recovery on drug A");

// The expected texts hold UTF-8 and plain line feeds, and the tests convert them to the form they
// compare. The numbers can be checked from the counts: with 0.5 added, the odds ratio is 10.5 x
// 12.5 / (5.5 x 3.5) = 6.818, and the uncorrected chi-square is 30 x (120 - 15)² / (15 x 15 x 13 x
// 17) = 6.652.
const char* const smoking_counts =
    "\n"
    "\n"
    "Table Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Smoking and lung cancer\n"
    "Row variable: Smoking      Column variable: Status    \n"
    "\n"
    "          │Cases      Controls  │  TOTAL\n"
    "──────────┼─────────────────────┼──────────\n"
    "Smokers   │     10          5   │     15\n"
    "Others    │      3         12   │     15\n"
    "──────────┼─────────────────────┼──────────\n"
    "TOTAL     │     13         17   │     30\n"
    "\n"
    " Odds ratio   φ =  6.818  (0.5 added to every cell)\n"
    " Fisher's exact test (one sided):           P = 0.013\n"
    " Fisher's exact test (two sided):           P = 0.025\n"
    " Chi-square (uncorrected) =  6.652 on 1 df, P = 0.010\n"
    " Chi-square (corrected)   =  4.887 on 1 df, P = 0.027\n"
    "\n"
    " Kruskal-Wallis h         =  6.430 on 1 df, P = 0.011\n"
    " Gamma  Γ =  0.778,     t =  2.923,         P = 0.013\n"
    " Tau b    =  0.471,     t =  2.923,         P = 0.013\n";

// Each row is a whole of its own: 5, 10 and 15 of 30 give 17%, 33% and 50%. Percentages of
// different rows have no column total, so a line of two blanks stands where TOTAL would be, and
// those blanks are part of the comparison. With two rows a trend line follows the overall
// chi-square. As the table is not square, Tau c is printed, not Tau b.
const char* const trial_row_percent =
    "\n"
    "\n"
    "Table Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Trial of a new drug\n"
    "Row variable: Group        Column variable: Outcome   \n"
    "\n"
    "ROW %     │Better     Same       Worse     │  TOTAL\n"
    "──────────┼────────────────────────────────┼──────────\n"
    "Treated   │     17%        33%        50%  │    100%\n"
    "Placebo   │     50%        33%        17%  │    100%\n"
    "──────────┼────────────────────────────────┼──────────\n"
    "  \n"
    "\n"
    " Chi-square (overall)     = 10.000 on 2 df, P = 0.007\n"
    " Chi-square (trend)       = 10.000 on 1 df, P = 0.002\n"
    "\n"
    " Kruskal-Wallis h         =  9.833 on 1 df, P = 0.002\n"
    " Gamma  Γ = -0.615,     t = -3.602,         P = 0.001\n"
    " Tau c    = -0.444,     t = -3.602,         P = 0.001\n";

// Here each column is the whole: 20 of the 46 alive is 43%, 1 of the 14 dead is 7%. The TOTAL
// column at the right is gone for the same reason that the TOTAL row is missing with row
// percentages, and the rules end at the last bar.
const char* const dose_column_percent =
    "\n"
    "\n"
    "Table Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Dose and survival\n"
    "Row variable: Dose         Column variable: Survival  \n"
    "\n"
    "COLUMN %  │Alive      Dead      │\n"
    "──────────┼─────────────────────┼\n"
    "Low       │     43%         7%  │\n"
    "Medium    │     33%        29%  │\n"
    "High      │     24%        64%  │\n"
    "──────────┼─────────────────────┼\n"
    "TOTAL     │    100%       100%  │\n"
    "\n"
    " Chi-square (overall)     =  9.352 on 2 df, P = 0.009\n"
    " Chi-square (trend)       =  9.246 on 1 df, P = 0.002\n"
    " An expected count is below 5: chi-square may mislead (Fisher's test: 2 x 2).\n"
    "\n"
    " Kruskal-Wallis h         =  9.197 on 2 df, P = 0.010\n"
    " Gamma  Γ =  0.699,     t =  3.317,         P = 0.003\n"
    " Tau c    =  0.361,     t =  3.317,         P = 0.003\n";

// All cells are shares of the 52 observations. Each figure is rounded by itself, not summed from
// rounded ones: the row totals 16, 17 and 19 give 31%, 33% and 37%, which add up to 101 beside a
// printed 100%. A square table prints Tau b, and with more than two rows and columns there is no
// trend line.
const char* const grade_overall_percent =
    "\n"
    "\n"
    "Table Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Grade against score\n"
    "Row variable: Grade        Column variable: Score     \n"
    "\n"
    "OVERALL % │Low        Middle     High      │  TOTAL\n"
    "──────────┼────────────────────────────────┼──────────\n"
    "Mild      │     19%         8%         4%  │     31%\n"
    "Moderate  │      6%        17%        10%  │     33%\n"
    "Severe    │      2%        12%        23%  │     37%\n"
    "──────────┼────────────────────────────────┼──────────\n"
    "TOTAL     │     27%        37%        37%  │    100%\n"
    "\n"
    " Chi-square (overall)     = 19.790 on 4 df, P = 0.001\n"
    " An expected count is below 5: chi-square may mislead (Fisher's test: 2 x 2).\n"
    "\n"
    " Kruskal-Wallis h         = 15.574 on 2 df, P = 0.000\n"
    " Gamma  Γ =  0.698,     t =  4.881,         P = 0.000\n"
    " Tau b    =  0.504,     t =  4.881,         P = 0.000\n";

// Counts again, with totals on both sides. A P printed as 0.000 is one that rounds to it at three
// decimals, not a missing value.
const char* const age_counts =
    "\n"
    "\n"
    "Table Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Age and use of services\n"
    "Row variable: Age          Column variable: Use       \n"
    "\n"
    "          │None       Some       Much       Most      │  TOTAL\n"
    "──────────┼───────────────────────────────────────────┼──────────\n"
    "Young     │    120         80         60         40   │    300\n"
    "Middle    │     70         90         85         75   │    320\n"
    "Old       │     30         60         95        140   │    325\n"
    "──────────┼───────────────────────────────────────────┼──────────\n"
    "TOTAL     │    220        230        240        255   │    945\n"
    "\n"
    " Chi-square (overall)     = 129.909 on 6 df, P = 0.000\n"
    "\n"
    " Kruskal-Wallis h         = 123.706 on 2 df, P = 0.000\n"
    " Gamma  Γ =  0.435,     t = 12.269,         P = 0.000\n"
    " Tau c    =  0.333,     t = 12.269,         P = 0.000\n";

// The figures follow from p = 7 / 20: the standard error is the root of 0.35 x 0.65 / 20, or 0.11,
// and z is (0.35 - 0.50) / 0.1118 = -1.342. The correction moves p by half an observation, 0.025,
// towards po and gives -1.118. Unlike the other texts this one has no line end after its last
// line, which the screen test has to allow for.
const char* const one_column =
    "\n"
    "\n"
    "Table Analysis\n"
    "\n"
    "                                                  Mon Feb  1 14:05:09 1988\n"
    "\n"
    "Recovery on drug A\n"
    "Event of interest: Recovery  \n"
    "\n"
    "          │Drug A    │ PERCENT\n"
    "──────────┼──────────┼──────────\n"
    "Yes       │      7   │     35%\n"
    "No        │     13   │     65%\n"
    "──────────┼──────────┼──────────\n"
    "TOTAL     │     20   │    100%\n"
    "\n"
    " Proportion of successes   p  =  0.35\n"
    " Standard error of p    SE{p} =  0.11\n"
    " 95% confidence limits for p     0.18 - 0.57\n"
    "\n"
    " Test of significance: {Ho: p = po}\n"
    " Hypothetical proportion   po = 0.50\n"
    " Uncorrected  z = -1.342,   P = 0.180\n"
    " Corrected    z = -1.118,   P = 0.264";

// The bytes on disk: UTF-8 and CR LF.
std::string on_disk(const char* expected) {
    std::string bytes;
    // Goes byte by byte and puts a carriage return before each line feed. The bytes of the UTF-8
    // characters pass through unchanged, since no byte of a longer sequence equals a line feed.
    for (char c : std::string(expected)) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(c);
    }
    return bytes;
}

// One row of the table of cases. The fixture is held by reference, so it must outlive the case, as
// the constants above do. At most one of the three flags is set in the cases below, and with none
// set the report shows counts.
struct shown_case {
    const char* what;
    const table_case& table;
    bool row, column, total;
    const char* expected;
};
// Each shape occurs once and each display mode at least once, but not every mode with every shape.
// A new layout branch that depends on both needs a case of its own.
const shown_case every_mode_and_shape[] = {
    {"2 x 2, counts", smoking, false, false, false, smoking_counts},
    {"2 x k, row %", trial, true, false, false, trial_row_percent},
    {"r x 2, column %", dose, false, true, false, dose_column_percent},
    {"r x r, overall %", grade, false, false, true, grade_overall_percent},
    {"r x c, counts", age, false, false, false, age_counts},
    {"one column", one_group, false, false, false, one_column},
};

TEST(TableReport, FileTextInEveryDisplayModeAndShape) {
    for (const auto& c : every_mode_and_shape) {
        SCOPED_TRACE(c.what);
        std::string text =
            file_text([&](const report::sink& out) { write_report(out, c.table, c.row, c.column, c.total, 0.5); });
        // An EXPECT inside the loop, so a difference in one case still lets the others be
        // compared.
        EXPECT_EQ(text, on_disk(c.expected));
    }
}

// On the screen the report has no heading of its own: it starts with the date line where the
// results screen put the cursor, and each line end is a carriage return and a line feed, so every
// line starts in column 0 of the next row.
TEST(TableReport, ScreenTextInEveryDisplayModeAndShapeStartsWithTheDateAtTheCursor) {
    for (const auto& c : every_mode_and_shape) {
        SCOPED_TRACE(c.what);
        // The date line is part of the compared text, so the clock has to be fixed before the
        // report is written.
        fix_clock();
        platform::memory_console_start();
        // The report has to start at the cursor, so it is put on row 2 and the comparison below
        // begins with the same row.
        ui::cursor_to(2, 0);
        write_report(report_test::screen_sink(), c.table, c.row, c.column, c.total, 0.5);
        // Converted before any line is measured: in code page 437 a box character is one byte, as
        // on the screen, while in UTF-8 it takes three. Padding the unconverted line to 80 would
        // fall short of 80 columns.
        std::string expected = cp437(c.expected);
        // Takes off the 18 bytes of the heading, so the expected text begins with the date line.
        expected.erase(0, std::string("\n\nTable Analysis\n\n").size());
        int row = 2;
        std::size_t start = 0;
        // Compares row by row and leaves row and start as the place where the cursor must be.
        // There are two ways out, one for a text that ends within a line and one for a text that
        // ends with a line feed.
        for (;; ++row) {
            std::size_t end = expected.find('\n', start);
            std::string line = expected.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string padded = line;
            // Padding to the full width also checks that nothing else stands to the right of the
            // text.
            padded.resize(80, ' ');
            EXPECT_EQ(platform::screen_bytes(row, 0, 80), padded) << "row " << row;
            if (end == std::string::npos) {
                // From here start is a column, not a position in the text. For the one-column
                // report the last line has 37 characters, so the cursor is expected in column 37
                // of that row.
                start = line.size();  // the cursor stays after the last text
                break;
            }
            start = end + 1;
            // The text ended with a line feed, so the cursor belongs in column 0 of the row below.
            if (start == expected.size()) {
                ++row;
                start = 0;
                break;
            }
        }
        int cursor_row = 0, cursor_col = 0;
        ui::cursor_get(cursor_row, cursor_col);
        EXPECT_EQ(cursor_row, row);
        EXPECT_EQ(cursor_col, static_cast<int>(start));
        // The row after the cursor's must be blank.
        EXPECT_EQ(platform::screen_bytes(row + 1, 0, 80), std::string(80, ' '));
    }
}

// Shapes the entry screens never pass: a single row gets the table and a message instead of
// statistics; more than 5 rows or columns, or none, write nothing rather than reach past the table.
TEST(TableReport, ShapesWithoutStatistics) {
    table_case single = table_of(1, 3, {{4, 5, 6}}, "Group     ", "Outcome   ", {"Treated   "},
                                 {"Better    ", "Same      ", "Worse     "}, "One row");
    std::string text = lines(file_text([&](const report::sink& out) { write_report(out, single); }));
    const std::string tail =
        "TOTAL     │      4          5          6   │     15\n\n\n"
        " The table has only one row!\n No statistics can be calculated.\n";
    // Without this check the subtraction below would wrap around for a shorter text, and substr
    // would throw instead of reporting a mismatch.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Zero and six lie just outside the accepted 1 to 5, tried for rows and for columns in turn
    // while the other stays at 2.
    for (auto [rows, columns] : {std::pair{0, 2}, {2, 0}, {6, 2}, {2, 6}}) {
        // A fresh copy each time, so the shared fixture stays as it is and only the dimensions are
        // wrong. The output must be empty, without even a heading.
        table_case t = smoking;
        t.rows = rows;
        t.columns = columns;
        EXPECT_EQ(file_text([&](const report::sink& out) { write_report(out, t); }), "") << rows << " x " << columns;
    }
}

}  // namespace

// An expected count below 5 (row total x column total / N): the chi-square lines are followed by
// a warning, which for a 2 x 2 table names Fisher's exact test printed above them; none otherwise.
TEST(TableReport, SmallExpectedCountsWarnUnderTheChiSquare) {
    // The rows total 7 and 9 and both columns 8, so the second row is below 5 as well: 9 x 8 / 16
    // = 4.5. The corrected chi-square searched for below is 16 x (|42 - 2| - 8)² / (7 x 9 x 8 x 8)
    // = 4.063.
    table_case few = table_of(2, 2, {{6, 1}, {2, 7}}, "Test      ", "Disease   ", {"Positive  ", "Negative  "},
                              {"Yes       ", "No        "}, "Sixteen patients");  // 8 x 7 / 16 = 3.5
    std::string text = lines(file_text([&](const report::sink& out) { write_report(out, few); }));
    // The search text spans both lines, so the warning must come directly after the corrected
    // chi-square.
    EXPECT_NE(text.find(" Chi-square (corrected)   =  4.063 on 1 df, P = 0.044\n"
                        " An expected count is below 5: read Fisher's exact test, not chi-square.\n"),
              std::string::npos)
        << text;
    // The counter-example: without a small expected count, no form of the warning may appear
    // anywhere in the text.
    std::string plenty = lines(file_text([&](const report::sink& out) { write_report(out, smoking); }));
    EXPECT_EQ(plenty.find("An expected count"), std::string::npos) << plenty;
}
