// The results screens of agreement and of stratified tables: the view on screen row by row, the
// keys that switch the strata's views (a cohort's risk ratios, the pooled results) and the keys
// that do nothing, F4 to PRINT.OUT with each view's heading, F2 and Esc.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using file_test::file_bytes;
using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// For a text of blanks only, or an empty one, find_last_not_of gives npos, and npos + 1 wraps to
// 0, so the result is empty.
std::string trimmed(std::string s) {
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}
// Rows are compared without their trailing blanks, so a blank row equals "".
std::string row_of(const std::string& shot, int row) { return trimmed(shot_row(shot, row)); }

// The title buffer holds 61 bytes: 60 characters padded with blanks, then the NUL. The text must
// not be longer than 60 characters, as its length is not checked.
void title_set(char* title, const char* text) {
    std::memset(title, ' ', 60);
    std::memcpy(title, text, std::strlen(text));
    title[60] = '\0';
}

// Before and after: 30 3 / 5 40, fewer than 10 discordant pairs.
void agr_two_by_two() {
    auto& a = sets.agr;
    store::agr_data_clear(a);
    title_set(a.title, "Before and after");
    a.categories = 2;
    name_set(a.row_variable, "Before");
    name_set(a.column_variable, "After");
    name_set(a.category_names[0], "Pain");
    name_set(a.category_names[1], "No pain");
    // The expected lines follow from these counts. 30 + 40 of 78 pairs agree, 0.8974; the
    // discordant pairs are 3 and 5, so McNemar's chi-square is (3 - 5)² / 8 = 0.500, corrected (2
    // - 1)² / 8 = 0.125, and the matched odds ratio 3 / 5 = 0.6.
    const int counts[2][2] = {{30, 3}, {5, 40}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) store::agr_count(a, r, c) = counts[r][c];
}

// The same counts serve both designs, so a difference between the two tests' screens comes from
// the design alone.
void three_strata(bool cohort) {
    auto& s = sets.str;
    store::str_data_clear(s);
    title_set(s.title, "Smoking by age");
    s.strata = 3;
    s.design = cohort ? store::str_cohort : store::str_case_control;
    name_set(s.exposure_name, "Smoker");
    name_set(s.outcome_name, "Cancer");
    const char* names[] = {"Under 40", "40 to 59", "60 on"};
    // In a row: exposed with and without the outcome, then unexposed with and without. For "Under
    // 40" the odds ratio is 41 * 147 / (13 * 216) = 2.146.
    const int counts[3][4] = {{41, 13, 216, 147}, {66, 31, 373, 259}, {25, 10, 120, 90}};
    for (int k = 0; k < 3; ++k) {
        name_set(s.stratum_names[k], names[k]);
        for (int c = 0; c < 4; ++c) store::str_count(s, k, c) = counts[k][c];
    }
}

// The key bar tells which view is on screen, so the tests recognise a view by it. The agreement
// results have a single view and no keys to switch.
const std::string bar_plain = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";
const std::string bar_odds = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Risk ratios  <F8>=Pooled";
const std::string bar_risks = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Odds ratios  <F8>=Pooled";
const std::string bar_case_control = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Pooled";
const std::string bar_pooled = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Strata";
// Stands on row 24 under the strata's views; under the pooled results that row is blank.
const std::string offer = "<F8>=Pooled estimates and tests with 95% confidence limits";

// A printout carries the date and time, so the clock is set to a fixed moment before the screens
// start and given back in TearDown, which also runs after a failed check.
class AgrStrResults : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
    }
    void TearDown() override { clock_real(); }
    // Made anew for each test, before SetUp, and destroyed after TearDown.
    file_test::scratch_dir dir;
};

TEST_F(AgrStrResults, AgreementShowsTheTableAboveItsLinesAndPrintsThem) {
    agr_two_by_two();
    // The keys are queued first because agr_results returns only when one of them leaves the
    // screen; here F2, which gives the outcome edit.
    memory_keys({key_f4, 'n', key_f2});
    EXPECT_EQ(biostat_test::agr_results(0), ui::results_outcome::edit);
    ASSERT_GE(shots.size(), 2u);
    const std::string& shot = shots[0];
    EXPECT_EQ(row_of(shot, 0), bar_plain);
    EXPECT_EQ(shot_bytes(shot, 1, 28, 24), "Agreement, paired tables");
    const std::vector<std::string> rows = {
        "Before and after",
        " Rows: Before (first rating); columns: After (second rating)",
        "",
        screen_test::cp437("          │Pain       No pain   │  TOTAL"),
        "",
        screen_test::cp437("Pain      │     30          3   │     33"),
        screen_test::cp437("No pain   │      5         40   │     45"),
        "",
        screen_test::cp437("TOTAL     │     35         43   │     78"),
        "",
        "                                         Estimate   95% confidence limits",
        " Observed agreement                        0.8974",
        " Kappa (Cohen)                             0.7916      0.6550 to     0.9282",
        " McNemar chi-square = 0.500 on 1 df                P = 0.4795",
        " McNemar chi-square (corrected) = 0.125 on 1 df    P = 0.7237",
        " McNemar exact (binomial)                          P = 0.7266",
        " McNemar mid-P                                     P = 0.5078",
        " Odds ratio, matched pairs (exact)         0.6000     0.09318 to      3.084",
        " Difference in proportions (Newcombe)    -0.02564    -0.09473 to    0.04412",
        " Fewer than 10 discordant pairs: read the exact P rather than the chi-square.",
    };
    // Entry k belongs to screen row 2 + k, so the 20 entries cover rows 2 to 21 and row 22 must be
    // blank. Entries 4 and 7 only hold the places of the rules, to keep the numbering right.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k == 4 || k == 7) continue;  // the rules of the table
        EXPECT_EQ(row_of(shot, 2 + static_cast<int>(k)), rows[k]) << "row " << 2 + k << "\n" << shot_text(shot);
    }
    EXPECT_EQ(row_of(shot, 22), "");
    std::string out = file_bytes("PRINT.OUT");
    // rfind with position 0 looks at the very start only, so a result of 0 means that the printout
    // begins with the heading.
    EXPECT_EQ(out.rfind("\r\n\r\nAgreement, paired tables\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Mon Feb  8 14:05:09 1988\r\nBefore and after\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("No pain   │      5         40   │     45\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" McNemar mid-P                                     P = 0.5078\r\n"), std::string::npos);
}

TEST_F(AgrStrResults, ACohortsStrataSwitchBetweenOddsRatiosRiskRatiosAndThePooledResults) {
    three_strata(true);
    // Goes through the views as odds, risks, odds, pooled, odds, risks, pooled, pooled, odds. The
    // last F8 shows that leaving the pooled results leads to the odds ratios, even when they were
    // opened from the risk ratios.
    memory_keys({key_f6, key_f5, key_f8, key_f8, key_f6, key_f8, key_f5, key_f8, key_esc});
    EXPECT_EQ(biostat_test::str_results(0), ui::results_outcome::menu);
    // One picture before any key and one after each of the eight keys that follow; Esc leaves
    // without another.
    ASSERT_EQ(shots.size(), 9u);
    const std::vector<std::string> bars = {bar_odds,  bar_risks,  bar_odds,   bar_pooled, bar_odds,
                                           bar_risks, bar_pooled, bar_pooled, bar_odds};
    // The index is the number of keys pressed so far, so bars[0] is the opening view.
    for (std::size_t k = 0; k < bars.size(); ++k) {
        EXPECT_EQ(row_of(shots[k], 0), bars[k]) << "after " << k << " keys";
        EXPECT_EQ(row_of(shots[k], 24), bars[k] == bar_pooled ? "" : offer) << "after " << k << " keys";
    }
    // F5 on the pooled view does nothing.
    EXPECT_EQ(shots[7], shots[6]);
    EXPECT_EQ(shot_bytes(shots[0], 1, 28, 23), "Cochran-Mantel-Haenszel");
    EXPECT_EQ(row_of(shots[0], 3), " Exposure: Smoker; outcome: Cancer; cohort study; 3 strata");
    EXPECT_EQ(row_of(shots[0], 4), "              Exposed      Unexposed    Odds ratio (Woolf log)");
    EXPECT_EQ(row_of(shots[0], 5), " Stratum      with    w/o   with    w/o  Estimate   95% confidence limits");
    EXPECT_EQ(row_of(shots[0], 6), " Under 40       41     13    216    147     2.146       1.111 to      4.145");
    // This line is the table of the summed counts: 41 + 66 + 25 = 132 exposed with the outcome,
    // and 132 * 496 / (54 * 709) = 1.710. The Mantel-Haenszel estimate on the pooled view weights
    // the strata instead and gives 1.713.
    EXPECT_EQ(row_of(shots[0], 9), " All strata    132     54    709    496     1.710       1.221 to      2.395");
    EXPECT_EQ(row_of(shots[1], 4), "              Exposed      Unexposed    Risk ratio (Katz log)");
    // The risk ratio compares the shares with the outcome: 66 / 97 over 373 / 632 gives 1.153.
    EXPECT_EQ(row_of(shots[1], 7), " 40 to 59       66     31    373    259     1.153      0.9912 to      1.341");
    EXPECT_EQ(row_of(shots[3], 4), "                                         Estimate   95% confidence limits");
    EXPECT_EQ(row_of(shots[3], 6), " Odds ratio (Mantel-Haenszel)               1.713       1.223 to      2.399");
    EXPECT_EQ(row_of(shots[3], 8), " Risk ratio (Mantel-Haenszel)               1.207       1.088 to      1.338");
    EXPECT_EQ(row_of(shots[3], 13), " Breslow-Day chi-square = 0.907 on 2 df            P = 0.6355");
}

TEST_F(AgrStrResults, ACaseControlStudyHasNoRiskRatiosAndPrintsEachView) {
    three_strata(false);
    // F6 comes first to show that it is ignored; then the strata's view and the pooled one are
    // printed one after the other into the same PRINT.OUT.
    memory_keys({key_f6, key_f4, 'n', key_f8, key_f4, 'n', key_f2});
    EXPECT_EQ(biostat_test::str_results(0), ui::results_outcome::edit);
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(row_of(shots[0], 0), bar_case_control);
    EXPECT_EQ(shots[1], shots[0]) << "F6 does nothing";
    EXPECT_EQ(row_of(shots[0], 3), " Exposure: Smoker; outcome: Cancer; case-control study; 3 strata");
    // Found by its key bar rather than by a fixed index, since the keys of the first printout come
    // in between.
    int pooled = shot_with({bar_pooled});
    ASSERT_GE(pooled, 0);
    // The pooled results of a cohort have lines beginning " Risk ratio"; a case-control study must
    // show none.
    EXPECT_FALSE(shot_has(shots[static_cast<std::size_t>(pooled)], " Risk"));
    std::string out = file_bytes("PRINT.OUT");
    std::string heading = "\r\n\r\nCochran-Mantel-Haenszel\r\n\r\n";
    EXPECT_EQ(out.rfind(heading, 0), 0u) << out;
    // The search starts at 1 to pass over the heading at position 0 and find that of the second
    // printout, which divides the file into the two views.
    std::size_t second = out.find(heading, 1);
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_NE(out.find(" 60 on          25     10    120     90     1.875      0.8573 to      4.101\r\n"),
              std::string::npos);
    // The column heading of the strata's table comes before the second heading, so it belongs to
    // the first printout.
    EXPECT_LT(out.find("Odds ratio (Woolf log)"), second);
    EXPECT_GT(out.find(" Exact conditional test                            P = 0.0016\r\n"), second) << out;
}

}  // namespace
