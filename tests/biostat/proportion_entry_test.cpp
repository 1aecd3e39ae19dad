// The proportion analysis entry screen: the walk with and without the hypothetical proportion,
// the group and proportion checks, completeness, and the display form.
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

// Drives the entry screen with queued keys and compares the recorded screens and the data set
// behind them. These positions tell the tests which field is active: an entry with a text stands
// for a box found by its heading, one with nullptr gives the first cell of a single field. The
// number after a box name counts its rows from 0, starting below the heading line, so "names:1" is
// screen row 12.
const std::vector<probe> proportion_probes = {
    {"title", 3, 0, "Analysis title"}, {"groups", 7, 27, nullptr},           {"hypothesis", 8, 27, nullptr},
    {"names", 10, 0, "Names"},         {"group names", 7, 0, "Group names"}, {"grid", 15, 0, "Table"},
};

// One data set shared by all the tests here and edited by the screen itself, so each test clears
// or fills it before the entry starts.
store::proportion_data& p = biostat_test::sets.proportion;

// Groups with names G1.. and counts: group g has 3 g + 1 with and 3 g + 2 without the event.
void groups_filled(int groups) {
    store::proportion_data_clear(p);
    p.groups = groups;
    name_set(p.event_name, "Cured");
    name_set(p.group_variable, "Drug");
    for (int g = 0; g < 5; ++g) {
        name_set(p.group_names[g], ("G" + std::to_string(g + 1)).c_str());
        p.counts[10 * g] = 3 * g + 1;
        p.counts[10 * g + 1] = 3 * g + 2;
    }
}

ui::entry_outcome entry_new() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Proportion Analysis");
    return biostat_test::proportion_entry();
}

TEST(ProportionEntry, TheHypotheticalProportionIsPartOfTheWalkWithOneGroupOnly) {
    start();
    store::proportion_data_clear(p);
    // The order matters: the proportion is typed while there is one group, and only then is the
    // number changed to three, so that the same Up from the names can be seen to land on two
    // different fields. The first grid row reached is "grid:1", screen row 17, because row 16
    // holds the group headings.
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "groups"},
        {{'1', key_enter}, "hypothesis"},
        {{'.', '4', key_enter}, "names:0"},
        {{key_up}, "hypothesis"},  // one group: Up from the names goes to the proportion
        {{key_up}, "groups"},
        {{'3', key_enter}, "names:0"},  // three groups: the proportion's line is passed
        {{key_up}, "groups"},
        {{key_down, key_down}, "names:1"},
        {{key_down}, "group names:0"},
        {{key_up}, "names:1"},
        {{key_down, key_down, key_down, key_down}, "grid:1"},
        {{key_up}, "group names:2"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    walk_check(steps, proportion_probes);
    // After the change to three groups the proportion's line is blank, and the value stays.
    const std::string& three = shots[10];
    EXPECT_EQ(shot_bytes(three, 8, 1, 35), std::string(35, ' ')) << shot_text(three);
    EXPECT_EQ(p.hypothetical_proportion, 0.4);
    EXPECT_EQ(p.groups, 3);
}

TEST(ProportionEntry, ChecksOfGroupsProportionAndCompleteness) {
    const std::vector<std::string> groups_message = {"ERROR", "The number of groups must be",
                                                     "   between 1 and 5. Retry."};
    const std::vector<std::string> range_message = {"ERROR", "The hypothetical proportion must be",
                                                    "   between 0.0 and 1.0. Retry."};
    const std::vector<std::string> incomplete = {"ERROR", "The data entered so far are incomplete.",
                                                 "   The analysis cannot be performed."};
    auto fresh = [] { store::proportion_data_clear(p); };
    auto one = [] { groups_filled(1); };
    // Index 11 is 10 * 1 + 1, the Without count of the second group, which is within the two
    // groups in use.
    auto two_without_missing = [] {
        groups_filled(2);
        p.counts[11] = store::missing_integer;
    };
    auto two_negative = [] {
        groups_filled(2);
        p.counts[10] = -1;
    };
    // The number of groups and the proportion are checked on leaving their fields, by Down as well
    // as Enter, and the cursor stays on the refused field. Both bounds of the proportion, 0 and 1,
    // are accepted. Counts are checked on F2, and after the message the cursor is where F2 was
    // pressed, not on the count at fault: hence "groups" for the negative count, where Enter came
    // first. An empty message list means that no error is expected.
    const std::vector<check_case> cases = {
        {"six groups", fresh, {key_enter, '6', key_enter}, groups_message, "groups", ui::entry_outcome::left},
        {"no groups", fresh, {key_enter, key_enter}, groups_message, "groups", ui::entry_outcome::left},
        {"1.01",
         one,
         {key_enter, key_enter, '1', '.', '0', '1', key_enter},
         range_message,
         "hypothesis",
         ui::entry_outcome::left},
        {"-0.1",
         one,
         {key_enter, key_enter, '-', '.', '1', key_down},
         range_message,
         "hypothesis",
         ui::entry_outcome::left},
        {"0 is taken", one, {key_enter, key_enter, '0', key_enter}, {}, "names:0", ui::entry_outcome::left},
        {"1.0 is taken", one, {key_enter, key_enter, '1', '.', '0', key_enter}, {}, "names:0", ui::entry_outcome::left},
        {"F2 on a new data set", fresh, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"a Without count missing", two_without_missing, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"a negative count",
         two_negative,
         {key_enter, key_f2},
         {"ERROR", "Counts cannot be negative.", "   The analysis cannot be performed."},
         "groups",
         ui::entry_outcome::left},
        {"complete from the title", one, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, proportion_probes, entry_new);
}

TEST(ProportionEntry, ANewNumberOfGroupsRedrawsNamesAndGridAtOnce) {
    start();
    groups_filled(2);
    biostat_test::proportion_entry_show();
    memory_keys({key_enter, '4', key_enter});  // 2 -> 4 groups, then the names box
    leave_keys();
    EXPECT_EQ(biostat_test::proportion_entry(), ui::entry_outcome::left);
    ASSERT_GE(shots.size(), 4u);
    // Three keys were typed before leaving, so shot 3 is the screen just after the Enter that
    // accepted the 4.
    const std::string& four = shots[3];
    EXPECT_EQ(active(four, proportion_probes), "names:0");
    EXPECT_EQ(shot_bytes(four, 11, 43, 11), "Group 4: G4") << shot_text(four);
    EXPECT_EQ(shot_bytes(four, 16, 15, 46), "    G1          G2          G3          G4    ");
    // Columns are 12 apart and a count takes 5 cells, so the fourth starts at 18 + 3 * 12 = 54 and
    // the compared stretch ends with it, 41 cells in all.
    EXPECT_EQ(shot_bytes(four, 17, 18, 41), "____1       ____4       ____7       ___10");
}

TEST(ProportionEntry, ShowDrawsTheProportionOnlyWithOneGroup) {
    start();
    groups_filled(1);
    p.hypothetical_proportion = 0.25;
    biostat_test::proportion_entry_show();
    // No keys are read here, so the picture comes straight from video memory; the length is given
    // because the bytes are screen cells, not a zero-terminated text.
    std::string s(reinterpret_cast<const char*>(video_memory()), video_bytes);
    EXPECT_EQ(shot_bytes(s, 1, 30, 19), "Proportion Analysis");
    EXPECT_EQ(shot_bytes(s, 7, 2, 18), "Number of groups: ");
    EXPECT_EQ(shot_char(s, 7, 27), '1');
    EXPECT_EQ(shot_bytes(s, 8, 2, 30), "Hypothetical proportion: _0.25");
    EXPECT_EQ(shot_bytes(s, 11, 4, 25), "Name of event: Cured     ");
    EXPECT_EQ(shot_bytes(s, 12, 4, 25), "Name of group: Drug      ");
    EXPECT_EQ(shot_bytes(s, 8, 43, 11), "Group 1: G1");
    EXPECT_EQ(shot_bytes(s, 17, 4, 10), "With event");
    EXPECT_EQ(shot_bytes(s, 18, 4, 10), "Without   ");
    EXPECT_EQ(shot_bytes(s, 17, 18, 5), "____1");
    EXPECT_EQ(shot_bytes(s, 18, 18, 5), "____2");

    start();
    groups_filled(3);
    p.hypothetical_proportion = 0.25;
    biostat_test::proportion_entry_show();
    std::string three(reinterpret_cast<const char*>(video_memory()), video_bytes);
    // The proportion is set to 0.25 in the data, yet with three groups its line must stay blank.
    EXPECT_EQ(shot_bytes(three, 8, 1, 35), std::string(35, ' '));
    EXPECT_EQ(shot_bytes(three, 10, 43, 11), "Group 3: G3");
}

}  // namespace
