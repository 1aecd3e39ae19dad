// The linear regression entry screen: the walk, the two completeness messages, the pairs it
// counts, and the display form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/grid.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Runs the linear regression entry screen on queued keys and checks the active element, the
// messages, the outcome and the count of pairs it leaves in the data set. The tests share that
// data set as g; they clear it, mostly through named(), and then add pairs with pair_set() before
// the screen runs. The recorded screens are indexed by the number of keys read so far, which is
// how a test finds the moment a message appeared. The display test reads video memory directly
// instead.
const std::vector<probe> regression_probes = {
    {"title", 3, 0, "Analysis title"},
    {"names", 7, 0, "Variable names"},
    {"grid", 11, 0, "Data points"},
};

store::regression_data& g = biostat_test::sets.regression;

// X values fill the first points_per_column places and Y values the next, so a pair is two cells
// that far apart. row counts from 0, while the screen numbers rows from 1. count is left alone,
// because the entry screen works it out.
void pair_set(int row, double x, double y) {
    g.points[row] = x;
    g.points[store::points_per_column + row] = y;
}

// Clears the whole set, so it must come before the title or the pairs are put in.
void named() {
    store::regression_data_clear(g);
    name_set(g.x_name, "Dose");
    name_set(g.y_name, "Response");
}

ui::entry_outcome entry_new() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Linear Regression Analysis");
    return biostat_test::regression_entry();
}

TEST(RegressionEntry, EnterDownAndUpMoveBetweenTheElements) {
    start();
    store::regression_data_clear(g);
    // The names are two stops, X and then Y, so two Downs from the title reach "names:1". The last
    // step shows that Up on the title stays there.
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "names:0"},
        {{key_up}, "title"},
        {{key_down, key_down}, "names:1"},
        {{key_enter}, "grid:1"},
        {{key_up}, "names:1"},
        {{key_up, key_up}, "title"},
        {{key_up}, "title"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    walk_check(steps, regression_probes);
}

TEST(RegressionEntry, CompletenessChecksAndTheCountOfPairs) {
    // One complete pair does not excuse a half one: row 1 is whole, row 3 has X alone, and the
    // analysis is still refused.
    auto x_without_y = [] {
        named();
        pair_set(0, 1, 2);
        pair_set(2, 3, store::missing_real());
    };
    // There is no complete pair here either, yet the message about unpaired values is expected, so
    // that check takes precedence over the one for no pairs.
    auto y_without_x = [] {
        named();
        pair_set(5, store::missing_real(), 4);
    };
    // The pair stands in row 4 with empty rows above it: gaps are allowed, and one pair is enough
    // to pass.
    auto single_pair = [] {
        named();
        pair_set(3, 1, 2);
    };
    const std::vector<std::string> unpaired = {
        "ERROR", "The data entered so far are incomplete:", "At least one X has no Y, or vice-versa.",
        "Linear regression cannot be performed."};
    const std::vector<std::string> incomplete = {"ERROR", "The data entered so far are incomplete.",
                                                 "   The analysis cannot be performed."};
    // After a message the cursor must be back where F2 was pressed, which is why one case presses
    // it from the names.
    const std::vector<check_case> cases = {
        {"an X without its Y", x_without_y, {key_f2}, unpaired, "title", ui::entry_outcome::left},
        {"a Y without its X, from the names",
         y_without_x,
         {key_enter, key_f2},
         unpaired,
         "names:0",
         ui::entry_outcome::left},
        {"no pair at all", named, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"a single pair passes", single_pair, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, regression_probes, entry_new);

    start();
    named();
    pair_set(1, 1, 2);
    pair_set(8, 3, 5);
    memory_keys({key_f2});
    EXPECT_EQ(biostat_test::regression_entry(), ui::entry_outcome::analyse);
    // The pairs are in rows 2 and 9, so the count is of complete pairs and not of the last row
    // used.
    EXPECT_EQ(g.count, 2);
}

TEST(RegressionEntry, GridLeftAtItsEndRunsTheCheck) {
    start();
    named();
    biostat_test::regression_entry_show();
    // To the grid, then Down 199 times to row 200 and once more: no pair, so the message.
    memory_keys({key_enter, key_enter, key_enter});
    // The first 199 reach row 200 and the last one leaves the grid, which runs the same check as
    // F2.
    for (int k = 0; k < 200; ++k) memory_keys({key_down});
    memory_keys({key_enter});
    EXPECT_EQ(biostat_test::regression_entry(), ui::entry_outcome::left);
    int shown = shot_with({"The data entered so far are incomplete."});
    // 3 Enters and 200 Downs have been read when the message shows. The Enter after them closes
    // it, so shot 204 is the screen that follows, with the cursor back in the first row.
    ASSERT_EQ(shown, 203);
    EXPECT_EQ(active(shots[204], regression_probes), "grid:1");
}

TEST(RegressionEntry, ShowDrawsEveryElement) {
    start();
    named();
    // Copies the 12 letters without a terminating zero, since the title is a field of fixed width.
    std::memcpy(g.title, "Dose finding", 12);
    pair_set(0, 1.5, 2);
    pair_set(1, 3, -4.25);
    biostat_test::regression_entry_show();
    std::string s(reinterpret_cast<const char*>(video_memory()), video_bytes);
    EXPECT_EQ(shot_bytes(s, 0, 0, 49), "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data");
    EXPECT_EQ(shot_bytes(s, 1, 27, 26), "Linear Regression Analysis");
    EXPECT_EQ(shot_bytes(s, 4, 11, 12), "Dose finding");
    EXPECT_EQ(shot_bytes(s, 8, 10, 36), "Independent variable (X): Dose      ");
    EXPECT_EQ(shot_bytes(s, 9, 10, 36), "Dependent   variable (Y): Response  ");
    // The columns are eight wide and start at 16 and 28. "Dose" is centred in its column, at 16 +
    // 2 = 18, and "Response" fills its own.
    EXPECT_EQ(shot_bytes(s, 12, 18, 4), "Dose");
    EXPECT_EQ(shot_bytes(s, 12, 28, 8), "Response");
    const std::string gap3(3, ' '), gap4(4, ' ');
    // The 26 bytes are a row number of 3, a gap of 3, X in 8, a gap of 4 and Y in 8.
    EXPECT_EQ(shot_bytes(s, 13, 10, 26), "  1" + gap3 + "_____1.5" + gap4 + "_______2");
    EXPECT_EQ(shot_bytes(s, 14, 10, 26), "  2" + gap3 + "_______3" + gap4 + "___-4.25");
    // Missing values are drawn as empty cells, not as numbers.
    EXPECT_EQ(shot_bytes(s, 15, 10, 26), "  3" + gap3 + "________" + gap4 + "________");
}

}  // namespace

// Alt and a letter (Esc and the letter in one burst) in a field or the grid is one key that
// only rings the bell: the letter is not typed, the screen is not left, nothing typed is lost.
TEST(RegressionEntry, AltAndALetterNeitherTypesNorLeaves) {
    start();
    named();
    pair_set(1, 3, 4);
    biostat_test::regression_entry_show();
    memory_type("Dose");
    memory_keys({key_alt('x')});
    memory_type("s");
    memory_keys({key_enter, key_enter, key_enter});  // the names, then the grid's first cell
    memory_type("5");
    // These fall between the 5 and the 2, so a cell that ends as 52 shows that the number being
    // typed went on undisturbed.
    memory_keys({key_alt('x'), key_alt('q')});
    memory_type("2");
    memory_keys({key_right});
    memory_keys({key_alt(130)});  // Alt+\u00e9
    memory_type("7");
    memory_keys({key_f2});
    EXPECT_EQ(biostat_test::regression_entry(), ui::entry_outcome::analyse) << "left by F2, after every key was read";
    // An Alt key taken as Esc would have left the screen early, with keys still waiting.
    EXPECT_EQ(memory_keys_left(), 0);
    // One for each Alt key: x in the title, x and q in the X cell, and the accented letter in the
    // Y cell.
    EXPECT_EQ(memory_bells(), 4);
    EXPECT_EQ(std::string(g.title, 6), "Doses ");
    EXPECT_EQ(g.points[0], 52);
    EXPECT_EQ(g.points[store::points_per_column], 7);
    EXPECT_EQ(g.points[1], 3) << "the pair already there is kept";
    // The typed pair (52, 7) and the pair (3, 4) put in beforehand.
    EXPECT_EQ(g.count, 2);
}
