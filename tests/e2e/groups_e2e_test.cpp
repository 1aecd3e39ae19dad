// Several groups in a real terminal, through the launcher: R's PlantGrowth typed and pasted into
// a new data set of three groups, its two views with R's numbers, Tukey's view printed to
// PRINT.OUT, the data file written, and the way back out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "terminal_test.h"

namespace {

namespace fs = std::filesystem;

class GroupsE2E : public e2e::terminal_test {};

TEST_F(GroupsE2E, PlantGrowthPastedAnalysedPrintedAndSaved) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    session.type("g");
    ASSERT_TRUE(session.wait_for("Means of 3 to 5 groups: ANOVA, Tukey", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"PlantGrowth", "3", "weight", "ctrl", "trt1", "trt2"}) field(text);
    ASSERT_TRUE(session.wait_for("Data points", 14)) << session.screen();

    // The three columns as a spreadsheet copies them: tabs across, line ends down.
    session.tmux(
        "set-buffer -- '4.17\t4.81\t6.31\n5.58\t4.17\t5.12\n5.18\t4.41\t5.54\n6.11\t3.59\t5.50\n4.50\t5.87\t5.37\n"
        "4.61\t3.83\t5.29\n5.17\t6.03\t4.92\n4.53\t4.89\t6.15\n5.33\t4.32\t5.80\n5.14\t4.69\t5.26'");
    session.tmux("paste-buffer -p -t 0");
    ASSERT_TRUE(session.wait_for("   6  ____4.61    ____3.83    ____5.29", 21)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(15), "   ctrl        trt1        trt2"), 15) << session.screen();
    session.key("F2");

    // R: t.test, oneway.test, kruskal.test and bartlett.test of weight ~ group.
    ASSERT_TRUE(session.wait_for("Bartlett chi-square", 16)) << session.screen();
    std::string means = session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print") << means;
    EXPECT_EQ(session.row(2), "PlantGrowth") << means;
    EXPECT_EQ(session.row(3), " Variable: weight; 3 groups, 30 values") << means;
    EXPECT_EQ(session.row(6), " trt1              10         4.661        0.7937") << means;
    EXPECT_EQ(session.row(11), " Mean, trt1 (t)                             4.661       4.093 to      5.229") << means;
    EXPECT_EQ(session.row(13), " One-way ANOVA F = 4.846 on 2 and 27 df            P = 0.0159") << means;
    EXPECT_EQ(session.row(14), " Welch ANOVA F = 5.181 on 2 and 17.13 df           P = 0.0174") << means;
    EXPECT_EQ(session.row(15), " Kruskal-Wallis chi-square = 7.988 on 2 df         P = 0.0184") << means;
    EXPECT_EQ(session.row(16), " Bartlett chi-square = 2.879 on 2 df               P = 0.2371") << means;
    EXPECT_EQ(session.row(24), "<F8>=Tukey's honestly significant differences") << means;

    // F8: TukeyHSD(aov(weight ~ group)).
    session.key("F8");
    ASSERT_TRUE(session.wait_for("<F8>=Groups", 0)) << session.screen();
    std::string tukey = session.screen();
    EXPECT_EQ(session.row(8), " Difference, trt2 - trt1 (Tukey)           0.8650      0.1738 to      1.556") << tukey;
    EXPECT_EQ(session.row(9), " Tukey, trt2 vs trt1                               P = 0.0120") << tukey;

    // F4, not to the printer: Tukey's view appended to PRINT.OUT.
    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    std::string out = e2e::file_text((fs::path(session.directory) / "PRINT.OUT").string());
    EXPECT_EQ(out.rfind("\r\n\r\nGroups: Tukey's honestly significant differences\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n Difference, trt1 - ctrl (Tukey)          -0.3710      -1.062 to     0.3202\r\n"),
              std::string::npos)
        << out;

    // Saved before the analysis: the catalogue's one record and the data file of 74 + 3 x 82 bytes.
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "GRP.DAT").string()).size(), 63u);
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "GRP0.DAT").string()).size(), 74u + 3 * 82);

    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Groups: ANOVA", 9)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

}  // namespace
