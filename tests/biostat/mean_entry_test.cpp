// The mean analysis entry screen: the walk for one and two groups, the groups and paired-answer
// checks, the two completeness messages, and the display form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/grid.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Plays keys into the entry screen for one or two groups of values and reads the screens and the
// shared data m afterwards. The number of groups decides the path: with one group the walk passes
// through the hypothetical mean and one name, with two it skips the mean and ends the names with
// the question whether the data are paired. A test prepares m, queues keys and runs the entry,
// directly or through entry_new, which draws the key bar first. mean_probes tells the helpers
// where to find the active element.
const std::vector<probe> mean_probes = {
    {"title", 3, 0, "Analysis title"}, {"groups", 7, 27, nullptr},     {"hypothesis", 8, 21, nullptr},
    {"names", 7, 0, "Group names"},    {"grid", 12, 0, "Data points"},
};

store::mean_data& m = biostat_test::sets.mean;

// Rows count from 0 here and from 1 on the screen; group 1 starts points_per_column cells after
// group 0.
void value_set(int group, int row, double value) { m.values[store::points_per_column * group + row] = value; }

// Two groups named A and B with values in rows 1 to 3 of both, the answer given.
void two_groups(const char* answer, int paired) {
    // A holds 1, 2 and 3, B holds 2.5, 3.5 and 4.5. The answer text and the paired flag are
    // separate arguments, so a test can start with the two in disagreement.
    store::mean_data_clear(m);
    m.groups = 2;
    name_set(m.group_names[0], "A");
    name_set(m.group_names[1], "B");
    name_set(m.paired_answer, answer);
    m.paired = paired;
    for (int row = 0; row < 3; ++row) {
        value_set(0, row, row + 1.0);
        value_set(1, row, row + 2.5);
    }
}

ui::entry_outcome entry_new() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Mean Analysis");
    return biostat_test::mean_entry();
}

TEST(MeanEntry, WalkForOneGroupAndForTwo) {
    start();
    store::mean_data_clear(m);
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_down}, "groups"},
        {{'1', key_enter}, "hypothesis"},
        {{key_enter}, "names"},
        {{key_up}, "hypothesis"},  // one group: Up from the names goes to the mean
        {{key_enter, key_enter}, "grid:1"},
        {{key_up}, "names"},  // one group: back on "Group 1 name:"
        {{key_up, key_up}, "groups"},
        {{'2', key_enter}, "names:0"},  // two groups: the mean's line is passed
        {{key_down, key_down}, "names:2"},
        {{key_down}, "grid:1"},
        {{key_up}, "names:2"},  // two groups: back on "Paired data (Y or N)?"
        {{key_up, key_up, key_up}, "groups"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    walk_check(steps, mean_probes);
    // Twelve keys have been read here, the last one the Enter after 2. The line of the mean must
    // be wiped, and the answer starts as No.
    const std::string& two = shots[12];  // the names after the change to two groups
    EXPECT_EQ(shot_bytes(two, 8, 1, 35), std::string(35, ' ')) << shot_text(two);
    EXPECT_EQ(shot_bytes(two, 10, 43, 32), "Paired data (Y or N)? No        ");
}

TEST(MeanEntry, ChecksOfGroupsPairedAnswerAndCompleteness) {
    const std::vector<std::string> groups_message = {"ERROR", "There must be one or two groups.",
                                                     "      Retry: enter 1 or 2."};
    const std::vector<std::string> answer_message = {"ERROR", "Please enter 'Yes' if the data",
                                                     "are paired, and 'No' otherwise."};
    const std::vector<std::string> incomplete = {"ERROR", "The data entered so far are incomplete.",
                                                 "   The analysis cannot be performed."};
    const std::vector<std::string> pairs = {
        "ERROR", "The data entered so far are incomplete:", " some pairs have only one observation.",
        "  A paired t-test cannot be computed."};
    auto fresh = [] { store::mean_data_clear(m); };
    auto maybe = [] { two_groups("maybe", 0); };
    auto blank = [] { two_groups("", 0); };
    auto paired_gap = [] {
        two_groups("Yes", 1);
        value_set(1, 1, store::missing_real());
    };
    auto group2_empty = [] {
        two_groups("No", 0);
        for (int row = 0; row < 3; ++row) value_set(1, row, store::missing_real());
    };
    auto one_group_spread = [] {
        two_groups("No", 0);
        m.groups = 1;
        value_set(0, 2, store::missing_real());
        value_set(0, 4, 9.0);
    };
    auto no_hypothesis = [] {
        two_groups("No", 0);
        m.groups = 1;
        // The mean has to be set missing by hand: cleared data do not have it missing, as
        // one_group_spread reaches the analysis without giving one.
        m.hypothetical_mean = store::missing_real();
    };
    // Enter goes from the title to the number, the first name, the second name and the answer; the
    // fifth Enter leaves the answer and sets off its check.
    const std::vector<int> to_answer = {key_enter, key_enter, key_enter, key_enter, key_enter};
    // In the blank-answer case Up leaves the names from the first one, and the cursor is sent to
    // the answer at names:2, so the answer is checked on the way up as well. An error keeps the
    // entry open at the element named.
    const std::vector<check_case> cases = {
        {"three groups", fresh, {key_enter, '3', key_enter}, groups_message, "groups", ui::entry_outcome::left},
        {"no groups", fresh, {key_enter, key_up}, groups_message, "groups", ui::entry_outcome::left},
        {"answer maybe", maybe, to_answer, answer_message, "names:2", ui::entry_outcome::left},
        {"blank answer, left with Up",
         blank,
         {key_enter, key_enter, key_up},
         answer_message,
         "names:2",
         ui::entry_outcome::left},
        {"a pair with one value", paired_gap, {key_f2}, pairs, "title", ui::entry_outcome::left},
        {"group 2 empty", group2_empty, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"F2 on a new data set", fresh, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"one group in rows 1, 2 and 5", one_group_spread, {key_f2}, {}, "", ui::entry_outcome::analyse},
        {"one group, hypothetical mean left empty",
         no_hypothesis,
         {key_f2},
         incomplete,
         "title",
         ui::entry_outcome::left},
    };
    check_cases(cases, mean_probes, entry_new);
}

TEST(MeanEntry, TheAnswerSetsThePairedFlagAndTheCheckCountsTheValues) {
    struct answer_case {
        const char* answer;
        int paired;
    };
    for (const answer_case& c :
         {answer_case{"yes", 1}, answer_case{"Y", 1}, answer_case{"no", 0}, answer_case{"N", 0}}) {
        SCOPED_TRACE(c.answer);
        start();
        // The flag starts opposite to the value expected, so the case passes only if the entry has
        // set it from the answer.
        two_groups(c.answer, 1 - c.paired);
        memory_keys({key_enter, key_enter, key_enter, key_enter, key_f2});  // F2 from the answer
        EXPECT_EQ(biostat_test::mean_entry(), ui::entry_outcome::analyse);
        EXPECT_EQ(m.paired, c.paired);
        EXPECT_EQ(m.count1, 3);
        EXPECT_EQ(m.count2, 3);
    }
    start();
    two_groups("No", 0);
    // The second column still holds the three values of B, but with one group count2 must be 0.
    // count1 is 3, from rows 1, 2 and 5: the gap does not end the count.
    m.groups = 1;
    value_set(0, 2, store::missing_real());
    value_set(0, 4, 9.0);
    memory_keys({key_f2});
    EXPECT_EQ(biostat_test::mean_entry(), ui::entry_outcome::analyse);
    EXPECT_EQ(m.count1, 3);
    EXPECT_EQ(m.count2, 0);
}

TEST(MeanEntry, ANewNumberOfGroupsRedrawsNamesAndGridAndShowDrawsEveryElement) {
    start();
    two_groups("No", 0);
    m.hypothetical_mean = 2.5;
    biostat_test::mean_entry_show();
    // No key is queued for this drawing, so the text is copied straight from video memory. The
    // length is passed because a zero byte would otherwise end the string early.
    std::string s(reinterpret_cast<const char*>(video_memory()), video_bytes);
    EXPECT_EQ(shot_bytes(s, 1, 33, 13), "Mean Analysis");
    EXPECT_EQ(shot_char(s, 7, 27), '2');
    EXPECT_EQ(shot_bytes(s, 8, 1, 35), std::string(35, ' '));  // no mean with two groups
    EXPECT_EQ(shot_bytes(s, 8, 43, 24), "Group 1 name:" + std::string(9, ' ') + "A ");
    EXPECT_EQ(shot_bytes(s, 9, 43, 24), "Group 2 name:" + std::string(9, ' ') + "B ");
    EXPECT_EQ(shot_bytes(s, 10, 43, 24), "Paired data (Y or N)? No");
    EXPECT_EQ(shot_bytes(s, 13, 20, 1), "A");
    EXPECT_EQ(shot_bytes(s, 13, 32, 1), "B");
    EXPECT_EQ(shot_bytes(s, 14, 10, 3), "  1");
    EXPECT_EQ(shot_bytes(s, 14, 16, 20), "_______1    _____2.5");
    EXPECT_EQ(shot_bytes(s, 16, 16, 20), "_______3    _____4.5");

    // The mean of 2.5, hidden while there are two groups, must reappear unchanged with one.
    memory_keys({key_enter, '1', key_enter});  // two groups -> one
    leave_keys();
    EXPECT_EQ(biostat_test::mean_entry(), ui::entry_outcome::left);
    ASSERT_GE(shots.size(), 4u);
    const std::string& one = shots[3];
    EXPECT_EQ(active(one, mean_probes), "hypothesis") << shot_text(one);
    EXPECT_EQ(shot_bytes(one, 8, 2, 24), "Hypothetical mean: __2.5");
    EXPECT_EQ(shot_char(one, 9, 41), glyph::box_bottom_left);  // the names box has one line now
    EXPECT_EQ(shot_bytes(one, 13, 20, 1), "A");
    EXPECT_EQ(shot_bytes(one, 14, 16, 8), "_______1");
    // The frame now closes at column 28, where the second field began with two groups, and the
    // cells to the right must be blank.
    EXPECT_EQ(shot_char(one, 14, 28), glyph::box_vertical);  // the grid ends after one column
    EXPECT_EQ(shot_bytes(one, 14, 29, 7), std::string(7, ' '));
}

}  // namespace
