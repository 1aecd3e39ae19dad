// The screens of several groups: the entry walk for three to five groups, the checks of the
// number of groups and of the values, the grid of 1,000 rows a group, leaving with and without
// changes; the results screen's two views at their rows, F8 between them, F1 and F4.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "biostat_screen.h"
#include "platform/clock.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/grp_data.h"
#include "store/missing_values.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;
using store::grp_value;

// Tests the entry and results screens of an analysis of three to five groups. The entry tests fill
// or clear the shared data g, queue keys, run the entry and then read the recorded screens, g
// itself and the outcome returned. Walks and check cases are tables of keys with the element that
// should be active afterwards, which the probes find on the screen. The results tests load values
// into g and compare rows of the two views. shots[k] is the screen after k keys, so an extra key
// in a list shifts the indices after it.
store::grp_data& g = biostat_test::sets.groups;

// Maps the element names used in the walks to places on the screen. The element without a title is
// found at its own field: the line with the number of groups starts at column 2 and the digit is
// its 28th character, hence column 29.
const std::vector<probe> probes = {
    {"title", 3, 0, "Analysis title"}, {"groups", 7, 29, nullptr},     {"variable", 9, 0, "Variable"},
    {"names", 7, 0, "Group names"},    {"grid", 14, 0, "Data points"},
};

ui::entry_outcome entry_new() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Groups: ANOVA");
    return biostat_test::grp_entry();
}

// Three groups A, B and C of two values each, rows 1 and 2 (and C's row 1000).
void three_groups() {
    // Each group gets two values, the least that the check of the data accepts. A, B and C start
    // with 1.5, 2.5 and 3.5. C has its second value in row 1000, so the data count as complete
    // only if the check looks down to the last row of the grid.
    store::grp_data_clear(g);
    g.groups = 3;
    name_set(g.group_names[0], "A");
    name_set(g.group_names[1], "B");
    name_set(g.group_names[2], "C");
    for (int k = 0; k < 3; ++k) grp_value(g, k, 0) = k + 1.5;
    grp_value(g, 0, 1) = 4;
    grp_value(g, 1, 1) = 5;
    grp_value(g, 2, 999) = 6;
}

TEST(GroupsEntry, WalkThroughTheElementsForFiveGroupsAndThenThree) {
    start();
    store::grp_data_clear(g);
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_down}, "groups"},
        {{'5', key_enter}, "variable"},
        {{key_enter}, "names:0"},
        {{key_down, key_down, key_down, key_down}, "names:4"},
        {{key_down}, "grid:1"},
        {{key_up}, "names:4"},  // back on "Group 5 name:"
        {{key_up, key_up, key_up, key_up, key_up}, "variable"},
        {{key_up}, "groups"},
        {{'3', key_enter}, "variable"},
        {{key_enter, key_enter, key_enter, key_enter}, "grid:1"},
        {{key_up}, "names:2"},  // three groups: back on "Group 3 name:"
    };
    walk_keys(steps);
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    walk_check(steps, probes);
    // Five keys (Down, 5, Enter, Enter, Down) bring the cursor no further than the second name,
    // yet the names box and the grid already show five groups: they follow the number, not the
    // cursor.
    const std::string& five = shots[5];  // the grid of five groups
    EXPECT_EQ(shot_bytes(five, 7, 2, 28), "Number of groups (3 to 5): 5");
    EXPECT_EQ(shot_bytes(five, 12, 43, 13), "Group 5 name:");
    EXPECT_EQ(shot_bytes(five, 10, 3, 17), "Name of variable:");
    EXPECT_EQ(shot_char(five, 14, 8), glyph::box_top_left);
    // The right edge of the frame lies at column 16 + 12 * groups: 76 for five, 52 for three.
    EXPECT_EQ(shot_char(five, 14, 76), glyph::box_top_right) << "five columns: the frame to column 76\n"
                                                             << shot_text(five);
    EXPECT_EQ(shot_bytes(five, 16, 10, 4), "   1");
    EXPECT_EQ(shot_bytes(five, 21, 10, 4), "   6");  // six data lines in view
    EXPECT_EQ(shot_char(five, 22, 8), glyph::box_bottom_left);
    // Nine keys lead to the grid of five groups, seven back to the number, and 3 with Enter makes
    // 18. The smaller boxes must wipe what the larger ones left: row 12 of the names and columns
    // 53 to 76 of the grid.
    const std::string& three = shots[18];  // after the change to three groups
    EXPECT_EQ(shot_bytes(three, 11, 41, 28), cp437("└──────────────────────────┘")) << shot_text(three);
    EXPECT_EQ(shot_bytes(three, 12, 41, 28), std::string(28, ' '));
    EXPECT_EQ(shot_char(three, 14, 52), glyph::box_top_right) << "three columns\n" << shot_text(three);
    EXPECT_EQ(shot_bytes(three, 16, 53, 24), std::string(24, ' '));
}

TEST(GroupsEntry, TypedNamesHeadTheGridAndTypedValuesGoToTheirCells) {
    start();
    store::grp_data_clear(g);
    memory_keys({key_down});
    memory_type("4\rSBP\rPlacebo\rLow\rHigh\rTop\r");
    // Enter moves across the row and then to the first group of the next one. The comma in the
    // fifth value is accepted as a decimal point, which gives -0.25.
    memory_type("1.5\r2\r3\r4\r-0,25\r");  // row 1 across, then row 2 of group 1
    // Down and Up pass through row 3 of group 2 without typing. The 7 then lands in row 2, and row
    // 3 must stay missing and not become zero.
    memory_keys({key_down, key_up});
    memory_type("7\r");
    leave_keys();
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    EXPECT_EQ(std::string(g.variable), "SBP       ");
    EXPECT_EQ(std::string(g.group_names[3]), "Top       ");
    EXPECT_EQ(grp_value(g, 0, 0), 1.5);
    EXPECT_EQ(grp_value(g, 3, 0), 4.0);
    EXPECT_EQ(grp_value(g, 0, 1), -0.25);
    EXPECT_EQ(grp_value(g, 1, 1), 7.0);
    EXPECT_TRUE(store::is_missing(grp_value(g, 2, 1)));
    EXPECT_TRUE(store::is_missing(grp_value(g, 1, 2)));
    const std::string& grid = shots[shots.size() - 2];
    EXPECT_EQ(shot_bytes(grid, 15, 15, 10), "  Placebo ") << shot_text(grid);
    EXPECT_EQ(shot_bytes(grid, 15, 51, 10), "    Top   ");
    EXPECT_EQ(shot_bytes(grid, 17, 10, 38), "   2  ___-0.25    _______7    ________");
}

TEST(GroupsEntry, ChecksOfTheGroupsAndOfTheValues) {
    const std::vector<std::string> groups_message = {"ERROR", "There must be 3 to 5 groups.",
                                                     "    Retry: enter 3, 4 or 5."};
    const std::vector<std::string> incomplete = {"ERROR", "The data entered so far are incomplete.",
                                                 "The analysis cannot be performed."};
    const std::vector<std::string> too_few = {
        "ERROR", "The data entered so far are incomplete:", "  group 2 has fewer than 2 values.",
        "   The analysis cannot be performed."};
    auto cleared = [] { store::grp_data_clear(g); };
    auto one_in_b = [] {
        three_groups();
        grp_value(g, 1, 1) = store::missing_real();
    };
    auto none_in_d = [] {
        three_groups();
        g.groups = 4;
    };
    // Down from the title, the groups, the variable and the three names, then through the grid's
    // 1,000 rows and once more on the last.
    const std::vector<int> down_to_the_end(6 + 999 + 1, key_down);
    // Each case gives the keys, the message expected, the element active after it and the outcome.
    // The cases with a message end in left, because an error keeps the entry open and it has to be
    // left separately; the last two have no message and go straight to the analysis.
    const std::vector<check_case> cases = {
        {"two groups", cleared, {key_down, '2', key_enter}, groups_message, "groups", ui::entry_outcome::left},
        {"six groups", cleared, {key_down, '6', key_enter}, groups_message, "groups", ui::entry_outcome::left},
        {"none given", cleared, {key_down, key_enter}, groups_message, "groups", ui::entry_outcome::left},
        {"F2 without groups", cleared, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"F2 with one value in group 2", one_in_b, {key_f2}, too_few, "title", ui::entry_outcome::left},
        {"F2 with an empty group 4",
         none_in_d,
         {key_f2},
         {"ERROR", "The data entered so far are incomplete:", "  group 4 has fewer than 2 values."},
         "title",
         ui::entry_outcome::left},
        {"F2 on complete data", three_groups, {key_f2}, {}, "", ui::entry_outcome::analyse},
        {"Down on the grid's last row", three_groups, down_to_the_end, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, probes, entry_new);
}

TEST(GroupsEntry, EscLeavesAtOnceUnlessAValueWasChanged) {
    start();
    three_groups();
    memory_keys({key_esc});
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    EXPECT_EQ(shot_with({"Leave without saving the changes?"}), -1);

    start();
    three_groups();
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_enter});  // to the grid
    for (int k = 0; k < 999; ++k) memory_keys({key_down});
    memory_keys({key_right, key_right, '9', key_esc});  // group 3's row 1000: 6 to 9, then Esc
    memory_keys({'n', key_esc, 'y'});                   // No: the grid again; then Yes
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    // Yes leaves the entry but does not put the old 6 back: the 9 stays in the data in memory,
    // though no Enter followed it.
    EXPECT_EQ(grp_value(g, 2, 999), 9.0);
    int asked = shot_with({"Leave without saving the changes?"});
    ASSERT_GE(asked, 1);
    EXPECT_EQ(shot_bytes(shots[static_cast<std::size_t>(asked) - 1], 21, 10, 4), "1000");
    // The shot after n shows the grid again, so the question returns two shots after the first
    // one, with the second Esc.
    EXPECT_EQ(shot_with({"Leave without saving the changes?"}, asked + 1), asked + 2) << "asked again after No";
}

// R's PlantGrowth: ctrl, trt1 and trt2, ten weights each.
void plant_growth() {
    store::grp_data_clear(g);
    std::memcpy(g.title, "Dried weight of plants", 22);
    name_set(g.variable, "weight");
    g.groups = 3;
    const char* names[] = {"ctrl", "trt1", "trt2"};
    const double weights[3][10] = {{4.17, 5.58, 5.18, 6.11, 4.50, 4.61, 5.17, 4.53, 5.33, 5.14},
                                   {4.81, 4.17, 4.41, 3.59, 5.87, 3.83, 6.03, 4.89, 4.32, 4.69},
                                   {6.31, 5.12, 5.54, 5.50, 5.37, 5.29, 4.92, 6.15, 5.80, 5.26}};
    for (int k = 0; k < 3; ++k) {
        name_set(g.group_names[k], names[k]);
        for (int r = 0; r < 10; ++r) grp_value(g, k, r) = weights[k][r];
    }
}

class GroupsResults : public ::testing::Test {
protected:
    void SetUp() override {
        clock_set(571327509);  // Mon Feb  8 14:05:09 1988 UTC
        start();
    }
    void TearDown() override { clock_real(); }
    file_test::scratch_dir dir;
};

TEST_F(GroupsResults, BothViewsAtTheirRowsAndF8BetweenThem) {
    plant_growth();
    memory_keys({key_f8, key_f8, key_esc});
    EXPECT_EQ(biostat_test::grp_results(0), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 3u);
    const std::string& means = shots[0];
    EXPECT_EQ(shot_bytes(means, 0, 0, 44), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print");
    EXPECT_NE(shot_row(means, 1).find(cp437("─Groups: ANOVA─")), std::string::npos) << shot_text(means);
    EXPECT_EQ(shot_bytes(means, 2, 0, 22), "Dried weight of plants");
    EXPECT_EQ(shot_bytes(means, 3, 0, 38), " Variable: weight; 3 groups, 30 values");
    EXPECT_EQ(shot_bytes(means, 5, 0, 49), " ctrl              10         5.032        0.5831");
    EXPECT_EQ(shot_bytes(means, 9, 41, 8), "Estimate");
    // The limits come from the standard deviation of ctrl alone: 5.032 plus or minus 2.262 *
    // 0.5831 / sqrt(10), or 0.417, with t on 9 degrees of freedom.
    EXPECT_EQ(shot_bytes(means, 10, 0, 76),
              " Mean, ctrl (t)                             5.032       4.615 to      5.449 ");
    EXPECT_EQ(shot_bytes(means, 14, 0, 61), " Welch ANOVA F = 5.181 on 2 and 17.13 df           P = 0.0174");
    EXPECT_EQ(shot_bytes(means, 16, 0, 61), " Bartlett chi-square = 2.879 on 2 df               P = 0.2371");
    EXPECT_EQ(shot_row(means, 24), "<F8>=Tukey's honestly significant differences" + std::string(35, ' '));
    const std::string& tukey = shots[1];
    EXPECT_EQ(shot_bytes(tukey, 0, 0, 57), "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Groups");
    EXPECT_EQ(shot_bytes(tukey, 2, 0, 22), "Dried weight of plants");
    // The difference is 4.661 - 5.032 = -0.371, the later group minus the earlier. A pair takes
    // two rows, this one and its P value, so the three pairs fill rows 4 to 9.
    EXPECT_EQ(shot_bytes(tukey, 4, 0, 75),
              " Difference, trt1 - ctrl (Tukey)          -0.3710      -1.062 to     0.3202");
    EXPECT_EQ(shot_bytes(tukey, 9, 0, 61), " Tukey, trt2 vs trt1                               P = 0.0120");
    EXPECT_EQ(shot_row(tukey, 24), std::string(80, ' '));
    EXPECT_EQ(shots[2], shots[0]) << "F8 again: the groups";
}

TEST_F(GroupsResults, FiveGroupsOfAThousandValuesFillTheTukeyViewToRow23) {
    store::grp_data_clear(g);
    g.groups = 5;
    for (int k = 0; k < 5; ++k) {
        name_set(g.group_names[k], ("Group " + std::to_string(k + 1) + "abc").c_str());
        // The values follow a fixed formula, so each run gets the same ones. The remainder lies in
        // 0 to 20010, which gives 0 to 2.001, and k / 8.0 moves the groups 0.125 apart. The
        // largest sum before the remainder is about 8.3 million, well inside a 32-bit int.
        for (int r = 0; r < 1000; ++r) grp_value(g, k, r) = (r * 7919 + k * 104729) % 20011 / 1e4 + k / 8.0;
    }
    memory_keys({key_f8, key_esc});
    biostat_test::grp_results(0);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shot_bytes(shots[0], 20, 0, 20), " Bartlett chi-square");
    // Five groups make 10 pairs and 20 lines, rows 4 to 23. The names are ten characters long: the
    // difference line cuts Group 5abc to seven, while the line with P keeps all ten.
    EXPECT_EQ(shot_bytes(shots[1], 22, 0, 30), " Difference, Group 5 - Group 4") << shot_text(shots[1]);
    EXPECT_EQ(shot_bytes(shots[1], 23, 0, 26), " Tukey, Group 5abc vs Grou");
    EXPECT_EQ(shot_row(shots[1], 24), std::string(80, ' '));
}

TEST_F(GroupsResults, F1ShowsItsHelpOnBothViewsAndF4PrintsTheViewShown) {
    std::ofstream("grp.hlp", std::ios::binary) << "Help on several groups\r\n";
    plant_growth();
    memory_keys({key_f1, key_enter, key_f8, key_f1, key_enter, key_f4, 'n', key_esc});
    EXPECT_EQ(biostat_test::grp_results(0), ui::results_outcome::menu);
    ASSERT_GE(shots.size(), 5u);
    EXPECT_EQ(shot_bytes(shots[1], 2, 0, 22), "Help on several groups") << shot_text(shots[1]);
    EXPECT_EQ(shot_bytes(shots[4], 2, 0, 22), "Help on several groups") << shot_text(shots[4]);
    std::string out = file_test::file_bytes("PRINT.OUT");
    // rfind with position 0 can match at the start of the file only, so the heading must be the
    // first thing printed.
    EXPECT_EQ(out.rfind("\r\n\r\nGroups: Tukey's honestly significant differences\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Mon Feb  8 14:05:09 1988\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n Tukey, trt2 vs trt1                               P = 0.0120\r\n"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("One-way ANOVA"), std::string::npos) << "only the view shown";
}

}  // namespace
