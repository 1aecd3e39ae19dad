// Agreement and stratified tables in a real terminal, through the launcher: each data set typed
// in, its results read against R (tests/report/reference/make_agr_str_report.R), printed to
// PRINT.OUT, and then exported and reported by the corvale command from the files the screens
// wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "terminal_test.h"
#include "tests/report/agr_str_report_reference.h"

namespace {

using namespace agr_str_report_reference;

// Runs the agreement and stratified modules the way a user does: keys go to a terminal session,
// and the rows it shows are compared with reference figures held as text. Each test enters a data
// set, reads the results, prints them to PRINT.OUT, leaves for the shell and then runs the corvale
// command on the stored data set. The order matters, since the command reads what the screens
// saved. The program runs on its own time, so a wait for known text stands between a key and the
// check that depends on it.
class AgrStrE2E : public e2e::terminal_test {
protected:
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // looked for here before typing into a session that may not have started.
    void SetUp() override {
        terminal_test::SetUp();
        if (!HasFatalFailure()) start_launcher();
    }

    std::string file(const char* name) { return e2e::file_text(session.directory + "/" + name); }

    // The row of the screen that starts with text, or "".
    std::string row_starting(const std::string& text) {
        // rfind with position 0 tests only the start of the row. When no row matches, the empty
        // result makes the caller's comparison fail, and the caller prints the whole screen with
        // it.
        for (int r = 0; r < 25; ++r) {
            std::string row = session.row(r);
            if (row.rfind(text, 0) == 0) return row;
        }
        return "";
    }

    // From a module's results back to the shell: the data-set menu, the Biostatistics menu, the
    // main menu, and the launcher's end.
    void leave_to_the_shell() {
        // One Escape per level, each waiting for the next menu's own text, so that a key is not
        // sent before the menu that should take it is there. The ASSERTs end only this helper;
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        session.key("Escape");
        ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
        session.key("Escape");
        ASSERT_TRUE(session.wait_for("Table analysis", 6)) << session.screen();
        session.key("Escape");
        ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
        session.key("Escape");
        ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
    }

    // F4 on the view, not to the printer: appended to PRINT.OUT, the view drawn again.
    void print_to_file(const char* shown_again) {
        session.key("F4");
        ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
        session.type("n");
        // Waiting for the question to go and the view to return also orders the file check:
        // callers read PRINT.OUT only after this helper has come back.
        ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
        ASSERT_TRUE(session.wait_for(shown_again)) << session.screen();
    }
};

// The estimate and limits of an estimate line, in columns 39-48, 51-60 and 65-74.
std::string numbers_of(const std::string& line) {
    // Cuts out columns from..to, both included, and strips the blanks, so 39 to 48 is a field ten
    // wide. The size test comes first because substr throws when its start lies beyond the end of
    // the line. Positions count bytes, so a row with │ before the field would be out of step, as
    // that sign takes three bytes in UTF-8.
    auto field = [&](std::size_t from, std::size_t to) {
        std::string s = line.size() > from ? line.substr(from, to - from + 1) : "";
        std::size_t a = s.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
    };
    return field(39, 48) + " " + field(51, 60) + " " + field(65, 74);
}
// Joins the reference's estimate and limits in the same form as the overload above, so the
// comparison is of printed digits, rounding included, without a tolerance.
std::string numbers_of(const char* const want[3]) { return std::string(want[0]) + " " + want[1] + " " + want[2]; }

TEST_F(AgrStrE2E, TwoReadersTypedInReadAgainstRPrintedAndExported) {
    const agr_case& r = agr_cases[6];
    // The case is picked by position; the name check stops the test if the reference table's order
    // changes, since the layout typed and the rows expected below fit only this case.
    ASSERT_EQ(std::string(r.what), "ordinary 3 x 3");
    session.type("b");
    ASSERT_TRUE(session.wait_for("Agreement, paired tables", 12)) << session.screen();
    session.type("a");
    ASSERT_TRUE(session.wait_for("Agreement of two ratings: kappa, McNemar test", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Two readers", "3", "Reader A", "Reader B", "Normal", "Benign", "Cancer"}) field(text);
    ASSERT_TRUE(session.wait_for("Pairs", 15)) << session.screen();
    // Counts go in row by row: 22, 5, 2, then 7, 14, 4, then 1, 3, 19. The margins expected below
    // follow from them, 22 + 5 + 2 = 29 across and 22 + 7 + 1 = 30 down, with 77 in total.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) field(std::to_string(r.count[i][j]).c_str());  // the last Enter analyses

    ASSERT_TRUE(session.wait_for("Bowker symmetry chi-square", -1)) << session.screen();
    std::string shown = session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print") << shown;
    EXPECT_EQ(session.row(2), "Two readers") << shown;
    EXPECT_EQ(session.row(5), "          │Normal     Benign     Cancer    │  TOTAL") << shown;
    EXPECT_EQ(session.row(7), "Normal    │     22          5          2   │     29") << shown;
    EXPECT_EQ(session.row(11), "TOTAL     │     30         22         25   │     77") << shown;
    EXPECT_EQ(numbers_of(session.row(15)), numbers_of(r.kappa)) << shown;
    EXPECT_EQ(session.row(15).rfind(" Kappa (Cohen) ", 0), 0u) << shown;
    EXPECT_EQ(numbers_of(row_starting(" Kappa, quadratic weights ")), numbers_of(r.quadratic)) << shown;
    // The expected statistic and degrees of freedom are part of the text searched for, so a wrong
    // figure finds no row and the column check after it fails too.
    std::string bowker =
        row_starting(" Bowker symmetry chi-square = " + std::string(r.bowker[0]) + " on " + r.bowker[1]);
    EXPECT_EQ(e2e::column_of(bowker, r.bowker[2]), 51) << shown;

    print_to_file("Bowker symmetry chi-square");
    std::string out = file("PRINT.OUT");
    EXPECT_EQ(out.rfind("\r\n\r\nAgreement, paired tables\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Normal    │     22          5          2   │     29\r\n"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(session.directory + "/AGR0.PRT"));

    ASSERT_NO_FATAL_FAILURE(leave_to_the_shell());
    // The semicolon prints the status whether or not the command succeeds. The typed line itself
    // shows "$?", not a digit, so waiting for "export-status=0" cannot be satisfied by the echo of
    // the command.
    session.type("./corvale export AGR 1 readers.csv; echo export-status=$?");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("export-status=0")) << session.screen();
    EXPECT_EQ(
        file("readers.csv"),
        "Reader A,Normal,Benign,Cancer\nNormal,22,5,2\nBenign,7,14,4\nCancer,1,3,19\n# column variable,Reader B\n");
    // The first data set is number 1 on the command line but 0 in its file name.
    EXPECT_EQ(file("AGR0.DAT").size(), 185u);
}

TEST_F(AgrStrE2E, ACohortsStrataTypedInReadAgainstRPrintedAndReported) {
    const str_case& r = str_cases[0];
    ASSERT_EQ(std::string(r.what), "three strata");
    session.type("b");
    ASSERT_TRUE(session.wait_for("Cochran-Mantel-Haenszel", 13)) << session.screen();
    session.type("c");
    ASSERT_TRUE(session.wait_for("Stratified 2 x 2 tables", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    // The "y" makes this a cohort study, as the heading checked below says.
    for (const char* text : {"Smoking by age", "3", "y", "Smoker", "Cancer"}) field(text);
    ASSERT_TRUE(session.wait_for("Strata: counts with and without the outcome", 12)) << session.screen();
    const char* names[] = {"Under 40", "40 to 59", "60 on"};
    for (int s = 0; s < 3; ++s) {
        field(names[s]);
        for (int c = 0; c < 4; ++c) field(std::to_string(r.count[s][c]).c_str());  // the last Enter analyses
    }

    ASSERT_TRUE(session.wait_for("Odds ratio (Woolf log)", 4)) << session.screen();
    std::string shown = session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Risk ratios  <F8>=Pooled") << shown;
    EXPECT_EQ(session.row(3), " Exposure: Smoker; outcome: Cancer; cohort study; 3 strata") << shown;
    // Strata fill rows 6 to 8 and the crude estimate row 9. The risk ratio view keeps this layout,
    // which is why row 7 is compared with stratum 1, counted from 0, after F6.
    for (int s = 0; s < 3; ++s) EXPECT_EQ(numbers_of(session.row(6 + s)), numbers_of(r.odds_ratio[s])) << shown;
    EXPECT_EQ(numbers_of(session.row(9)), numbers_of(r.crude)) << shown;
    session.key("F6");
    ASSERT_TRUE(session.wait_for("Risk ratio (Katz log)", 4)) << session.screen();
    EXPECT_EQ(numbers_of(session.row(7)), numbers_of(r.risk_ratio[1])) << session.screen();
    session.key("F8");
    ASSERT_TRUE(session.wait_for("<F8>=Strata", 0)) << session.screen();
    shown = session.screen();
    EXPECT_EQ(numbers_of(row_starting(" Odds ratio (Mantel-Haenszel) ")), numbers_of(r.mantel_haenszel)) << shown;
    EXPECT_EQ(numbers_of(row_starting(" Odds ratio (conditional exact) ")), numbers_of(r.exact)) << shown;
    EXPECT_EQ(numbers_of(row_starting(" Risk ratio (Mantel-Haenszel) ")), numbers_of(r.risk_ratio_mh)) << shown;
    EXPECT_EQ(numbers_of(row_starting(" Risk difference (Mantel-Haenszel) ")), numbers_of(r.risk_difference_mh))
        << shown;
    // Three strata leave 3 - 1 = 2 degrees of freedom. The row is kept because the same line must
    // turn up again in PRINT.OUT, ending in CR LF, and in the command's output, ending in a bare
    // LF.
    std::string breslow = row_starting(" Breslow-Day chi-square = " + std::string(r.breslow_day[0]) + " on 2 df");
    EXPECT_EQ(e2e::column_of(breslow, r.breslow_day[2]), 51) << shown;

    print_to_file("Breslow-Day chi-square");
    std::string out = file("PRINT.OUT");
    EXPECT_EQ(out.rfind("\r\n\r\nCochran-Mantel-Haenszel\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find(breslow + "\r\n"), std::string::npos) << out;

    ASSERT_NO_FATAL_FAILURE(leave_to_the_shell());
    session.type("./corvale report STR 1 > strata.txt; echo report-status=$?");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("report-status=0")) << session.screen();
    std::string report = file("strata.txt");
    EXPECT_NE(report.find(" Under 40       41     13    216    147"), std::string::npos) << report;
    // One report from the command holds what takes F6 and F8 to reach on the screen: the strata's
    // risk ratios and the pooled tests.
    EXPECT_NE(report.find("Risk ratio (Katz log)"), std::string::npos) << report;
    EXPECT_NE(report.find(breslow + "\n"), std::string::npos) << report;
}

}  // namespace
