// The ROC and incidence-rate kinds in a real terminal, through the launcher: Hanley and McNeil's
// 109 CT ratings pasted into the patients' grid, the area with DeLong's limits that pROC gives,
// the cut-offs, the plot and F4 to PRINT.OUT; three groups of rates typed, their table and F8's
// estimates as R's poisson.test gives them, printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "terminal_test.h"

namespace {

namespace fs = std::filesystem;

// Drives the real program by keys and pasted text, then reads back the pane's text and the files
// it leaves. Each test runs start_launcher(), new_data_set(), the input, the result views,
// print_view(), the files, and last the Escapes back to the shell. Rows and columns count from 0.
// Since row() reads the pane once and does not wait, a wait_for() on a line of the awaited view
// comes before the exact comparisons.
class RocRateE2E : public e2e::terminal_test {
protected:
    // From the main menu to the entry screen of a new data set of the Biostatistics item letter.
    void new_data_set(const char* letter, const char* description) {
        // Needs the main menu on the pane, so start_launcher() has to come first. Each key is sent
        // once the screen it depends on is there; a key sent early could land in the previous
        // screen.
        session.type("b");
        ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
        session.type(letter);
        // Row 24 is the bottom one of the 25. Its hint tells which item the letter chose, before
        // Enter opens it.
        ASSERT_TRUE(session.wait_for(description, 24)) << session.screen();
        session.key("Enter");
        ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
        session.key("Enter");
        ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    }

    // F4, not to the printer: the view appended to PRINT.OUT; the view again.
    void print_view(const char* shown, int row) {
        // Works from whichever view is showing. The caller passes a line of that view and its row,
        // which proves that the program is back there and ready for the next key.
        session.key("F4");
        ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
        session.type("n");
        ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
        ASSERT_TRUE(session.wait_for(shown, row)) << session.screen();
    }

    // Gives an empty string when there is no file, so the caller's check of the heading fails and
    // shows what was read.
    std::string print_out() { return e2e::file_text((fs::path(session.directory) / "PRINT.OUT").string()); }
};

TEST_F(RocRateE2E, HanleyAndMcNeilsRatingsPastedAnalysedAndPrinted) {
    start_launcher();
    // An ASSERT inside a helper leaves just the helper. The wrapper stops the test as well, before
    // it types into the wrong screen.
    ASSERT_NO_FATAL_FAILURE(new_data_set("d", "ROC curves of one or two diagnostic tests"));
    // The empty last text sends Enter alone and so leaves that field as it stands.
    for (const char* text : {"CT ratings", "1", "Malignant", "CT", ""}) field(text);
    ASSERT_TRUE(session.wait_for("A positive when: Higher", 12)) << session.screen();

    // Status and rating of each patient, 58 without the condition and 51 with it, pasted.
    std::string rows;
    // The index is the rating less 1: 33 controls were rated 1 and 33 cases were rated 5. The
    // sums, 58 and 51, are the counts that the view's status line must show.
    const int controls[] = {33, 6, 6, 11, 2}, cases[] = {3, 2, 2, 11, 33};
    for (int status = 0; status < 2; ++status)
        for (int rating = 1; rating <= 5; ++rating)
            for (int k = 0; k < (status == 0 ? controls : cases)[rating - 1]; ++k)
                rows += std::to_string(status) + "\t" + std::to_string(rating) + "\n";
    // The rows hold digits, tabs and line feeds, with no quote among them, so plain single quotes
    // carry them through the shell unchanged. With -p, tmux brackets the paste if the program has
    // asked for that.
    session.tmux("set-buffer -- '" + rows + "'");
    session.tmux("paste-buffer -p -t 0");
    ASSERT_TRUE(session.wait_for("   1 _________0  _________1", 9)) << session.screen();
    session.key("F2");

    // The areas, as pROC gives them (ci.auc, method = "delong"), and the Youden cut-off.
    ASSERT_TRUE(session.wait_for(" AUC, CT (DeLong)                          0.8932      0.8330 to     0.9534", 7))
        << session.screen();
    EXPECT_EQ(session.row(0), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F6>=Plot");
    EXPECT_EQ(session.row(2), "CT ratings");
    EXPECT_EQ(session.row(3), " Status Malignant: 51 patients with the condition (1), 58 without (0)");
    // Sensitivity plus specificity less 1 is 0.639 at cut-off 4, against 0.574 at 3 and 0.613 at
    // 5.
    EXPECT_EQ(session.row(8), " Youden cut-off, CT                             4");
    // Ratings of 4 or 5 count as positive: (11 + 33) / 51 = 0.8627 of the cases. The controls
    // rated below 4 give the next row, (33 + 6 + 6) / 58 = 0.7759.
    EXPECT_EQ(session.row(9), " Sensitivity at cut-off, CT                0.8627      0.7374 to     0.9430");
    EXPECT_EQ(session.row(10), " Specificity at cut-off, CT                0.7759      0.6473 to     0.8749");
    print_view(" AUC, CT (DeLong)", 7);

    session.key("F5");
    ASSERT_TRUE(session.wait_for("         CT >= cut-off   Sensitivity   Specificity           LR+           LR-", 2))
        << session.screen();
    // At cut-off 5 the sensitivity is 33/51 and the specificity 56/58, so LR+ = 0.6471 / (2/58) =
    // 18.76 and LR- = (18/51) / 0.9655 = 0.3655.
    EXPECT_EQ(session.row(7), "                     5        0.6471        0.9655         18.76        0.3655");
    session.key("F6");
    ASSERT_TRUE(session.wait_for("Sensitivity", 2)) << session.screen();
    // column_of() counts characters, not bytes, so multi-byte plot characters to the left of the
    // legend do not shift the expected column.
    EXPECT_EQ(e2e::column_of(session.row(3), "A  CT"), 59) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(4), "·  chance"), 59) << session.screen();
    EXPECT_EQ(session.row(22), "                        1 - specificity");

    std::string out = print_out();
    // rfind() with position 0 can match at the very start only, so this means "begins with". It
    // holds because the fresh directory had no earlier PRINT.OUT to append to.
    EXPECT_EQ(out.rfind("\r\n\r\nDiagnostic ROC curve\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n AUC, CT (DeLong)                          0.8932      0.8330 to     0.9534\r\n"),
              std::string::npos)
        << out;
    // 65 bytes and 16 for each of the 109 patients, 1809 in all; a change in the saved layout
    // shows up here.
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "ROC0.DAT").string()).size(), 65u + 109u * 16u);

    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Diagnostic ROC curve", 14)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    // The typed command shows "launcher-status=$?", so the awaited text can come only from echo,
    // after the launcher has ended with status 0.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

TEST_F(RocRateE2E, ThreeGroupsOfRatesTypedAnalysedAndPrinted) {
    start_launcher();
    ASSERT_NO_FATAL_FAILURE(new_data_set("i", "Events per person-time in one to five groups"));
    // The 3 makes room for three group names. The two empty texts pass over their fields with
    // Enter, and the view checked below is per 1000 years.
    for (const char* text : {"Smoking cohort", "3", "", "", "Smokers", "Former", "Never"}) field(text);
    // The cells are filled down the columns: first the three counts of events, then the three
    // person-times.
    for (const char* value : {"15", "30", "8", "1200", "1500", "900"}) field(value);

    // The total rate comes from the sums, 53 / 3600 x 1000 = 14.72, and is not the mean of the
    // three rates.
    ASSERT_TRUE(session.wait_for(" TOTAL              53          3600                       14.72", 9))
        << session.screen();
    EXPECT_EQ(session.row(3), " Incidence rates per 1000 years");
    EXPECT_EQ(session.row(6), " Smokers            15          1200                       12.50");
    EXPECT_EQ(session.row(24), "<F8>=Estimates with 95% confidence limits");
    session.key("F8");
    // poisson.test(15, 1.2), poisson.test(c(30, 15), c(1500, 1200)), chisq.test(x, p = t / sum(t)).
    ASSERT_TRUE(session.wait_for(" Rate per 1000 years, Smokers (exact)       12.50       6.996 to      20.62", 5))
        << session.screen();
    // Former has 30 / 1500, or 20 per 1000, and Smokers 12.5: the ratio is 1.6 and the difference
    // two rows down 7.5. The first group is the reference.
    EXPECT_EQ(session.row(8), " Rate ratio, Former vs Smokers (exact)      1.600      0.8343 to      3.200");
    EXPECT_EQ(session.row(9), " Exact rate ratio test, Forme vs Smoke             P = 0.1763");
    EXPECT_EQ(session.row(10), " Rate difference, Former - Smokers          7.500      -2.052 to      17.05");
    // With equal rates the 53 events would split by person-time into 17.67, 22.08 and 13.25.
    // Against 15, 30 and 8 that gives 0.40 + 2.84 + 2.08 = 5.32, on one degree of freedom fewer
    // than there are groups.
    EXPECT_EQ(session.row(14), " Chi-square for equal rates = 5.321 on 2 df        P = 0.0699");
    print_view(" Rate per 1000 years, Smokers (exact)", 5);

    std::string out = print_out();
    EXPECT_EQ(out.rfind("\r\n\r\nIncidence rates\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n Chi-square for equal rates = 5.321 on 2 df        P = 0.0699\r\n"), std::string::npos)
        << out;
    EXPECT_EQ(e2e::file_text((fs::path(session.directory) / "RAT0.DAT").string()).size(), 158u);

    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Incidence rates", 15)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
}

}  // namespace
