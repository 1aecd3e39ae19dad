// Kaplan-Meier survival in a real terminal, through the launcher: a data set created from the
// Biostatistics menu, R's aml data pasted (bracketed) into the table of patients, the three
// views with R's survival package's values, a page turned, F4 to PRINT.OUT, and the data set
// saved in its own files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "report/estimate_line.h"
#include "terminal_test.h"
#include "tests/stats/survival_reference.h"

namespace {

namespace fs = std::filesystem;

class SurvivalE2E : public e2e::terminal_test {};

// The aml rows as a spreadsheet copies them: tabs across, line feeds down.
std::string aml_block(const survival_reference::case_reference& aml) {
    std::string text;
    for (int r = 0; r < aml.rows; ++r)
        text += std::to_string(static_cast<int>(aml.data[r].time)) + "\t" + std::to_string(aml.data[r].event) + "\t" +
                (aml.data[r].group == 0 ? "Maintained" : "Nonmaint.") + "\n";
    return text;
}

TEST_F(SurvivalE2E, AmlPastedAnalysedPagedPrintedAndSaved) {
    const survival_reference::case_reference& aml = survival_reference::cases[0];
    ASSERT_STREQ(aml.name, "aml");
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Kaplan-Meier survival", 11)) << session.screen();
    session.type("k");
    ASSERT_TRUE(session.wait_for("Survival curves, medians, log-rank and Cox", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Kaplan-Meier Survival", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"AML", "Weeks", "Relapse", "Arm", "12", "24"}) field(text);
    for (int k = 0; k < 3; ++k) session.key("Down");  // out of the reporting times
    ASSERT_TRUE(session.wait_for("Patients", 12)) << session.screen();
    ASSERT_TRUE(session.wait_for("         Weeks      Relapse       Arm", 13)) << session.screen();

    session.tmux("set-buffer -- '" + aml_block(aml) + "'");
    session.tmux("paste-buffer -p -t 0");
    ASSERT_TRUE(session.wait_for("    8  ________34      1       Maintained", 21)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(14), "    1  _________9      1       Maintained"), 9) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(15), "2  ________24"), 58) << session.screen();

    // The Kaplan-Meier view: the groups with R's medians, the first table's rows.
    session.key("F2");
    ASSERT_TRUE(session.wait_for(" Kaplan-Meier survival", 5)) << session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Estimates");
    EXPECT_EQ(session.row(7), " Maintained    11       7         4         31.00       13.00 to          -")
        << session.screen();
    EXPECT_EQ(session.row(8), " Nonmaint.     12      11         1         23.00       5.000 to      33.00")
        << session.screen();
    EXPECT_EQ(session.row(13), "          9       11       1         0    0.9091   0.08668    0.5081    0.9867")
        << session.screen();
    EXPECT_EQ(session.row(24), "<PgDn>=Next page  <PgUp>=Previous page   Page 1 of 2") << session.screen();
    session.key("PageDown");
    ASSERT_TRUE(session.wait_for("Page 2 of 2", 24)) << session.screen();
    EXPECT_EQ(session.row(4), " Kaplan-Meier table, Nonmaint.") << session.screen();

    // The estimates: each line as the report's layout writes R's values.
    session.key("F8");
    ASSERT_TRUE(session.wait_for(" Median survival, Maintained", 5)) << session.screen();
    const auto& control = aml.group[1];
    std::string cox = report::estimate_line("HR (Cox), Nonmaint. vs Maintained",
                                            {control.hazard_ratio, control.lower, control.upper});
    std::string log_rank = report::test_line(" Log-rank chi-square = " + report::statistic_number(aml.chi_square, 3) +
                                                 " on " + report::df_number(aml.df) + " df",
                                             aml.p);
    std::string at_24 = report::estimate_line("Survival at t = 24, Nonmaint.",
                                              {control.at[2].survival, control.at[2].lower, control.at[2].upper});
    EXPECT_EQ(session.row(10), at_24) << session.screen();
    EXPECT_EQ(session.row(11), log_rank) << session.screen();
    EXPECT_EQ(session.row(12), cox) << session.screen();

    // The plot: the marks named under it, Nonmaint. down to 0 at 45 weeks (column 25 of 0 to 175).
    session.key("F6");
    ASSERT_TRUE(session.wait_for("      * Maintained  o Nonmaint.  + censored", 22)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(19), " 0.00┤                   o"), 0) << session.screen();

    // F4 prints the plot view, not to the printer: appended to PRINT.OUT.
    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    const fs::path out_file = fs::path(session.directory) / "PRINT.OUT";
    std::string out = e2e::file_text(out_file.string());
    for (int polls = 0; polls < 500 && out.find("censored") == std::string::npos; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        out = e2e::file_text(out_file.string());
    }
    EXPECT_EQ(out.rfind("\r\n\r\nKaplan-Meier Survival\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find(" 1.00┤ooo**\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("      * Maintained  o Nonmaint.  + censored\r\n"), std::string::npos) << out;

    // Saved: the catalogue's record and the data file of 23 rows.
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "SUR.DAT").string()).substr(0, 3), "AML");
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "SUR0.DAT").string()).size(), 79u + 23 * 20);
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Kaplan-Meier survival", 11)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

}  // namespace
