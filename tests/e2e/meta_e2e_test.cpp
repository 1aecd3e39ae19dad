// Meta-analysis and the literature-searching guide in a real terminal, through the launcher: a
// data set created, its three results screens, printing to PRINT.OUT, use again and delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "terminal_test.h"

namespace {

class MetaE2E : public e2e::terminal_test {
protected:
    void SetUp() override {
        terminal_test::SetUp();
        if (!HasFatalFailure()) start_launcher();
    }

    bool exists(const char* name) { return std::filesystem::exists(session.directory + "/" + name); }
};

TEST_F(MetaE2E, CreateReadPrintUseAndDelete) {
    session.type("m");
    ASSERT_TRUE(session.wait_for("Meta-analysis", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Beta blockers", "2", "Death", "Drug", "Placebo", "Alpha", "12", "100", "20", "100",
                             "Beta", "8", "80", "10", "82"})
        field(text);
    ASSERT_TRUE(session.wait_for("<F6>=Studies  <F7>=Forest plot", 0)) << session.screen();
    ASSERT_TRUE(session.wait_for(" Number of studies: 2      Patients: 180 treated, 182 controls")) << session.screen();
    EXPECT_TRUE(exists("MET.DAT"));
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/MET0.DAT"), 442u);

    session.key("F6");
    ASSERT_TRUE(session.wait_for(" Study        Treated     Control   Odds ratio (95% CI)  Risk diff. (95% CI)", 4))
        << session.screen();
    EXPECT_NE(session.row(6).find(" Alpha         12/100      20/100"), std::string::npos) << session.screen();
    session.key("F7");
    ASSERT_TRUE(session.wait_for("<- fewer events", 22)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(3), "Study       OR (95% CI)"), 1) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(21), "0.1"), 37) << session.screen();

    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    ASSERT_TRUE(session.wait_for("<- fewer events", 22)) << session.screen();
    std::string printed = e2e::file_text(session.directory + "/PRINT.OUT");
    EXPECT_EQ(printed.find("\r\n\r\nMeta-analysis\r\n\r\n"), 0u) << printed;
    EXPECT_NE(printed.find(" Odds ratio     Mantel-Haenszel   OR = "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" M-H pooled "), std::string::npos) << printed;
    EXPECT_NE(printed.find("more events ->\r\n"), std::string::npos) << printed;

    // Use it again: the list, the entry screen with the data, F2 to the results.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Down");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("1 - Beta blockers", 3)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Alpha", 14)) << session.screen();
    session.key("F2");
    ASSERT_TRUE(session.wait_for("Patients: 180 treated, 182 controls")) << session.screen();

    // Delete it.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    ASSERT_NO_FATAL_FAILURE(delete_listed("1 - Beta blockers"));
    EXPECT_FALSE(exists("MET0.DAT"));
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/MET.DAT"), 0u);
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
}

TEST_F(MetaE2E, EveryLiteraturePageShowsAndReturnsToItsItem) {
    session.type("l");
    ASSERT_TRUE(session.wait_for("Literature Searches", 1)) << session.screen();
    const char* const pages[] = {"ASKING AN ANSWERABLE QUESTION", "WHERE TO SEARCH", "BUILDING A SEARCH",
                                 "FINDING THE RIGHT KIND OF STUDY", "JUDGING WHAT YOU FIND", "MANAGING REFERENCES"};
    const char* const descriptions[] = {"Turn a clinical problem", "Bibliographic databases", "Free text, thesaurus",
                                        "Search filters", "Questions to ask", "Keeping, sharing"};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(pages[k]);
        ASSERT_TRUE(session.wait_for(descriptions[k], 24)) << session.screen();
        session.key("Enter");
        ASSERT_TRUE(session.wait_for(pages[k], 2)) << session.screen();
        ASSERT_TRUE(session.wait_for("Press any key", 23)) << session.screen();
        session.type("x");
        ASSERT_TRUE(session.wait_gone(pages[k], 2)) << session.screen();
        ASSERT_TRUE(session.wait_for(descriptions[k], 24)) << session.screen();
        session.key("Down");
    }
    ASSERT_TRUE(session.wait_for("Go back to previous menu", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
}

}  // namespace
