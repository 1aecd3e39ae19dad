// The table analysis entry screen: moving between its elements, its checks and messages, the
// size change that keeps what is stored, and the display form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat_screen.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// The number after a name in an expected element counts screen rows from the one below the probe's
// row. "variables:0" is row 11, while "grid:1" is row 17, the first row of counts, because the
// column headings on row 16 take index 0.
const std::vector<probe> table_probes = {
    {"title", 3, 0, "Analysis title"}, {"rows", 7, 24, nullptr},
    {"columns", 8, 24, nullptr},       {"variables", 10, 0, "Variable names"},
    {"row names", 7, 0, "Row names"},  {"column names", 7, 0, "Column names"},
    {"grid", 15, 0, "Table"},
};

// The entry screen edits this same object, so a test prepares its input here and reads the typed
// result back from it.
store::table_data& t = biostat_test::sets.table;

// A table of the given size with names R1.., C1.. and counts 1, 2, 3, ... row by row.
void table_filled(int rows, int columns) {
    store::table_data_clear(t);
    t.rows = rows;
    t.columns = columns;
    // Names and counts are filled for the full 5 by 5 whatever size is asked for, so cells outside
    // the table hold known values that a size change must not disturb.
    for (int k = 0; k < 5; ++k) {
        name_set(t.row_names[k], ("R" + std::to_string(k + 1)).c_str());
        name_set(t.column_names[k], ("C" + std::to_string(k + 1)).c_str());
    }
    for (int r = 0; r < 5; ++r) {
        // Columns lie ten apart in the flat array, with the row added. Row 3, column 1 is
        // counts[2] = 5 * 2 + 0 + 1 = 11, and row 1, column 2 is counts[10] = 2.
        for (int c = 0; c < 5; ++c) t.counts[10 * c + r] = 5 * r + c + 1;
    }
}

// Runs the entry of a new data set as the workflow does: the frame, then the edit.
ui::entry_outcome entry_new() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Table Analysis");
    return biostat_test::table_entry();
}

class TableEntry : public ::testing::Test {
protected:
    void SetUp() override {
        start();
        // The set outlives each test, so without this a size or count left by one would change
        // where the keys of the next lead.
        store::table_data_clear(t);
    }
};

TEST_F(TableEntry, EnterDownAndUpMoveBetweenTheElements) {
    // Each step pairs the keys to press with the element expected once they are taken; the first
    // has no keys and checks where the edit begins.
    const std::vector<step> steps = {
        {{}, "title"},
        {{'A', 'b', key_up}, "title"},  // Up on the title stays there
        {{key_enter}, "rows"},
        {{'3', key_enter}, "columns"},
        {{'2', key_down}, "variables:0"},
        {{key_enter}, "variables:1"},
        {{key_enter}, "row names:0"},
        {{key_up}, "variables:1"},  // back into a box: its last field
        {{key_up, key_up}, "columns"},
        {{key_left}, "columns"},  // Left ends a number field but stays on it
        {{key_f3}, "columns"},
        {{key_up}, "rows"},
        {{key_up}, "title"},
        {{key_down, key_down, key_down, key_down, key_down}, "row names:0"},
        {{key_enter, key_enter, key_enter}, "column names:0"},
        {{key_up}, "row names:2"},
        {{key_down, key_down, key_down}, "grid:1"},
        {{key_up}, "column names:1"},
    };
    // All keys are queued before the entry runs, and the screens are compared only after it has
    // returned.
    walk_keys(steps);
    memory_keys({key_esc});
    EXPECT_EQ(entry_new(), ui::entry_outcome::left);
    walk_check(steps, table_probes);
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.columns, 2);
    // The blank after "Ab" shows that the title is stored padded.
    EXPECT_EQ(std::string(t.title, 3), "Ab ");
}

struct message_case {
    const char* what;
    int rows, columns;      // 0: a new data set
    // Both indexes use the 10 * column + row layout: 11 is row 2, column 2, and 20 is row 1,
    // column 3, which lies outside a 2 by 2 table.
    int missing_cell;       // index of a count left missing, or -1
    int negative_cell;      // index of a count made negative, or -1
    std::vector<int> keys;  // up to the key that brings the message
    // Left empty when no message is expected and F2 must lead to the analysis.
    std::vector<std::string> lines;
    std::string then;  // the element edited after the message is closed
};

TEST_F(TableEntry, EveryCheckShowsItsMessageAndStaysOnTheElement) {
    const std::string incomplete1 = "The data entered so far are incomplete.";
    const std::string incomplete2 = "   The analysis cannot be performed.";
    // In a 2 by 2 table nine Enters lead from the title to the grid: rows, columns, two variables,
    // two row names, two column names, then the first row of counts. Two Downs then pass row 2 and
    // try to leave.
    const std::vector<message_case> cases = {
        {"six rows",
         0,
         0,
         -1,
         -1,
         {key_enter, '6', key_enter},
         {"ERROR", "The number of rows must be", "  between 2 and 5. Retry."},
         "rows"},
        {"rows left empty",
         0,
         0,
         -1,
         -1,
         {key_enter, key_down},
         {"ERROR", "The number of rows must be", "  between 2 and 5. Retry."},
         "rows"},
        {"one column, left with Up",
         0,
         0,
         -1,
         -1,
         {key_enter, '2', key_enter, '1', key_up},
         {"ERROR", "The number of columns must be", "   between 2 and 5. Retry."},
         "columns"},
        {"F2 on a new data set", 0, 0, -1, -1, {key_f2}, {"ERROR", incomplete1, incomplete2}, "title"},
        {"F2 with a count missing", 2, 2, 10, -1, {key_f2}, {"ERROR", incomplete1, incomplete2}, "title"},
        {"a count outside the table does not count", 2, 2, 20, 22, {key_enter, key_enter, key_f3, key_f2}, {}, ""},
        {"grid left with a count missing",
         2,
         2,
         11,
         -1,
         {key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_down,
          key_down},
         {"ERROR", incomplete1, incomplete2},
         "grid:1"},
        {"a negative count",
         3,
         2,
         -1,
         12,
         {key_enter, key_f2},
         {"ERROR", "Counts cannot be negative.", incomplete2},
         "rows"},
    };
    for (const message_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        if (c.rows == 0) {
            store::table_data_clear(t);
        } else {
            table_filled(c.rows, c.columns);
        }
        // The cells are spoiled after the fill, which would otherwise overwrite them.
        if (c.missing_cell >= 0) t.counts[c.missing_cell] = store::missing_integer;
        if (c.negative_cell >= 0) t.counts[c.negative_cell] = -4;
        for (int k : c.keys) memory_keys({k});
        memory_keys({key_enter});  // closes the message
        leave_keys();
        ui::entry_outcome result = entry_new();
        if (c.lines.empty()) {  // complete: F2 goes to the analysis
            EXPECT_EQ(result, ui::entry_outcome::analyse);
            EXPECT_EQ(shot_with({"ERROR"}), -1);
            continue;
        }
        EXPECT_EQ(result, ui::entry_outcome::left);
        int shown = shot_with(c.lines);
        ASSERT_GE(shown, 0) << shot_text(shots.back());
        // The first shot precedes any key, so shot n shows the screen after n keys. "six rows" has
        // three keys and its message must be in shots[3], neither earlier nor later.
        EXPECT_EQ(shown, static_cast<int>(c.keys.size()));
        ASSERT_LT(shown + 1, static_cast<int>(shots.size()));
        // The next shot follows the Enter that closed the message, so it shows where editing
        // resumes.
        EXPECT_EQ(active(shots[shown + 1], table_probes), c.then) << shot_text(shots[shown + 1]);
    }
}

TEST_F(TableEntry, FillingTheMissingCountLetsF2FromAnyElementGoOn) {
    table_filled(2, 2);
    // Index 1 is row 2, column 1, hence the single Down from the first grid row before the 7 is
    // typed.
    t.counts[1] = store::missing_integer;
    biostat_test::table_entry_show();
    // To the grid, F2: incomplete; type the count in its cell (row 2, column 1), F2 from there.
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter,
                 key_f2, key_enter, key_down, '7', key_f2});
    EXPECT_EQ(biostat_test::table_entry(), ui::entry_outcome::analyse);
    // F2 is pressed straight after the digit, so this also proves that the number still being
    // edited is stored before the check.
    EXPECT_EQ(t.counts[1], 7);
    EXPECT_GE(shot_with({"The data entered so far are incomplete."}), 0);
}

TEST_F(TableEntry, ANewSizeRedrawsNamesAndGridAndKeepsWhatIsStored) {
    table_filled(3, 3);
    biostat_test::table_entry_show();
    // No key has been read yet, so there is no shot to use and video memory is read directly. Grid
    // rows start at 17, which puts the third on 19.
    EXPECT_EQ(shot_bytes(std::string(reinterpret_cast<const char*>(video_memory()), video_bytes), 19, 4, 2), "R3");
    // rows 3 -> 2, on to the columns; Up, rows back to 3, on to the columns.
    memory_keys({key_enter, '2', key_enter, key_up, '3', key_enter});
    EXPECT_EQ(biostat_test::table_entry(), ui::entry_outcome::left);
    ASSERT_GE(shots.size(), 6u);
    const std::string& two = shots[3];  // columns edited after the change to 2 rows
    EXPECT_EQ(active(two, table_probes), "columns");
    EXPECT_EQ(shot_char(two, 10, 34), glyph::box_bottom_left) << shot_text(two);  // names box ends after two rows
    // With three rows the bottom edge of the names box was here. The 21 cells, columns 34 to 54,
    // stop short of the column names, which still number three.
    EXPECT_EQ(shot_bytes(two, 11, 34, 21), std::string(21, ' '));
    EXPECT_EQ(shot_bytes(two, 17, 4, 2), "R1");
    EXPECT_EQ(shot_bytes(two, 18, 4, 2), "R2");
    EXPECT_EQ(shot_char(two, 19, 2), glyph::box_bottom_left);  // grid ends after two rows
    const std::string& three = shots[6];
    EXPECT_EQ(active(three, table_probes), "columns");
    EXPECT_EQ(shot_bytes(three, 10, 36, 6), "Row 3:");
    EXPECT_EQ(shot_bytes(three, 10, 43, 2), "R3");
    EXPECT_EQ(shot_bytes(three, 19, 4, 2), "R3");
    // The count comes back as 11 = 5 * 2 + 0 + 1, so cutting the table to two rows hid the third
    // without erasing it.
    EXPECT_EQ(shot_bytes(three, 19, 18, 5), "___11");  // row 3, column 1 keeps its count
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.counts[2], 11);
    EXPECT_EQ(std::string(t.row_names[2], 2), "R3");
}

TEST_F(TableEntry, FiveRowsCutToTwoLeaveNoneOfTheOldGridBehind) {
    table_filled(5, 2);
    biostat_test::table_entry_show();
    // A copy is taken because the entry draws over video memory.
    std::string five(reinterpret_cast<const char*>(video_memory()), video_bytes);
    ASSERT_EQ(shot_char(five, 22, 2), glyph::box_bottom_left) << shot_text(five);  // five rows reach down to row 22
    memory_keys({key_enter, '2', key_enter});                                      // rows 5 -> 2, then the columns
    leave_keys();
    EXPECT_EQ(biostat_test::table_entry(), ui::entry_outcome::left);
    ASSERT_GE(shots.size(), 4u);
    const std::string& two = shots[3];
    EXPECT_EQ(shot_char(two, 19, 2), glyph::box_bottom_left) << shot_text(two);
    // Five rows filled 17 to 21 with the bottom edge on 22; two rows end on 19, so exactly 20 to
    // 22 must be wiped.
    for (int row = 20; row < 23; ++row) EXPECT_EQ(shot_bytes(two, row, 0, 80), std::string(80, ' ')) << row;
    EXPECT_EQ(t.counts[4], 21);  // row 5 stays stored
}

TEST_F(TableEntry, ShowDrawsEveryElementWithItsValue) {
    table_filled(2, 3);
    name_set(t.row_variable, "Smoker");
    name_set(t.column_variable, "Outcome");
    // Only nine characters are copied, without a terminator, so the rest of the field stays as the
    // clear left it.
    std::memcpy(t.title, "Trial one", 9);
    biostat_test::table_entry_show();
    std::string s(reinterpret_cast<const char*>(video_memory()), video_bytes);
    EXPECT_EQ(shot_bytes(s, 0, 0, 49), "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data");
    EXPECT_EQ(shot_bytes(s, 1, 33, 14), "Table Analysis");
    EXPECT_EQ(shot_bytes(s, 4, 11, 9), "Trial one");
    EXPECT_EQ(shot_bytes(s, 7, 2, 16), "Number of rows: ");
    EXPECT_EQ(shot_char(s, 7, 24), '2');
    EXPECT_EQ(shot_bytes(s, 8, 2, 19), "Number of columns: ");
    EXPECT_EQ(shot_char(s, 8, 24), '3');
    EXPECT_EQ(shot_bytes(s, 11, 4, 23), "Row variable:    Smoker");
    EXPECT_EQ(shot_bytes(s, 12, 4, 24), "Column variable: Outcome");
    EXPECT_EQ(shot_bytes(s, 8, 36, 9), "Row 1: R1");
    EXPECT_EQ(shot_bytes(s, 9, 36, 9), "Row 2: R2");
    // The row names box closes after two rows although the column names beside it go on to a
    // third: each has its own height.
    EXPECT_EQ(shot_char(s, 10, 34), glyph::box_bottom_left);
    EXPECT_EQ(shot_bytes(s, 10, 57, 12), "Column 3: C3");
    EXPECT_EQ(shot_bytes(s, 16, 15, 30), "    C1          C2          C3");
    EXPECT_EQ(shot_bytes(s, 17, 4, 2), "R1");
    EXPECT_EQ(shot_bytes(s, 17, 18, 29), "____1       ____2       ____3");
    // The second row starts at 6, not 4, because the fill counts five to a row even when three
    // columns are shown.
    EXPECT_EQ(shot_bytes(s, 18, 18, 29), "____6       ____7       ____8");
    // Rows 0 and 1, the key bar and the heading, are left out. Below them nothing may be
    // highlighted, since drawing alone makes no element active. ASSERT stops at the first wrong
    // cell instead of reporting up to 1680.
    for (int row = 2; row < 23; ++row) {
        for (int col = 0; col < 80; ++col) ASSERT_EQ(shot_attr(s, row, col), ui::attr_plain) << row << "," << col;
    }
}

}  // namespace
