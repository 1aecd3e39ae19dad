// The entry screens of agreement and of stratified tables: a data set typed from the keyboard,
// the categories named once heading the grid's rows and columns, the strata in the grid of rows
// with their paste (whole, or refused whole) and scrolling, and every check with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// The screens under test fill these shared data sets, and the tests read the outcome from them.
// They outlive a test, so the fixtures clear them first.
store::agr_data& agr = biostat_test::sets.agr;
store::str_data& strata = biostat_test::sets.str;

// The element names that the steps and check cases expect, tied to places on the screen.
// "categories" and "names" both stand on row 7, so the row alone does not tell them apart.
const std::vector<probe> agr_probes = {
    {"title", 3, 0, "Analysis title"}, {"categories", 7, 25, nullptr}, {"ratings", 10, 0, "Ratings"},
    {"names", 7, 0, "Categories"},     {"grid", 15, 0, "Pairs"},
};
// Here "strata" and "names" share row 7.
const std::vector<probe> str_probes = {
    {"title", 3, 0, "Analysis title"},
    {"strata", 7, 25, nullptr},
    {"design", 8, 25, nullptr},
    {"names", 7, 0, "Names"},
    {"grid", 12, 0, "Strata: counts with and without the outcome"},
};

// Whether the picture holds the text from row and column on.
::testing::AssertionResult shows(const std::string& shot, int row, int col, const std::string& text) {
    // Exactly as many bytes as the text has are compared, so what follows on the row does not
    // matter. A failure quotes what stood there instead.
    std::string there = shot_bytes(shot, row, col, static_cast<int>(text.size()));
    if (there == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " from column " << col << ": \"" << there << "\"";
}

// The keys of a bracketed paste of the text.
void paste(const std::string& text) {
    // The text goes in as single keys between the two paste marks, tabs and returns included. The
    // cast keeps a character above 127 from becoming a negative key code.
    memory_keys({key_paste_begin});
    for (char c : text) memory_keys({static_cast<unsigned char>(c)});
    memory_keys({key_paste_end});
}

// Draws the key bar, then runs the entry screen on the keys queued beforehand. It does not clear
// the data set, so what a test or a check case has put there is what the screen opens with.
ui::entry_outcome agr_new() {
    ui::key_bar(biostat::agr_entry.key_hints, biostat::agr_entry.title);
    return biostat_test::agr_entry();
}
// The counterpart of agr_new for stratified tables, passed to check_cases in the same way.
ui::entry_outcome str_new() {
    ui::key_bar(biostat::str_entry.key_hints, biostat::str_entry.title);
    return biostat_test::str_entry();
}

// Clears the shared table before each test, so that no count or name of an earlier test shows up
// in the next one.
class AgreementEntry : public ::testing::Test {
protected:
    void SetUp() override {
        start();
        store::agr_data_clear(agr);
    }
};

TEST_F(AgreementEntry, ATableTypedInIsStoredWithItsNamesHeadingRowsAndColumns) {
    // In order: the title, the number of categories, the names of the two ratings, then as many
    // category names as the number just given.
    memory_type("Readers\r3\rReader A\rReader B\rNormal\rBenign\rCancer\r");
    // Counts are typed row by row: 22 5 2 for Normal, 7 14 4 for Benign, 1 3 19 for Cancer.
    memory_type("22\r5\r2\r7\r14\r4\r1\r3\r19\r");  // the last cell: the analysis is asked for
    EXPECT_EQ(agr_new(), ui::entry_outcome::analyse);
    EXPECT_EQ(agr.categories, 3);
    // Names are stored padded with blanks to 10 characters, so the 8 of "Reader A" are followed by
    // two blanks.
    EXPECT_EQ(std::string(agr.row_variable), "Reader A  ");
    EXPECT_EQ(std::string(agr.column_variable), "Reader B  ");
    EXPECT_EQ(std::string(agr.category_names[1]), "Benign    ");
    EXPECT_EQ(store::agr_count(agr, 1, 0), 7);  // first rating Benign, second Normal
    EXPECT_EQ(store::agr_count(agr, 2, 2), 19);
    const std::string& last = shots.back();
    // The headings end where their counts end: "Normal" takes columns 17 to 22 and the five-wide
    // count below it 18 to 22, and the next pair ends 12 columns further on, at 34.
    EXPECT_EQ(shot_bytes(last, 16, 17, 30), "Normal      Benign      Cancer") << shot_text(last);
    EXPECT_EQ(shot_bytes(last, 17, 4, 10), "Normal    ");
    EXPECT_EQ(shot_bytes(last, 18, 4, 10), "Benign    ");
    EXPECT_EQ(shot_bytes(last, 19, 4, 10), "Cancer    ");
    EXPECT_EQ(shot_bytes(last, 18, 18, 29), "____7       ___14       ____4");
    EXPECT_EQ(shot_bytes(last, 8, 43, 22), "Category 1: Normal    ");
}

TEST_F(AgreementEntry, EnterDownAndUpMoveBetweenTheElements) {
    // A step holds the keys pressed and the element that must be active after them; the first,
    // without keys, is the opening state. Ratings and names are numbered from 0, the grid's rows
    // from 1. With 2 categories, three downs from ratings:1 pass names:0 and names:1 and reach
    // grid:1.
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "categories"},
        {{'2', key_enter}, "ratings:0"},
        {{key_enter}, "ratings:1"},
        {{key_enter}, "names:0"},
        {{key_up}, "ratings:1"},
        {{key_down, key_down, key_down}, "grid:1"},
        {{key_up}, "names:1"},
        {{key_up, key_up, key_up, key_up}, "categories"},
    };
    // The screen runs to its end within one call, so the keys are queued before it and the steps
    // are checked afterwards on the pictures it left.
    walk_keys(steps);
    EXPECT_EQ(agr_new(), ui::entry_outcome::left);
    walk_check(steps, agr_probes);
}

// Fills the table as a b / c d, the rows being the first rating and the columns the second. The
// title and the ratings' names stay cleared; the "complete" case shows that the analysis does not
// ask for them.
void agr_two_by_two(int a, int b, int c, int d) {
    store::agr_data_clear(agr);
    agr.categories = 2;
    name_set(agr.category_names[0], "Yes");
    name_set(agr.category_names[1], "No");
    store::agr_count(agr, 0, 0) = a;
    store::agr_count(agr, 0, 1) = b;
    store::agr_count(agr, 1, 0) = c;
    store::agr_count(agr, 1, 1) = d;
}

TEST_F(AgreementEntry, EveryCheckShowsItsMessage) {
    // A case gives its name, the data set up, the keys, the lines of the message, the element
    // active afterwards and the outcome. F2 is pressed from the title, and a refused table leaves
    // the title active. The negative and the missing count each differ from the accepted table 3 1
    // / 2 5 in one cell, so that cell alone causes the refusal.
    const std::vector<check_case> cases = {
        {"six categories",
         [] {},
         {key_enter, '6', key_enter},
         {"ERROR", "The number of categories must be", "     between 2 and 5. Retry."},
         "categories",
         ui::entry_outcome::left},
        {"every count 0",
         [] { agr_two_by_two(0, 0, 0, 0); },
         {key_f2},
         {"ERROR", "Every count is 0: the table holds no pairs.", "   The analysis cannot be performed."},
         "title",
         ui::entry_outcome::left},
        {"a negative count",
         [] { agr_two_by_two(3, -1, 2, 5); },
         {key_f2},
         {"ERROR", "Counts cannot be negative."},
         "title",
         ui::entry_outcome::left},
        {"a count missing",
         [] { agr_two_by_two(3, 1, store::missing_integer, 5); },
         {key_f2},
         {"ERROR", "The data entered so far are incomplete."},
         "title",
         ui::entry_outcome::left},
        {"complete", [] { agr_two_by_two(3, 1, 2, 5); }, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, agr_probes, agr_new);
}

// Clears the shared strata before each test; tests that need some set them up after this.
class StratifiedEntry : public ::testing::Test {
protected:
    void SetUp() override {
        start();
        store::str_data_clear(strata);
    }
};

TEST_F(StratifiedEntry, StrataTypedInAreStoredInTheGridOfRows) {
    // The title, the number of strata, the design, then the exposure's and the outcome's names. A
    // small n is accepted for the design and shown as N, as the last check reads.
    memory_type("Smoking\r3\rn\rSmoker\rCancer\r");
    // Each stratum is its name and four counts: exposed with and without the outcome, then
    // unexposed with and without.
    memory_type("Under 40\r41\r13\r216\r147\r40 to 59\r66\r31\r373\r259\r60 on\r25\r10\r120\r90\r");
    EXPECT_EQ(str_new(), ui::entry_outcome::analyse);
    EXPECT_EQ(strata.strata, 3);
    EXPECT_EQ(strata.design, store::str_case_control);
    EXPECT_EQ(std::string(strata.exposure_name), "Smoker    ");
    EXPECT_EQ(std::string(strata.stratum_names[2]), "60 on     ");
    // Strata are indexed from 0 here but numbered from 1 on the screen: index 1 is the row "  2
    // 40 to 59".
    EXPECT_EQ(store::str_count(strata, 1, store::unexposed_with), 373);
    EXPECT_EQ(store::str_count(strata, 2, store::unexposed_without), 90);
    const std::string& last = shots.back();
    EXPECT_TRUE(shows(last, 13, 11, "Stratum    Exp. with   Exp. w/o   Unexp with   Unexp w/o")) << shot_text(last);
    EXPECT_TRUE(shows(last, 15, 4, "  2  40 to 59       ___66       ___31       __373       __259"));
    EXPECT_EQ(shot_bytes(last, 8, 2, 24), "Cohort study (Y or N)? N");
}

TEST_F(StratifiedEntry, APasteFillsTheCountsAcrossAndDownFromItsCell) {
    strata.strata = 3;
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter});  // to the grid: stratum 1's name
    memory_keys({key_enter});                                              // its first count
    // Tabs move across and returns move down, so this fills two rows of four. The active cell
    // stays where the paste began: two downs from there reach stratum 3.
    paste("1\t2\t3\t4\r5\t6\t7\t8\r");
    memory_keys({key_down, key_down, key_right, key_right});  // stratum 3, its third count
    // Blanks separate values as tabs do. From the third count, 9 and 10 would fit and 11 falls
    // outside.
    paste("9 10 11");                                         // one value more than the row holds
    memory_keys({key_enter});                                 // closes the message
    leave_keys();
    EXPECT_EQ(str_new(), ui::entry_outcome::left);
    // The expected value follows the paste: stratum index 1, count 0 gives 4 * 1 + 0 + 1 = 5, the
    // first value of its second line.
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(store::str_count(strata, s, c), 4 * s + c + 1) << s << " " << c;
    // The paste that does not fit is refused whole, its cell named as the screen counts columns.
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(store::is_missing(store::str_count(strata, 2, c))) << c;
    // The stratum's name is column 1 and the counts are columns 2 to 5. The paste starts in column
    // 4, so 9 and 10 belong to 4 and 5 and 11 to column 6.
    int refused = shot_with({"Row 3, column 6: \"11\" is outside the grid."});
    ASSERT_GE(refused, 0) << shot_text(shots.back());
    // The picture after the message shows the grid once it is closed: the first paste still there,
    // the third row empty.
    const std::string& after = shots[static_cast<std::size_t>(refused) + 1];
    EXPECT_TRUE(shows(after, 15, 4, "  2                 ____5       ____6       ____7       ____8"))
        << shot_text(after);
    EXPECT_TRUE(shows(after, 16, 4, "  3                 _____       _____       _____       _____"));
}

TEST_F(StratifiedEntry, TenStrataScrollInsideTheFrame) {
    strata.strata = 10;
    for (int s = 0; s < 10; ++s) name_set(strata.stratum_names[s], ("Site " + std::to_string(s + 1)).c_str());
    // Five returns go past the title, the number of strata, the design and the two names to
    // stratum 1.
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter});  // the grid
    for (int k = 0; k < 9; ++k) memory_keys({key_down});                   // down to stratum 10
    leave_keys();
    EXPECT_EQ(str_new(), ui::entry_outcome::left);
    // Picture 0 is taken before any key, so picture 5 is the one after the five returns: the
    // frame's eight rows, 14 to 21, show strata 1 to 8.
    const std::string& first = shots[5];
    EXPECT_EQ(shot_bytes(first, 14, 4, 13), "  1  Site 1  ") << shot_text(first);
    EXPECT_EQ(shot_bytes(first, 21, 4, 13), "  8  Site 8  ");
    // Five returns and nine downs make picture 14. Stratum 10 is now on the bottom row, so the
    // frame has moved down by two and begins with stratum 3.
    const std::string& last = shots[14];
    EXPECT_EQ(shot_bytes(last, 14, 4, 13), "  3  Site 3  ") << shot_text(last);
    EXPECT_EQ(shot_bytes(last, 21, 4, 13), " 10  Site 10 ");
    // The grid's element number is the row inside the frame, not the stratum: stratum 10 stands on
    // the eighth row.
    EXPECT_EQ(active(last, str_probes), "grid:8");
}

// Strata that pass every check: the counts run from 1 2 3 4 in the first to 3 4 5 6 in the third,
// so none is 0, negative or missing. The cases below spoil one thing in them.
void three_strata() {
    store::str_data_clear(strata);
    strata.strata = 3;
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 4; ++c) store::str_count(strata, s, c) = s + c + 1;
}

TEST_F(StratifiedEntry, EveryCheckShowsItsMessage) {
    // The first two cases lie just outside the limits on either side, 11 and 1. A refused entry
    // keeps its own field active, while a refusal after F2 leaves the title active.
    const std::vector<check_case> cases = {
        {"eleven strata",
         [] {},
         {key_enter, '1', '1', key_enter},
         {"ERROR", "The number of strata must be", "     between 2 and 10. Retry."},
         "strata",
         ui::entry_outcome::left},
        {"one stratum",
         [] {},
         {key_enter, '1', key_enter},
         {"ERROR", "The number of strata must be", "     between 2 and 10. Retry."},
         "strata",
         ui::entry_outcome::left},
        {"a design neither Y nor N",
         three_strata,
         {key_enter, key_enter, 'x', key_enter},
         {"ERROR", "Please enter 'Y' for a cohort study", "   and 'N' for a case-control study."},
         "design",
         ui::entry_outcome::left},
        {"a stratum of four zeros",
         [] {
             // One stratum of zeros is enough for a refusal even though the others hold counts.
             // Index 1 is named as stratum 2 in the message.
             three_strata();
             for (int c = 0; c < 4; ++c) store::str_count(strata, 1, c) = 0;
         },
         {key_f2},
         {"ERROR", "Stratum 2: its four counts are all 0.", "   The analysis cannot be performed."},
         "title",
         ui::entry_outcome::left},
        {"a negative count",
         [] {
             three_strata();
             store::str_count(strata, 2, 1) = -3;
         },
         {key_f2},
         {"ERROR", "Counts cannot be negative."},
         "title",
         ui::entry_outcome::left},
        {"a count missing",
         [] {
             // The last count of the first stratum is taken away; a missing count is reported as
             // incomplete data, not as a 0.
             three_strata();
             store::str_count(strata, 0, 3) = store::missing_integer;
         },
         {key_f2},
         {"ERROR", "The data entered so far are incomplete."},
         "title",
         ui::entry_outcome::left},
        {"complete", three_strata, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, str_probes, str_new);
}

}  // namespace
