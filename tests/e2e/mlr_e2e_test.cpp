// Multiple regression in a real terminal, through the launcher: a data set created from the
// Biostatistics menu, R's mtcars (am on wt and hp) pasted (bracketed) into the table of data,
// the model chosen by the outcome, the coefficients and the estimates with glm's values, F4 to
// PRINT.OUT, and the data set saved in its own files.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "report/estimate_line.h"
#include "store/mlr_data.h"
#include "terminal_test.h"
#include "tests/stats/multiple_regression_reference.h"

namespace {

namespace fs = std::filesystem;
using multiple_regression_reference::logistic_case;

// Takes one data set through the multiple regression module, from pasting to saved files, and
// compares the screens with reference values from R. The reference rows become a tab-separated
// block, are pasted into the table, and the program's coefficients and estimates are read back
// from fixed screen rows. Expected lines are built with the report's formatting functions, so
// rounding and layout are compared along with the numbers. The steps share one session and one
// directory, and each relies on the screen the step before it left.
class MultipleRegressionE2E : public e2e::terminal_test {};

std::string text_of(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The reference's rows (am, wt, hp) as a spreadsheet copies them: tabs across, line feeds down.
std::string cars_block(const logistic_case& c) {
    // The column order must match the names typed on the entry screen: outcome, wt, hp. The first
    // row becomes 1, 2.62 and 110. Both predictors must have at least as many values as the
    // outcome, whose length sets the number of rows.
    std::string text;
    for (std::size_t r = 0; r < c.outcome.size(); ++r)
        text += text_of(c.outcome[r]) + "\t" + text_of(c.predictors[0].values[r]) + "\t" +
                text_of(c.predictors[1].values[r]) + "\n";
    return text;
}

// Splits on any run of blanks, so a table row can be compared by its contents whatever the column
// widths.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string n(double v) { return report::estimate_number(v); }

TEST_F(MultipleRegressionE2E, MtcarsPastedAnalysedPrintedAndSaved) {
    const logistic_case* cars = nullptr;
    for (const logistic_case& c : multiple_regression_reference::logistic_cases)
        if (std::string(c.name) == "mtcars: am ~ wt + hp") cars = &c;
    // The pointer stays null if no case has the name; stopping here keeps the later lines from
    // dereferencing it.
    ASSERT_NE(cars, nullptr);
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Regression, multiple/logistic", 16)) << session.screen();
    session.type("r");
    ASSERT_TRUE(session.wait_for("Linear and logistic models, several predictors", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Multiple/Logistic Regression", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Cars", "", "am", "wt", "hp"}) field(text);  // the model left to the outcome
    for (int k = 0; k < 8; ++k) session.key("Down");                      // past the other names
    // The heading shows that the names were taken; the third predictor, never named, keeps its
    // placeholder and its column stays empty.
    ASSERT_TRUE(session.wait_for("          am          wt          hp      (pred. 3)", 8)) << session.screen();

    session.tmux("set-buffer -- '" + cars_block(*cars) + "'");
    session.tmux("paste-buffer -p -t 0");
    // Rows 9 to 21 of the screen show the first 13 of the 32 lines, so this is the last one
    // visible. That the rest arrived is checked by the count of rows used in the results.
    ASSERT_TRUE(session.wait_for("   13  _________0  ______3.73  _______180", 21)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(9), "    1  _________1  ______2.62  _______110  __________"), 25)
        << session.screen();

    // The coefficients: glm's log odds, SEs, z and P, rounded.
    session.key("F2");
    // The model field was left blank and am holds only 0 and 1, so the program has to settle on
    // logistic by itself.
    ASSERT_TRUE(session.wait_for(" Logistic regression of am on 2 predictors", 3)) << session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Estimates");
    EXPECT_EQ(session.row(5), " Term                      Log odds         SE          z         P")
        << session.screen();
    const char* terms[] = {"Intercept", "wt", "hp"};
    for (int k = 0; k < 3; ++k) {
        const auto& c = cars->coefficients[static_cast<std::size_t>(k)];
        // The first four characters of the P text are cut off, leaving the bare figure that stands
        // in the table's P column.
        std::string p = report::p_text(c.p).substr(4);
        // The estimates are compared as log odds, without exponentiating. The term names are
        // single words, so a row splits into exactly five.
        EXPECT_EQ(words(session.row(6 + k)), (std::vector<std::string>{terms[k], n(c.estimate), n(c.se),
                                                                       report::statistic_number(c.statistic, 3), p}))
            << session.screen();
    }
    EXPECT_EQ(session.row(10), " 32 rows used (13 events); 0 left out for a missing cell.") << session.screen();

    // The estimates: each line as the report's layout writes R's values.
    session.key("F8");
    ASSERT_TRUE(session.wait_for(" Intercept (log odds)", 5)) << session.screen();
    // The F8 label names the view the key leads to, so it changes from Estimates to Coefficients
    // here.
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Coefficients");
    // Index 0 is the intercept, so 1 is wt. Its Wald limits are on the log-odds scale and are
    // exponentiated together with the estimate to give the odds ratio.
    const auto& wt = cars->coefficients[1];
    EXPECT_EQ(session.row(6),
              report::estimate_line("OR, wt (Wald)", {std::exp(wt.estimate), std::exp(wt.lower), std::exp(wt.upper)}))
        << session.screen();
    EXPECT_EQ(session.row(8),
              report::test_line(" Likelihood ratio chi-square = " + report::statistic_number(cars->lr, 3) + " on " +
                                    report::df_number(cars->lr_df) + " df",
                                cars->lr_p))
        << session.screen();
    EXPECT_EQ(session.row(9),
              report::test_line(" Hosmer-Lemeshow chi-square = " + report::statistic_number(cars->hl, 3) + " on " +
                                    report::df_number(cars->hl_df) + " df",
                                cars->hl_p))
        << session.screen();
    EXPECT_EQ(session.row(10), report::estimate_line("AIC", cars->aic)) << session.screen();
    EXPECT_EQ(session.row(11), report::estimate_line("Area under ROC curve", cars->auc)) << session.screen();
    // 13 events over 2 predictors give 6.5; the intercept is not counted, as 13 / 3 would be about
    // 4.3.
    EXPECT_EQ(session.row(13), " Only 6.5 events per parameter (fewer than 10): the estimates may be biased.")
        << session.screen();

    // F4 prints the estimates, not to the printer: appended to PRINT.OUT.
    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    const fs::path out_file = fs::path(session.directory) / "PRINT.OUT";
    std::string out = e2e::file_text(out_file.string());
    // The file may lag behind the screen, so it is read again for up to 500 × 20 ms, about 10
    // seconds. The word awaited belongs to the warning at the end of the estimates; if it never
    // comes, the checks below fail and show what was read.
    for (int polls = 0; polls < 500 && out.find("biased") == std::string::npos; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        out = e2e::file_text(out_file.string());
    }
    // rfind from position 0 can match only at the start, so this tests how the file begins.
    EXPECT_EQ(out.rfind("\r\n\r\nMultiple/Logistic Regression\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\nCars\r\n Logistic regression of am on 2 predictors\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n" + report::estimate_line("AIC", cars->aic) + "\r\n"), std::string::npos) << out;

    // Saved: the catalogue's record and the data file of 32 rows.
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "MLR.DAT").string()).substr(0, 4), "Cars");
    // The expected size is a fixed part plus one record for each of the 32 rows, so a lost or
    // extra row would change it.
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "MLR0.DAT").string()).size(),
              static_cast<std::size_t>(store::mlr_file_base + 32 * store::mlr_row_bytes));
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Regression, multiple/logistic", 16)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    // Escape on the main menu ends the launcher itself, and the status shown at the shell must be
    // 0.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

}  // namespace
