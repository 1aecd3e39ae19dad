// The entry screen: the order of its groups, the checks made on leaving each, and finishing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decision/decision_entry.h"
#include "decision_fixture.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "ui/field.h"
#include "ui/key_bar.h"

namespace decision {
namespace {

using decision_test::set;

using decision_test::keys;
using decision_test::typed;
using decision_test::operator+;
using platform::key_down;
using platform::key_enter;
using platform::key_esc;
using platform::key_f2;
using platform::key_up;
using screen_test::shot_attr;
using screen_test::shot_attrs;
using screen_test::shot_bytes;
using screen_test::shots_showing;

// From the title group of a new data set to the start of each later group.
const keys to_pretest = {key_down, key_down, key_down, key_down};
// Four Downs pass the title and the three names, so the cursor stands in the empty pre-test field
// here. 0.3 passes the check made on leaving that field, and Enter then moves on to the first cell
// of the test grid.
const keys to_test = to_pretest + typed("0.3") + keys{key_enter};
// Each grid cell takes one Enter; the one after the specificity leaves the test grid for the
// utilities. Since these scripts are built on each other, a field added before the utilities means
// changing every later one too.
const keys to_utilities = to_test + typed("0.9") + keys{key_enter} + typed("0.8") + keys{key_enter};

// Position of a group in the entry, as in_group and the final_group column of the table use it.
constexpr int group_pretest = 2, group_test = 3, group_utilities = 4;

// Which group the last wait for a key was in: the pretest field's cursor, or a grid's title in
// reverse video on row 15.
bool in_group(const std::string& shot, int group) {
    // The field covers columns 36 to 42, so this looks at its first cell.
    if (group == group_pretest) return shot_attr(shot, 13, 36) == 0x70;
    // Text and attribute are both compared: the text shows that the grid is drawn where expected,
    // the reverse video that it is the group being edited.
    if (group == group_test) return shot_bytes(shot, 15, 14, 4) == "Test" && shot_attrs(shot, 15, 14, 4, 0x70);
    // Any number other than the two above ends here, so a new group needs its own line before this
    // one.
    return shot_bytes(shot, 15, 50, 9) == "Utilities" && shot_attrs(shot, 15, 50, 9, 0x70);
}

// Leaves the entry: Esc, and Yes to the question that changed data bring (unread otherwise).
const keys leave = {key_esc, 'y'};

// The picture taken as the leaving Esc was read: the one before the question, if it was asked.
const std::string& picture_at_esc() {
    // Needs at least one picture, and the reference returned points into this list, so use it
    // before the list changes.
    const auto& shots = screen_test::shots;
    // The size is compared first because the index below is unsigned: with a single picture,
    // size() - 2 would wrap round.
    bool asked = shots.size() > 1 && screen_test::shot_has(shots.back(), "Leave without saving the changes?");
    return asked ? shots[shots.size() - 2] : shots.back();
}

// One row of the table: keys typed from the title group of a cleared data set, and what must be
// true once the walk has ended.
struct check_case {
    // Also becomes the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* what;
    keys script;
    const char* message;  // first line of the box, or nullptr for none
    // Number of pictures that show the message, and equally the number that show "ERROR".
    int boxes;
    // Compared when the result is left; a case that ends in analyse has no leaving Esc to look at.
    int final_group;
    ui::entry_outcome result;
    // Addresses inside the shared data set, read after the walk. The first nullptr ends the list,
    // and a row that names one address gets nullptr for the second from aggregate initialisation.
    double* watched[2];
    double expected[2];
};

// Runs each row of the table from the same start: a fresh console, an empty data set and the key
// bar drawn.
class EntryChecks : public testing::TestWithParam<check_case> {
protected:
    void SetUp() override {
        screen_test::start();
        // The data set is a global shared by all tests of the program, so values from the test
        // before would otherwise still be in the fields the scripts type into.
        store::decision_data_clear(set);
        ui::key_bar(entry_hints, screen_title);
    }
};

TEST_P(EntryChecks, BoxesValuesAndWhereTheEntryStays) {
    const check_case& c = GetParam();
    // Successive calls add to the same queue, so the whole script can be laid down before the walk
    // starts reading.
    for (int key : c.script + leave) platform::memory_keys({key});
    ui::entry_outcome result = ui::entry_walk(decision_entry, &set);
    // Prints the final screen with any failure below.
    SCOPED_TRACE(platform::screen_dump());
    EXPECT_EQ(result, c.result);
    if (c.message != nullptr) {
        EXPECT_EQ(shots_showing(c.message), c.boxes);
    }
    // For a row without a message this is the proof that no box came up at all; for the others,
    // that no further box with another text did.
    EXPECT_EQ(shots_showing("ERROR"), c.boxes);
    if (c.result == ui::entry_outcome::left) {
        EXPECT_TRUE(in_group(picture_at_esc(), c.final_group));
    }
    for (int k = 0; k < 2 && c.watched[k] != nullptr; ++k) EXPECT_EQ(*c.watched[k], c.expected[k]) << k;
}

// One key closes one box, so a script needs as many of these as it expects boxes.
const keys box_key = {' '};

// The rows sit on both sides of each limit. A pre-test value of 0.0001 is very small and becomes
// 0, while 0.00011 is kept and a typed 0 passes without a box. Values out of range are refused
// differently: 1.01 and 1.2 stay in the record as typed, and the entry stays in the group.
// Utilities have no range, so -5 and 250 are accepted, and -0.05 does not count as very small
// although it is below 0.0001.
INSTANTIATE_TEST_SUITE_P(
    DecisionEntry, EntryChecks,
    testing::Values(
        check_case{"pretest_very_small",
                   to_pretest + typed("0.0001") + keys{key_enter} + box_key,
                   "The probability being very",
                   1,
                   group_pretest,
                   ui::entry_outcome::left,
                   {&set.record.pretest},
                   {0}},
        check_case{"pretest_just_kept",
                   to_pretest + typed("0.00011") + keys{key_enter},
                   nullptr,
                   0,
                   group_test,
                   ui::entry_outcome::left,
                   {&set.record.pretest},
                   {0.00011}},
        check_case{"pretest_zero",
                   to_pretest + typed("0") + keys{key_enter},
                   nullptr,
                   0,
                   group_test,
                   ui::entry_outcome::left,
                   {&set.record.pretest},
                   {0}},
        check_case{"pretest_one",
                   to_pretest + typed("1") + keys{key_enter},
                   nullptr,
                   0,
                   group_test,
                   ui::entry_outcome::left,
                   {&set.record.pretest},
                   {1}},
        check_case{"pretest_above_one",
                   to_pretest + typed("1.01") + keys{key_down} + box_key,
                   "A probability is a number",
                   1,
                   group_pretest,
                   ui::entry_outcome::left,
                   {&set.record.pretest},
                   {1.01}},
        check_case{"pretest_empty_up",
                   to_pretest + keys{key_up} + box_key,
                   "A probability is a number",
                   1,
                   group_pretest,
                   ui::entry_outcome::left,
                   {nullptr},
                   {0}},
        check_case{"specificity_above_one",
                   to_test + typed("0.5") + keys{key_enter} + typed("1.2") + keys{key_enter} + box_key,
                   "Sensitivity and specificity must be",
                   1,
                   group_test,
                   ui::entry_outcome::left,
                   {&set.record.test_values[0], &set.record.test_values[1]},
                   {0.5, 1.2}},
        check_case{
            "test_values_very_small",
            to_test + typed("0.00002") + keys{key_enter} + typed("0.00003") + keys{key_enter} + box_key + box_key,
            "One of the numbers entered",
            2,
            group_test,
            ui::entry_outcome::left,
            {&set.record.test_values[0], &set.record.test_values[1]},
            {0, 0}},
        check_case{"utility_very_small",
                   to_utilities + typed("0.00005") + keys{key_enter} + typed("0.5") + keys{key_enter} + typed("0.9") +
                       keys{key_enter} + typed("0.01") + keys{key_enter} + typed("0.05") + keys{key_enter} + box_key,
                   "One of the numbers entered",
                   1,
                   group_utilities,
                   ui::entry_outcome::left,
                   {&set.record.utilities[0], &set.record.utilities[4]},
                   {0, 0.05}},
        check_case{"utilities_without_range",
                   to_utilities + typed("-5") + keys{key_enter} + typed("250") + keys{key_enter} + typed("0.9") +
                       keys{key_enter} + typed("0.01") + keys{key_enter} + typed("-0.05") + keys{key_enter},
                   nullptr,
                   0,
                   group_utilities,
                   ui::entry_outcome::analyse,
                   {&set.record.utilities[0], &set.record.utilities[1]},
                   {-5, 250}}),
    [](const testing::TestParamInfo<check_case>& case_info) { return std::string(case_info.param.what); });

// The same start as EntryChecks, for tests that look at the drawing or need a script of another
// shape. A test that wants filled fields loads the worked example after this SetUp has cleared
// them.
class DecisionEntry : public testing::Test {
protected:
    void SetUp() override {
        screen_test::start();
        store::decision_data_clear(set);
        ui::key_bar(entry_hints, screen_title);
    }
};

// The very small value is set to 0 and shown so before the field is edited again.
TEST_F(DecisionEntry, VerySmallValueRedrawnAsZero) {
    // Enter brings up the box, the space closes it, and the Esc is then read with the field in
    // hand again.
    for (int key : to_pretest + typed("0.0001") + keys{key_enter, ' '} + leave) platform::memory_keys({key});
    ui::entry_walk(decision_entry, &set);
    // Numbers are shown right-aligned in seven cells filled up with underscores, so 0 reads as six
    // underscores and a 0.
    EXPECT_EQ(shot_bytes(picture_at_esc(), 13, 36, 7), "______0");
}

// Each very small value is set to 0 and its grid redrawn before the next one's box: the second
// box shows the first value already at 0 and the second still as typed.
TEST_F(DecisionEntry, GridRedrawnAfterEachVerySmallValue) {
    // Trace of the first case: box one shows row 17 as typed, box two shows row 17 at 0 and row 18
    // as typed, and the leaving Esc finds row 18 at 0 too.
    struct {
        keys script;
        int row, col;  // the first of the two cells, the second one row below
    } cases[] = {
        {to_test + typed("0.00002") + keys{key_enter} + typed("0.00003") + keys{key_enter}, 17, 19},
        {to_utilities + typed("0.00005") + keys{key_enter} + typed("0.00006") + keys{key_enter} + typed("0.9") +
             keys{key_enter} + typed("0.01") + keys{key_enter} + typed("0.05") + keys{key_enter},
         17, 67},
    };
    for (const auto& c : cases) {
        // SetUp ran once for the whole test; without a new start the second case would count the
        // first one's boxes and begin with its values.
        screen_test::start();
        store::decision_data_clear(set);
        ui::key_bar(entry_hints, screen_title);
        // One space for each of the two boxes, then the leaving keys.
        for (int key : c.script + keys{' ', ' '} + leave) platform::memory_keys({key});
        EXPECT_EQ(ui::entry_walk(decision_entry, &set), ui::entry_outcome::left);
        std::vector<std::string> boxes;
        for (const std::string& shot : screen_test::shots) {
            if (screen_test::shot_has(shot, "is very small, and set to 0.")) boxes.push_back(shot);
        }
        // Must stop the test on failure, since both boxes are indexed below.
        ASSERT_EQ(boxes.size(), 2u) << c.col;
        EXPECT_NE(shot_bytes(boxes[0], c.row, c.col, 7), "______0") << c.col;
        EXPECT_EQ(shot_bytes(boxes[1], c.row, c.col, 7), "______0") << c.col;
        EXPECT_NE(shot_bytes(boxes[1], c.row + 1, c.col, 7), "______0") << c.col;
        EXPECT_EQ(shot_bytes(picture_at_esc(), c.row + 1, c.col, 7), "______0") << c.col;
    }
}

// F2 on an empty data set brings the box, the space closes it, and the entry remains in the title
// group. The script holds no Esc: the test counts on the walk ending as left once the queued keys
// run out.
TEST_F(DecisionEntry, FinishingFromTheTitleGroupOfANewDataSet) {
    platform::memory_keys({key_f2, ' '});
    EXPECT_EQ(ui::entry_walk(decision_entry, &set), ui::entry_outcome::left);
    EXPECT_EQ(shots_showing("The data entered so far are incomplete."), 1);
    EXPECT_EQ(shots_showing("   The analysis cannot be performed."), 1);
    const std::string& last = screen_test::shots.back();
    // The label in reverse video marks the title as the group in hand when the last key was
    // awaited.
    EXPECT_EQ(shot_bytes(last, 3, 33, 14), "Analysis title");
    EXPECT_TRUE(shot_attrs(last, 3, 33, 14, 0x70));
}

// Moving on and back redraws the labels of both groups, so the title must be in reverse video and
// the names must not.
TEST_F(DecisionEntry, UpGoesBackAGroupAndStaysInTheTitle) {
    // Names, Up to the title, Up again (stays), then the title's own Esc.
    platform::memory_keys({key_down, key_up, key_up});
    EXPECT_EQ(ui::entry_walk(decision_entry, &set), ui::entry_outcome::left);
    const std::string& last = screen_test::shots.back();
    EXPECT_TRUE(shot_attrs(last, 3, 33, 14, 0x70));
    EXPECT_FALSE(shot_attrs(last, 7, 27, 5, 0x70));  // "Names" drawn in normal video again
    EXPECT_EQ(shot_bytes(last, 7, 27, 5), "Names");
}

// The first Enter takes the 1 and the other four pass the empty cells, so gaps are allowed inside
// the grid. The last of them leaves the final group, which is where missing numbers are noticed;
// the space closes that box.
TEST_F(DecisionEntry, IncompleteAfterTheLastGroupStaysThere) {
    for (int key :
         to_utilities + typed("1") + keys{key_enter, key_enter, key_enter, key_enter, key_enter, ' '} + leave) {
        platform::memory_keys({key});
    }
    EXPECT_EQ(ui::entry_walk(decision_entry, &set), ui::entry_outcome::left);
    EXPECT_EQ(shots_showing("The data entered so far are incomplete."), 1);
    EXPECT_TRUE(in_group(picture_at_esc(), group_utilities));
}

// F2 is pressed once in the title group and once after four Downs, in the pre-test field. Both
// walks use the same complete data.
TEST_F(DecisionEntry, CompleteDataFinishWithF2FromAnyGroup) {
    decision_test::worked_example();
    platform::memory_keys({key_f2});
    EXPECT_EQ(ui::entry_walk(decision_entry, &set), ui::entry_outcome::analyse);
    platform::memory_keys({key_down, key_down, key_down, key_down, key_f2});
    EXPECT_EQ(ui::entry_walk(decision_entry, &set), ui::entry_outcome::analyse);
    // The pictures are not cleared between the two walks, so this covers both.
    EXPECT_EQ(shots_showing("ERROR"), 0);
}

// Draws without a walk and without keys, so the checks read the screen itself and not the
// pictures.
TEST_F(DecisionEntry, ShowDrawsEveryGroup) {
    decision_test::worked_example();
    ui::entry_show(decision_entry, &set);
    using platform::screen_bytes;
    EXPECT_EQ(screen_bytes(0, 0, 49), "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data");
    EXPECT_EQ(screen_bytes(1, 31, 17), "Decision analysis");
    EXPECT_EQ(screen_bytes(4, 11, 14), "Worked example");
    EXPECT_EQ(screen_bytes(8, 10, 31), "Name of disease:   Appendicitis");
    EXPECT_EQ(screen_bytes(9, 10, 29), "Name of test:      Ultrasound");
    EXPECT_EQ(screen_bytes(10, 10, 26), "Name of treatment: Surgery");
    // The label takes 34 characters from column 2, which puts the field at column 36, where the
    // other tests look for it.
    EXPECT_EQ(screen_bytes(13, 2, 41), "Pre-test probability of disease:  ____0.3");
    // In the same way 4 + 15 gives column 19 for the cells of the test grid.
    EXPECT_EQ(screen_bytes(17, 4, 22), "Sensitivity:   ____0.9");
    EXPECT_EQ(screen_bytes(18, 4, 22), "Specificity:   ____0.8");
    // From top to bottom: no disease, untreated, treated, risk of test, risk of treatment.
    const char* cells[] = {"______1", "____0.5", "____0.9", "___0.01", "___0.05"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(screen_bytes(17 + r, 67, 7), cells[r]) << r;
    EXPECT_EQ(screen_bytes(20, 34, 17), "Risk of:    Test:");
    EXPECT_EQ(platform::char_at(22, 79), glyph::box_bottom_right);  // the utilities grid ends on the last column
    // Row 15 holds the titles of both grids; with no group being edited, neither may be in reverse
    // video.
    for (int col = 0; col < 80; ++col) EXPECT_EQ(platform::attr_at(15, col), 0x07) << col;
}

}  // namespace
}  // namespace decision
