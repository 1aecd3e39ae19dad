// Meta-analysis and the literature-searching guide in a real terminal, through the launcher: a
// data set created, its three results screens, printing to PRINT.OUT, use again and delete; five
// published hazard ratios typed in, their pooled results and forest plot read against metafor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "cli/reference/pooling_values.h"
#include "report/estimate_line.h"
#include "terminal_test.h"

namespace {

// Drives the meta-analysis module and the literature guide by keystrokes and checks the screens
// and files that result. The fixture has the launcher running before a test body begins; a test
// then alternates keys or typed fields with waits for a text on the screen, so that input goes to
// the screen it is meant for. Studies get in by three routes: typed, pasted, and imported from CSV
// on the command line. The files land in the session's directory, so the steps of a test build on
// one another and must keep their order. Expected hazard-ratio figures are taken from the
// reference on the log scale and converted before they are compared.
class MetaE2E : public e2e::terminal_test {
protected:
    void SetUp() override {
        terminal_test::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, not from this one, so
        // the check keeps the launcher from being started in a session that was not set up.
        if (!HasFatalFailure()) start_launcher();
    }

    // The name is relative to the session's directory, where the program under test writes its
    // files, not to the directory the test binary runs in.
    bool exists(const char* name) { return std::filesystem::exists(session.directory + "/" + name); }
};

TEST_F(MetaE2E, CreateReadPrintUseAndDelete) {
    session.type("m");
    // Waits are ASSERTs because a key sent to the wrong screen would make the later failures
    // meaningless; the screen is streamed out to show where the run stopped. The second argument
    // is the row, counted from 0, so 24 is the line where the menu item's description appears;
    // without it the text may be on any row.
    ASSERT_TRUE(session.wait_for("Meta-analysis", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    // Each study's counts, then its subgroup, left empty.
    for (const char* text : {"Beta blockers", "2", "Death", "Drug", "Placebo", "Alpha", "12", "100", "20", "100", "",
                             "Beta", "8", "80", "10", "82", ""})
        field(text);
    ASSERT_TRUE(session.wait_for("<F6>=Studies  <F7>=Forest plot", 0)) << session.screen();
    // The totals add the typed group sizes: 100 + 80 = 180 treated and 100 + 82 = 182 controls, so
    // a count put in the wrong field would show here.
    ASSERT_TRUE(session.wait_for(" Number of studies: 2      Patients: 180 treated, 182 controls")) << session.screen();
    EXPECT_TRUE(exists("MET.DAT"));
    // The size pins the file format byte for byte. file_size throws if the file is missing, which
    // googletest reports as a failure of this test.
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/MET0.DAT"), 442u) << "the first layout";

    session.key("F6");
    ASSERT_TRUE(session.wait_for(" Study        Treated     Control   Odds ratio (95% CI)  Risk diff. (95% CI)", 4))
        << session.screen();
    EXPECT_NE(session.row(6).find(" Alpha         12/100      20/100"), std::string::npos) << session.screen();
    // The forest plot fits its limits, 0.25 to 2.13: the scale from 0.2 to 5, its favours under it.
    session.key("F7");
    ASSERT_TRUE(session.wait_for("favours Drug", 9)) << session.screen();
    // Exact columns pin the layout of the plot: the heading, the left end of the scale, and the
    // right-hand label, which shares row 9 with the left-hand one awaited above.
    EXPECT_EQ(e2e::column_of(session.row(3), "Study       OR (95% CI)"), 1) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(8), "0.2"), 37) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(9), "favours Placebo"), 60) << session.screen();

    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    // Answering n sends the output to PRINT.OUT. The file is read only once below, so the waits
    // for the prompt to go and the plot to return come first.
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    ASSERT_TRUE(session.wait_for("favours Drug", 9)) << session.screen();
    std::string printed = e2e::file_text(session.directory + "/PRINT.OUT");
    // A position of 0 means the file begins with this heading, so nothing was printed before it.
    // The line ends are CR LF. The one F4, pressed on the forest plot, must give the
    // Mantel-Haenszel line as well as the plot down to its favours line.
    EXPECT_EQ(printed.find("\r\n\r\nMeta-analysis\r\n\r\n"), 0u) << printed;
    EXPECT_NE(printed.find(" Odds ratio     Mantel-Haenszel   OR = "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" M-H pooled "), std::string::npos) << printed;
    EXPECT_NE(printed.find("favours Placebo\r\n"), std::string::npos) << printed;

    // Use it again: the list, the entry screen with the data, F2 to the results.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    // The list of saved data sets is behind the item below the one for creating, hence one Down
    // before Enter.
    session.key("Down");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("1 - Beta blockers", 3)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Alpha", 14)) << session.screen();
    // Nothing is edited before F2, so the same totals as before show that the counts survived
    // being saved and read back.
    session.key("F2");
    ASSERT_TRUE(session.wait_for("Patients: 180 treated, 182 controls")) << session.screen();

    // Delete it.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    // A fatal failure inside the helper would only leave the helper; the macro makes it end this
    // test too, before the files are checked.
    ASSERT_NO_FATAL_FAILURE(delete_listed("1 - Beta blockers"));
    EXPECT_FALSE(exists("MET0.DAT"));
    // Deleting the only data set removes its own file, but the catalogue stays, emptied to 0
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/MET.DAT"), 0u);
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
}

// Two studies pasted (bracketed, through tmux) into the studies table's first cell: tabs across,
// line ends down, a name in UTF-8 with a blank in it; F2 analyses what was pasted.
TEST_F(MetaE2E, PastedStudiesFillTheTableAndAreAnalysed) {
    session.type("m");
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    // These five answers bring the cursor to the first cell of the studies table, where the paste
    // has to start.
    for (const char* text : {"Pasted", "2", "Death", "Drug", "Placebo"}) field(text);
    // The first line has six cells and the second five, so Beta's subgroup stays empty. The tabs
    // and the line end are real characters inside the shell's single quotes.
    session.tmux("set-buffer -- 'Ärzte A\t12\t100\t20\t100\tOld\nBeta\t8\t80\t10\t82'");
    // With -p tmux puts the bracketed-paste marks around the text if the program has asked for
    // them, so it can tell a paste from typing.
    session.tmux("paste-buffer -p -t 0");
    // The last pasted row is awaited first; once it is there, the row above it can be checked
    // without a wait of its own.
    ASSERT_TRUE(session.wait_for("   2  Beta           ____8       ___80       ___10       ___82", 15))
        << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(14), "   1  Ärzte A        ___12       __100       ___20       __100    Old"),
              1)
        << session.screen();
    session.key("F2");
    ASSERT_TRUE(session.wait_for(" Number of studies: 2      Patients: 180 treated, 182 controls")) << session.screen();
}

// The reference script's five hazard ratios (tests/stats/reference/make_pooling.R).
const pooling_reference::case_reference& hazard_ratios() {
    // The case is found by name, so the order of the reference table does not matter. If no name
    // matches, the first case is returned, which keeps the reference valid.
    for (const auto& c : pooling_reference::cases)
        if (std::string(c.name) == "hazard_ratios") return c;
    return pooling_reference::cases[0];
}

// Takes log-scale values in ascending order but returns the estimate first, as the interval is
// laid out. For example, -0.693, 0 and 0.693 become about {1, 0.5, 2}.
stats::interval ratio_of(double lower, double estimate, double upper) {
    return {std::exp(estimate), std::exp(lower), std::exp(upper)};
}

// Cuts a screen row to the length of the expected text, so that whatever stands to its right is
// not compared. A row shorter than that comes back whole and the comparison fails.
std::string start_of(const std::string& row, std::size_t size) { return row.substr(0, size); }

TEST_F(MetaE2E, FiveHazardRatiosPooledAsMetaforPoolsThem) {
    const auto& ref = hazard_ratios();
    session.type("m");
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    // Two Downs reach the third kind of analysis, the one that takes ratios with their limits
    // instead of counts.
    session.key("Down");
    session.key("Down");
    ASSERT_TRUE(session.wait_for("Published ratios or differences with their 95% limits", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Statins", "5", "y", "Hazard rat", "Statin", "Placebo"}) field(text);
    for (int i = 0; i < 5; ++i) {
        char value[3][32];
        // The three figures are typed with two decimals, so 0.8 goes in as 0.80. The program works
        // from these rounded texts, and its results must still match the reference.
        for (int k = 0; k < 3; ++k) std::snprintf(value[k], sizeof value[k], "%.2f", ref.study[i].data[k]);
        field(("Trial " + std::to_string(i + 1)).c_str());
        for (const char* v : value) field(v);
        // The fifth field of a study is its subgroup, left empty; skipping it would shift the next
        // study's name into it.
        field("");
    }
    ASSERT_TRUE(session.wait_for(" Hazard rat: ratios, pooled on the log scale", 4)) << session.screen();
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/MEG0.DAT"), 1091u);
    EXPECT_TRUE(exists("MEG.DAT"));
    // Each pair holds a screen row and the text it must begin with. The Hartung-Knapp line reuses
    // the REML estimate because that method changes the limits, not the estimate. Egger's test
    // regresses over five studies with two coefficients, which leaves 5 - 2 = 3 df.
    const std::pair<int, std::string> pooled[] = {
        {9, report::estimate_line("Fixed effect (inverse variance)",
                                  ratio_of(ref.fixed_lower, ref.fixed_estimate, ref.fixed_upper))},
        {13, report::estimate_line("Random effects (DerSimonian-Laird)",
                                   ratio_of(ref.dl_lower, ref.dl_estimate, ref.dl_upper))},
        {15,
         report::estimate_line("Random effects (REML)", ratio_of(ref.reml_lower, ref.reml_estimate, ref.reml_upper))},
        {17, report::estimate_line("REML, Hartung-Knapp limits",
                                   ratio_of(ref.knha_lower, ref.reml_estimate, ref.knha_upper))},
        {21,
         report::test_line(" Egger's test  t = " + report::statistic_number(ref.egger_t, 3) + " on 3 df", ref.egger_p)},
    };
    for (const auto& [row, line] : pooled) EXPECT_EQ(start_of(session.row(row), line.size()), line) << session.screen();
    // These are the rows right under the four pooled lines at 9, 13, 15 and 17; 23 is the length
    // of the expected text with its leading blank.
    for (int row : {10, 14, 16, 18})
        EXPECT_EQ(start_of(session.row(row), 23), " Test of overall effect") << session.screen();
    // A prediction interval has no estimate of its own. The 0 is a filler that becomes exp(0) = 1,
    // and the check below avoids it by comparing only the 23 columns from 51 on, where the limits
    // stand.
    std::string prediction =
        report::estimate_line("Prediction interval", ratio_of(ref.prediction_lower, 0, ref.prediction_upper));
    EXPECT_EQ(session.row(19).substr(51, 23), prediction.substr(51, 23)) << session.screen();

    // The forest plot: each study's ratio, limits and REML weight, the REML diamond's label right
    // under them, the favours line under the axis.
    session.key("F7");
    ASSERT_TRUE(session.wait_for("favours Statin", 12)) << session.screen();
    for (int i = 0; i < 5; ++i) {
        // y is the log ratio and v its variance, so the limits are taken on the log scale and then
        // exponentiated. With y = ln 0.8 and se = 0.1 the label would read 0.80 ( 0.66- 0.97).
        double y = ref.study[i].y, se = std::sqrt(ref.study[i].v);
        char label[64];
        std::snprintf(label, sizeof label, " Trial %-4d %5.2f (%5.2f-%5.2f) %5.1f", i + 1, std::exp(y),
                      std::exp(y - 1.959964 * se), std::exp(y + 1.959964 * se), ref.study[i].weight_reml);
        EXPECT_EQ(start_of(session.row(4 + i), std::strlen(label)), label) << session.screen();
    }
    char diamond[64];
    // The name is padded to ten columns, the same width as "Trial " and its four-column number, so
    // the figures line up with the studies above. Five studies on rows 4 to 8 put the diamond on
    // row 9.
    std::snprintf(diamond, sizeof diamond, " %-10s %5.2f (%5.2f-%5.2f) 100.0", "REML", std::exp(ref.reml_estimate),
                  std::exp(ref.reml_lower), std::exp(ref.reml_upper));
    EXPECT_EQ(start_of(session.row(9), std::strlen(diamond)), diamond) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Published ratios or differences with their 95% limits", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
}

// Twenty studies in two subgroups, imported from CSV: the Studies table scrolls to the last with
// its subgroup; the forest plot shows each subgroup under its name with its diamond, over two
// pages; the random-effects view pages on to the subgroups' lines and their test.
TEST_F(MetaE2E, TwentyStudiesInSubgroupsFromACsvFile) {
    std::string csv = "study,events treated,patients treated,events control,patients control,subgroup\n";
    // The counts vary by remainder: study 1 has 6 and 10 events and is Young, study 20 has 11 and
    // 9 and is Old. Odd numbers are Young, giving ten studies in each subgroup.
    for (int i = 1; i <= 20; ++i)
        csv += "S" + std::to_string(i) + "," + std::to_string(5 + i % 7) + ",100," + std::to_string(9 + i % 5) +
               ",100," + (i % 2 == 1 ? "Young" : "Old") + "\n";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the import reads it.
    std::ofstream(session.directory + "/twenty.csv") << csv;
    // The import runs outside the terminal session but in its directory, so the data set is there
    // when the module opens. Its title, twenty, is the file's name without the extension.
    ASSERT_EQ(std::system(("cd '" + session.directory + "' && ./corvale import MET twenty.csv >/dev/null").c_str()), 0);
    EXPECT_EQ(std::filesystem::file_size(session.directory + "/MET0.DAT"), 3841u) << "the second layout";

    session.type("m");
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Down");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("1 - twenty", 3)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Subgroup", 13)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(14), "Young"), 67) << session.screen();
    session.key("F2");
    ASSERT_TRUE(session.wait_for(" Number of studies: 20")) << session.screen();

    session.key("F7");
    ASSERT_TRUE(session.wait_for(" Young", 4)) << session.screen();
    // Young comes first, as in the CSV, so its heading is on row 4 and S1 directly under it.
    EXPECT_EQ(session.row(5).substr(0, 3), " S1") << session.screen();
    ASSERT_TRUE(session.wait_for("Page 1 of 2", 24)) << session.screen();
    session.key("PageDown");
    ASSERT_TRUE(session.wait_for("Page 2 of 2", 24)) << session.screen();
    EXPECT_TRUE(session.wait_for(" M-H pooled")) << session.screen();
    // The CSV names no treatment groups, so the plot is expected to use a general word here.
    EXPECT_TRUE(session.wait_for("favours treatment")) << session.screen();

    session.key("F8");
    ASSERT_TRUE(session.wait_for(" Random effects (REML)", 9)) << session.screen();
    ASSERT_TRUE(session.wait_for("Page 1 of", 24)) << session.screen();
    session.key("PageDown");
    ASSERT_TRUE(session.wait_for("Page 2 of", 24)) << session.screen();
    ASSERT_TRUE(session.wait_for(" Subgroup differences chi-square = ")) << session.screen();
    EXPECT_TRUE(session.wait_for(" Young, random effects (REML)")) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Events and patients in each group of each study", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
}

TEST_F(MetaE2E, EveryLiteraturePageShowsAndReturnsToItsItem) {
    session.type("l");
    ASSERT_TRUE(session.wait_for("Literature Searches", 1)) << session.screen();
    const char* const pages[] = {"ASKING AN ANSWERABLE QUESTION",   "WHERE TO SEARCH",       "BUILDING A SEARCH",
                                 "FINDING THE RIGHT KIND OF STUDY", "JUDGING WHAT YOU FIND", "MANAGING REFERENCES"};
    const char* const descriptions[] = {"Turn a clinical problem", "Bibliographic databases", "Free text, thesaurus",
                                        "Search filters",          "Questions to ask",        "Keeping, sharing"};
    // The two arrays are parallel: the description identifies the menu item and the title the page
    // it opens.
    for (int k = 0; k < 6; ++k) {
        // Adds the page's title to any failure in this round, since the six rounds share the same
        // lines.
        SCOPED_TRACE(pages[k]);
        ASSERT_TRUE(session.wait_for(descriptions[k], 24)) << session.screen();
        session.key("Enter");
        ASSERT_TRUE(session.wait_for(pages[k], 2)) << session.screen();
        ASSERT_TRUE(session.wait_for("Press any key", 23)) << session.screen();
        session.type("x");
        ASSERT_TRUE(session.wait_gone(pages[k], 2)) << session.screen();
        // The same description after the page has closed shows that the cursor is still on this
        // item, so one Down leads to the next. After the sixth it rests on the item that goes
        // back.
        ASSERT_TRUE(session.wait_for(descriptions[k], 24)) << session.screen();
        session.key("Down");
    }
    ASSERT_TRUE(session.wait_for("Go back to previous menu", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
}

}  // namespace
