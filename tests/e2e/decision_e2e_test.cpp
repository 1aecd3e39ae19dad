// Decision analysis in a real terminal: a data set created through the launcher, its report,
// the tree and graph screen, printing to PRINT.OUT, then reopened, renamed and deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "terminal_test.h"

namespace {

// Drives the launcher by keystrokes and judges it by the text on fixed screen rows and by the
// files left in the session directory. One test carries a single data set through its whole life,
// so every stage depends on the one before: the numbers typed first yield the report, the graph
// and the printout, and are later read back from disk. Waits for the text of the next screen
// separate the stages, so that a key is not sent to a screen that is about to go.
class DecisionE2E : public e2e::terminal_test {
protected:
};

TEST_F(DecisionE2E, CreatePrintReopenAndDelete) {
    session.type("clear; ./launcher; echo launcher-status=$?");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Press any key to continue...", 23)) << session.screen();
    session.type("q");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.type("d");
    ASSERT_TRUE(session.wait_for("Decision analysis", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();

    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    // The results expected below follow from the eight numbers. With 0.9 and 0.8 as sensitivity
    // and specificity the positive likelihood ratio is 0.9 / (1 - 0.8) = 4.5, and a prior of 0.3
    // then becomes 0.27 / (0.27 + 0.14) = 0.659.
    for (const char* text : {"Worked example", "Appendicitis", "Ultrasound", "Surgery", "0.3", "0.9", "0.8", "1", "0.5",
                             "0.9", "0.01", "0.05"}) {
        field(text);
    }
    // With 0.01 as the risk of the test, 0.05 as that of treatment and 0.4 as its benefit: (0.8 x
    // 0.05 - 0.01) / (0.8 x 0.05 + 0.1 x 0.4) = 0.03 / 0.08 = 0.375.
    ASSERT_TRUE(session.wait_for("Test-treatment threshold: 0.375", 22)) << session.screen();
    std::string report = session.screen();
    EXPECT_NE(session.row(0).find("<F4>=Print  <F5>=Graph"), std::string::npos) << report;
    EXPECT_EQ(e2e::column_of(session.row(12), "Likelihood ratio: for positive test: 4.500"), 25) << report;
    EXPECT_EQ(e2e::column_of(session.row(15), "if positive test: 0.659"), 44) << report;
    EXPECT_EQ(e2e::column_of(session.row(20), "Benefit of treatment: 0.400"), 21) << report;

    session.key("F5");
    ASSERT_TRUE(session.wait_for("Patient", 17)) << session.screen();
    std::string graph = session.screen();
    EXPECT_NE(session.row(0).find("<F5>=Results"), std::string::npos) << graph;
    // The axis starts at column 11 and gives five columns to each 0.1, so the patient's 0.3 falls
    // at 11 + 15 = 26.
    EXPECT_EQ(e2e::column_of(session.row(17), "↓Patient"), 26) << graph;
    // The corner marks the value, not the label: 0.054 is 2.7 columns, rounded to 3, so the corner
    // stands at 14 and its 11 characters of label begin at 3.
    EXPECT_EQ(e2e::column_of(session.row(18), "Test thresh┐"), 3) << graph;
    // 0.375 is 18.75 columns, rounded to 19, hence 11 + 19 = 30.
    EXPECT_EQ(e2e::column_of(session.row(18), "┌Test-trt thresh"), 30) << graph;
    EXPECT_EQ(e2e::column_of(session.row(21), "├──┴─┬────┬────┬───┴┬"), 11) << graph;
    EXPECT_EQ(e2e::column_of(session.row(22), "0   .1   .2"), 11) << graph;
    EXPECT_EQ(e2e::column_of(session.row(10), "├─────────────┤"), 2) << graph;
    EXPECT_EQ(e2e::column_of(session.row(4), "Disease───── 0.85"), 44) << graph;

    session.key("F5");
    ASSERT_TRUE(session.wait_for("<F4>=Print", 0)) << session.screen();
    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    ASSERT_TRUE(session.wait_for("Test-treatment threshold: 0.375", 22)) << session.screen();
    std::string printed = e2e::file_text(session.directory + "/PRINT.OUT");
    // Comparing with 0 asks for the heading at the very start of the file, not just somewhere in
    // it.
    EXPECT_EQ(printed.find("\r\n\r\nDecision Analysis\r\n\r\n"), 0u) << printed;
    EXPECT_NE(printed.find("Testing threshold: 0.054        Test-treatment threshold: 0.375"), std::string::npos);

    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    // One catalogue record takes 63 bytes, so this also shows that a single data set was listed.
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/DCS.DAT"), 63u);
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/DCS0.DAT"), 127u);
    EXPECT_EQ(e2e::file_text(session.directory + "/DCS.DAT").substr(0, 14), "Worked example");

    // Use: the list, the stored data on the entry screen, the title renamed, the report again.
    session.key("Down");
    ASSERT_TRUE(session.wait_for("Update and/or analyse a previously entered data set", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("  1 - Worked example", 3)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("<F2>=Analyze data", 0)) << session.screen();
    ASSERT_TRUE(session.wait_for("Ultrasound", 9)) << session.screen();
    EXPECT_NE(session.row(13).find("____0.3"), std::string::npos) << session.screen();
    EXPECT_NE(session.row(21).find("___0.05"), std::string::npos) << session.screen();
    session.type("Reopened title");
    session.key("F2");
    ASSERT_TRUE(session.wait_for("Test-treatment threshold: 0.375", 22)) << session.screen();
    EXPECT_NE(session.row(3).find("Reopened title"), std::string::npos) << session.screen();
    // Typing overwrites the old title of the same length in place.
    EXPECT_EQ(e2e::file_text(session.directory + "/DCS.DAT").substr(0, 61),
              "Reopened title" + std::string(46, ' ') + '\0');

    // Delete: CONFIRM, Yes; the catalogue record and the data file are gone.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    // A failed ASSERT inside a helper leaves only the helper; the macro makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(delete_listed("  1 - Reopened title"));
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    // The emptied catalogue has to remain: file_size throws when the file does not exist.
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/DCS.DAT"), 0u);
    EXPECT_FALSE(std::filesystem::exists(session.directory + "/DCS0.DAT"));

    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

}  // namespace
