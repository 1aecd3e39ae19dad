// Biostatistics in a real terminal, through the launcher: a 2 x 2 table typed at the keyboard,
// its report, printed to PRINT.OUT, then used, edited and deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "terminal_test.h"

namespace {

namespace fs = std::filesystem;

// Takes one 2 x 2 table through its whole life in a terminal session: typed in, reported, printed
// to a file, reopened, changed and deleted. The steps form a single test because each needs the
// state left by the one before, both on the screen and in the session's directory. Screen rows
// show what the user sees, while the files on disk show what was stored or removed. Waits for
// known text keep the keys in step with the running program.
class BiostatE2E : public e2e::terminal_test {
protected:
    void to_table_menu() {
        // Clearing first keeps earlier shell output from matching a wait. The echo runs when the
        // launcher ends, and the test's last step looks for its status.
        session.type("clear; ./launcher; echo launcher-status=$?");
        session.key("Enter");
        ASSERT_TRUE(session.wait_for("Press any key to continue...", 23)) << session.screen();
        session.type("q");
        ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
        session.type("b");
        ASSERT_TRUE(session.wait_for("Linear Regression Analysis", -1)) << session.screen();
        ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
        session.key("Enter");
        // The capital A matters: "Table Analysis" heads the data-set menu, while the Biostatistics
        // menu lists "Table analysis".
        ASSERT_TRUE(session.wait_for("Table Analysis", 1)) << session.screen();
        ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    }

    fs::path file(const char* name) { return fs::path(session.directory) / name; }
};

TEST_F(BiostatE2E, TableCreatedPrintedUsedEditedAndDeleted) {
    to_table_menu();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Flu vaccine", "2", "2", "Vaccine", "Flu", "Yes", "No", "Ill", "Well"}) field(text);
    // Row by row: 10 + 20 = 30 and 5 + 40 = 45 across, 10 + 5 = 15 and 20 + 40 = 60 down, 75 in
    // total, as the report rows below expect.
    for (const char* count : {"10", "20", "5", "40"}) field(count);

    // The report, from row 2 down.
    ASSERT_TRUE(session.wait_for("Odds ratio", 14)) << session.screen();
    std::string report = session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Tot %");
    EXPECT_EQ(e2e::column_of(session.row(4), "Flu vaccine"), 0) << report;
    EXPECT_EQ(e2e::column_of(session.row(5), "Row variable: Vaccine      Column variable: Flu"), 0) << report;
    EXPECT_EQ(e2e::column_of(session.row(9), "Yes       │     10         20   │     30"), 0) << report;
    EXPECT_EQ(e2e::column_of(session.row(10), "No        │      5         40   │     45"), 0) << report;
    EXPECT_EQ(e2e::column_of(session.row(12), "TOTAL     │     15         60   │     75"), 0) << report;

    // F4, not to the printer: appended to PRINT.OUT.
    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    EXPECT_TRUE(session.wait_for(" If not, they will be saved on file PRINT.OUT")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    ASSERT_TRUE(session.wait_for("Odds ratio", 14)) << session.screen();
    std::string out = e2e::file_text(file("PRINT.OUT"));
    EXPECT_EQ(out.rfind("\r\n\r\nTable Analysis\r\n\r\n", 0), 0u) << out;
    // The title is filled to 60 columns: 11 characters and 49 blanks.
    EXPECT_NE(out.find("\r\nFlu vaccine" + std::string(49, ' ') + "\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Yes       │     10         20   │     30\r\n"), std::string::npos) << out;
    // Looks at each line feed in turn. The test for at > 0 keeps out[at - 1] inside the string
    // when the first byte is a line feed, and ASSERT stops at the first bad line end.
    for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && out[at - 1] == '\r') << "a line end without CR at " << at;
    }
    EXPECT_FALSE(fs::exists(file("TAB0.PRT")));

    // Back to the menu; Use: the list, the data shown, a count changed, the report again.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Down");
    ASSERT_TRUE(session.wait_for("Update and/or analyse a previously entered data set", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("  1 - Flu vaccine", 3)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("<F2>=Analyze data", 0)) << session.screen();
    ASSERT_TRUE(session.wait_for("Well", -1)) << session.screen();
    EXPECT_NE(session.row(17).find("___10"), std::string::npos) << session.screen();
    // Nine Enters pass the nine fields typed before the counts: the title, two sizes, two variable
    // names and four category names.
    for (int k = 0; k < 9; ++k) session.key("Enter");  // to the grid
    // The 7 replaces the old 10 as a whole, and F2 analyses at once without a visit to the other
    // counts, so the first row now adds up to 7 + 20 = 27.
    session.type("7");
    session.key("F2");
    ASSERT_TRUE(session.wait_for("Yes       │      7         20   │     27", 9)) << session.screen();
    // The edited table is still in file 0, so the change was saved over the old data set.
    EXPECT_EQ(e2e::file_text(file("TAB0.DAT")).size(), 240u);

    // Delete: CONFIRM, Yes; catalogue entry and data file gone.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    ASSERT_NO_FATAL_FAILURE(delete_listed("  1 - Flu vaccine"));
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    EXPECT_EQ(e2e::file_text(file("TAB.DAT")).size(), 0u);
    EXPECT_FALSE(fs::exists(file("TAB0.DAT")));

    // Esc, Esc: the launcher's menu; Esc there ends it.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Table analysis", 6)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

}  // namespace
