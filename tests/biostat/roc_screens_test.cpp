// The ROC screens on the memory console: the entry walk and its checks, the display of a data set,
// the grid of 2,000 patients filled by a paste, the question on Esc after a change; the results
// with the areas, the cut-off tables and the plot at their rows and columns, and the keys between
// them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "tests/stats/roc_reference.h"
#include "tests/support/cp437_text.h"
#include "ui/key_bar.h"

namespace {

using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// The first member is the name the steps and check cases below expect. A number after the colon
// tells where inside the block: names:0 is its first line, counted from 0, while grid:1 is the
// first patient, counted from 1.
const std::vector<probe> roc_probes = {
    {"title", 3, 0, "Analysis title"},
    {"tests", 7, 20, nullptr},
    {"names", 9, 0, "Names"},
    {"grid", 7, 0, "Patients"},
};

// One record serves the whole file, so what one test writes is still there for the next. Each test
// therefore clears or fills it before it queues keys or draws.
store::roc_data& roc = biostat_test::sets.roc;

// The row counts from 0, while the screen and its messages count patients from 1: row 4 here is
// patient 5. All three cells are written, so leaving out b also wipes a value of test B that stood
// there.
void patient(int row, double status, double a, double b = store::missing_real()) {
    roc.cells[store::roc_cell_at(0, row)] = status;
    roc.cells[store::roc_cell_at(1, row)] = a;
    roc.cells[store::roc_cell_at(2, row)] = b;
}

// Two tests on six patients, the second lower positive.
void filled(int tests) {
    // Clearing first empties the rows beyond the six written below. The paste test relies on it
    // when it fills the record again after 2,000 patients.
    store::roc_data_clear(roc);
    roc.tests = tests;
    name_set(roc.status_name, "Biopsy");
    name_set(roc.test_names[0], "CRP");
    name_set(roc.test_names[1], "PCT");
    // Index 1 is the second test, and true makes its lower values point to the condition. The
    // screen then reads "B positive when: Lower".
    store::roc_direction_set(roc, 1, true);
    // Status, CRP, PCT. Each CRP with status 1 (12.5, 7, 9) lies above each with status 0 (3,
    // 2.25, 4), so its area is 1. For PCT, lower positive, only 0.3 against 0.35 is in the right
    // order, one pair of nine, so its area is 1/9.
    const double rows[][3] = {{1, 12.5, 0.8}, {0, 3, 0.2}, {1, 7, 1.25}, {0, 2.25, 0.1}, {1, 9, 0.3}, {0, 4, 0.35}};
    for (int r = 0; r < 6; ++r) patient(r, rows[r][0], rows[r][1], rows[r][2]);
}

// The walk takes its keys from the queue of the memory console, so a test queues them before it
// calls this. The outcome is left after Esc and analyse once the data pass the check.
ui::entry_outcome entry() {
    ui::key_bar("<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", "Diagnostic ROC curve");
    return ui::entry_walk(biostat::roc_entry, &roc);
}

std::string screen_now_text() { return screen_test::screen_now(); }

// Reads the same record as the entry, so a test can go from filled() straight to the results
// without walking the form.
ui::results_outcome results() { return biostat::roc_results(&roc, record_of(1)); }

// The text on the picture from row and column on, as long as the text.
::testing::AssertionResult shows(const std::string& shot, int row, int col, const std::string& text) {
    // One byte is compared for each screen cell. Text with box characters must go through cp437()
    // first, or its UTF-8 bytes would outnumber the cells.
    std::string there = shot_bytes(shot, row, col, static_cast<int>(text.size()));
    if (there == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " column " << col << ": \"" << there << "\"\n"
                                         << shot_text(shot);
}

TEST(RocEntry, TheWalkThroughTheTestsTheNamesAndThePatients) {
    start();
    store::roc_data_clear(roc);
    // Each step holds the keys pressed and the place that should be active after them. The first
    // has no keys, since it stands for the picture before any key.
    const std::vector<step> steps = {
        {{}, "title"},
        {{key_enter}, "tests"},
        {{'1', key_enter}, "names:0"},
        {{key_down, key_down}, "names:2"},  // one test: status, test A, its direction
        {{key_enter}, "grid:1"},
        {{key_up}, "names:2"},
        {{key_up, key_up, key_up}, "tests"},
        {{'2', key_enter}, "names:0"},  // two tests: five lines
        {{key_down, key_down, key_down, key_down}, "names:4"},
        {{key_enter}, "grid:1"},
        {{key_right, key_right, key_enter}, "grid:2"},  // the third cell of row 1, then row 2
        {{key_up, key_up}, "names:4"},
    };
    walk_keys(steps);
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    walk_check(steps, roc_probes);
    // Two tests: the grid has the status and both tests.
    const std::string& two = shots[12];
    // Shot 0 is the picture before any key, so shot 12 follows the twelfth key: 1 + 2 + 2 + 1 + 1
    // + 3 + 2 keys up to the Enter after '2'. Adding or removing a key in the steps above moves
    // this index.
    EXPECT_EQ(shot_bytes(two, 7, 34, 45), cp437("┌──────────────────Patients─────────────────┐")) << shot_text(two);
    EXPECT_EQ(shot_bytes(two, 9, 35, 42), "    1 __________  __________  __________  ") << shot_text(two);
    // The record was only cleared, not filled, so this is the direction a new data set starts
    // with.
    EXPECT_EQ(shot_bytes(two, 14, 3, 28), "B positive when: Higher     ") << shot_text(two);
}

TEST(RocEntry, ChecksOfTheTestsTheDirectionsAndThePatients) {
    const std::vector<std::string> incomplete = {"ERROR", "The data entered so far are incomplete.",
                                                 "   The analysis cannot be performed."};
    // The setups a case can name. They change the shared record, so a case that needs a fault
    // fills the record first and then spoils a cell.
    auto fresh = [] { store::roc_data_clear(roc); };
    auto one = [] { filled(1); };
    const std::vector<check_case> cases = {
        {"three tests",
         fresh,
         {key_enter, '3', key_enter},
         {"ERROR", "There must be one or two tests.", "      Retry: enter 1 or 2."},
         "tests",
         ui::entry_outcome::left},
        {"a direction neither Higher nor Lower",
         one,
         {key_enter, key_enter, key_down, key_down, 'X', key_enter},
         {"ERROR", "Please enter 'Higher' if higher values", "point to the condition, 'Lower' if"},
         "names:2",
         ui::entry_outcome::left},
        {"lower written small is taken",
         one,
         {key_enter, key_enter, key_down, key_down, 'l', key_enter},
         {},
         "grid:1",
         ui::entry_outcome::left},
        {"status 2 in row 5",
         [] {
             // Status and both values are given, so only the 2 itself can be refused. Row index 4
             // is patient 5 in the message.
             filled(2);
             patient(4, 2, 9, 0.3);
         },
         {key_f2},
         {"ERROR", "The status of patient 5 must be", "1 (the condition present) or 0 (absent)."},
         "title",
         ui::entry_outcome::left},
        {"a value of B without a status in row 9",
         [] {
             // Rows 7 and 8 stay empty and are passed over. A lone value of B is enough to make
             // row 9 count as a patient, who then needs a status.
             filled(2);
             patient(8, store::missing_real(), store::missing_real(), 4);
         },
         {key_f2},
         {"ERROR", "The status of patient 9 must be"},
         "title",
         ui::entry_outcome::left},
        {"no value of A in row 3",
         [] {
             // Status 1 without a value of A is refused, unlike a gap in test B, which a later
             // case accepts.
             filled(1);
             patient(2, 1, store::missing_real());
         },
         {key_f2},
         {"ERROR", "Patient 3 has no value of test A."},
         "title",
         ui::entry_outcome::left},
        {"no patient with the condition",
         [] {
             // Rows 0, 2 and 4 are the three that filled() gives status 1, so this leaves six
             // patients with status 0.
             filled(1);
             for (int r : {0, 2, 4}) roc.cells[store::roc_cell_at(0, r)] = 0;
         },
         {key_f2},
         {"ERROR", "No patient has status 1: the condition", "must be present in some patients."},
         "title",
         ui::entry_outcome::left},
        {"no patient without it",
         [] {
             filled(1);
             for (int r : {1, 3, 5}) roc.cells[store::roc_cell_at(0, r)] = 1;
         },
         {key_f2},
         {"ERROR", "No patient has status 0: the condition", "must be absent in some patients."},
         "title",
         ui::entry_outcome::left},
        {"F2 on a new data set", fresh, {key_f2}, incomplete, "title", ui::entry_outcome::left},
        {"two tests and no value of B",
         [] {
             // With two tests asked for and column B wholly empty, the data count as incomplete,
             // and no single patient is named.
             filled(2);
             for (int r = 0; r < 6; ++r) roc.cells[store::roc_cell_at(2, r)] = store::missing_real();
         },
         {key_f2},
         incomplete,
         "title",
         ui::entry_outcome::left},
        {"B missing for one patient is complete",
         [] {
             // Patient 4 lacks B while the other five have it. That is enough for the outcome
             // analyse, where the walk ends and no place stays active, hence the empty name.
             filled(2);
             roc.cells[store::roc_cell_at(2, 3)] = store::missing_real();
         },
         {key_f2},
         {},
         "",
         ui::entry_outcome::analyse},
        {"complete with one test", one, {key_f2}, {}, "", ui::entry_outcome::analyse},
    };
    check_cases(cases, roc_probes, entry);
}

TEST(RocEntry, ShowDrawsTheNamesTheDirectionsAndThePatients) {
    start();
    filled(2);
    // Draws the form without a walk, so no keys are queued here.
    ui::entry_show(biostat::roc_entry, &roc);
    std::string s = screen_now_text();
    EXPECT_EQ(shot_bytes(s, 1, 30, 20), "Diagnostic ROC curve");
    EXPECT_EQ(shot_bytes(s, 7, 2, 19), "Number of tests:  2");
    EXPECT_EQ(shot_bytes(s, 10, 3, 28), "Status:          Biopsy     ");
    EXPECT_EQ(shot_bytes(s, 11, 3, 28), "Test A:          CRP        ");
    EXPECT_EQ(shot_bytes(s, 12, 3, 28), "Test B:          PCT        ");
    EXPECT_EQ(shot_bytes(s, 13, 3, 28), "A positive when: Higher     ");
    EXPECT_EQ(shot_bytes(s, 14, 3, 28), "B positive when: Lower      ");
    EXPECT_TRUE(shows(s, 8, 43, "Biopsy"));  // each name centred over its column
    // The cell of test A starts at column 53 and is ten wide. CRP leaves seven blanks, four of
    // them to the left, which gives column 57. The odd blank goes before the name.
    EXPECT_TRUE(shows(s, 8, 57, "CRP"));
    EXPECT_TRUE(shows(s, 8, 69, "PCT"));
    EXPECT_TRUE(shows(s, 9, 36, "   1 _________1  ______12.5  _______0.8"));
    EXPECT_TRUE(shows(s, 14, 36, "   6 _________0  _________4  ______0.35"));
    // Patients stand on rows 9 to 21, so 13 is the last one visible before the grid scrolls.
    EXPECT_TRUE(shows(s, 21, 36, "  13 __________  __________  __________"));
    EXPECT_EQ(shot_bytes(s, 17, 2, 30), "Status: 1 = condition present,");

    // One test: three lines of names, two columns of patients.
    start();
    filled(1);
    ui::entry_show(biostat::roc_entry, &roc);
    s = screen_now_text();
    // Without the line for test B, the direction of A moves up from row 13 to row 12.
    EXPECT_EQ(shot_bytes(s, 12, 3, 28), "A positive when: Higher     ") << shot_text(s);
    EXPECT_TRUE(shows(s, 9, 36, cp437("   1 _________1  ______12.5   │            ")));
}

// The keys of a bracketed paste of the text.
void paste(const std::string& text) {
    memory_keys({key_paste_begin});
    // The cast keeps a byte above 127 from becoming a negative key code where char is signed.
    for (char c : text) memory_keys({static_cast<unsigned char>(c)});
    memory_keys({key_paste_end});
}

TEST(RocEntry, TwoThousandPatientsPastedAndTheGridScrolledToTheLast) {
    start();
    filled(2);
    // Empties the six patients but keeps the two tests, their names and directions, so the walk
    // still has five lines of names to pass.
    for (int r = 0; r < 6; ++r) patient(r, store::missing_real(), store::missing_real(), store::missing_real());
    std::string rows;
    for (int k = 1; k <= store::roc_patients_most; ++k) {
        char row[48];
        // Every third patient has the condition, and B turns negative at multiples of 97. Patient
        // 97 becomes 0, 97.25, -97 and patient 2000 becomes 0, 2000.25, 1000.
        std::snprintf(row, sizeof row, "%d\t%d.25\t%d\n", k % 3 == 0 ? 1 : 0, k, k % 97 == 0 ? -k : k / 2);
        rows += row;
    }
    // Seven Enters: one for the title, one for the number of tests and five for the lines of
    // names.
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter});  // to the grid
    paste(rows);
    // The paste leaves the cursor on row 1, so 1,999 Downs reach row 2000.
    for (int k = 1; k < store::roc_patients_most; ++k) memory_keys({key_down});
    memory_keys({key_down});  // below the last row: the entry ends with its check
    EXPECT_EQ(entry(), ui::entry_outcome::analyse);
    // An empty queue shows that the walk did not end early, with keys still waiting.
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_EQ(roc.cells[store::roc_cell_at(1, 1999)], 2000.25);
    EXPECT_EQ(roc.cells[store::roc_cell_at(2, 96)], -97);
    EXPECT_TRUE(store::roc_check(roc).complete());
    // The final Down ends the entry without another picture, so the last shot still shows the
    // cursor's stay on row 2000, with the thirteen rows from 1988 on.
    const std::string& last = shots[shots.size() - 1];
    EXPECT_TRUE(shows(last, 21, 36, "2000 _________0  ___2000.25  ______1000"));
    EXPECT_TRUE(shows(last, 9, 36, "1988 _________0  ___1988.25  _______994"));

    // A paste of one row more than the grid holds is refused whole: the six patients stay as they
    // were, and Esc leaves at once.
    start();
    filled(2);
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter});
    paste(rows + "1\t5\t6\n");
    memory_keys({key_enter, key_esc});  // closes the message, leaves
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_GE(shot_with({"ERROR", "Row 2001, column 1: \"1\" is outside the grid.", "Nothing was pasted."}), 0)
        << shot_text(shots.back());
    // A refused paste does not count as a change, so Esc brings no question.
    EXPECT_EQ(shot_with({"Leave without saving the changes?"}), -1);
    EXPECT_EQ(roc.cells[store::roc_cell_at(1, 0)], 12.5);
    EXPECT_TRUE(store::is_missing(roc.cells[store::roc_cell_at(1, 6)]));
    EXPECT_TRUE(store::is_missing(roc.cells[store::roc_cell_at(1, 1999)]));
}

TEST(RocEntry, EscAsksOnlyAfterAChange) {
    start();
    filled(2);
    memory_keys({key_esc});
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    EXPECT_EQ(shot_with({"Leave without saving the changes?"}), -1);

    // A value of row 6 changed in the grid.
    start();
    filled(2);
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter});
    for (int k = 0; k < 5; ++k) memory_keys({key_down});
    // Right moves from the status to test A, where 5 replaces the 4 of patient 6. Enter ends the
    // cell, Esc brings the question and y confirms it.
    memory_keys({key_right, '5', key_enter, key_esc, 'y'});
    EXPECT_EQ(entry(), ui::entry_outcome::left);
    EXPECT_GE(shot_with({"CONFIRM", "Leave without saving the changes?"}), 0) << shot_text(shots.back());
    // The new value stays in the record although the question was answered with y: leaving does
    // not put the old one back.
    EXPECT_EQ(roc.cells[store::roc_cell_at(1, 5)], 5);
}

const std::string bar_areas = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F6>=Plot";
const std::string bar_cutoffs_a = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Test B  <F6>=Plot  <F8>=AUC";
const std::string bar_cutoffs_b = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Test A  <F6>=Plot  <F8>=AUC";
// With one test there is no other table to turn to, so the bar has no F5.
const std::string bar_one_cutoffs = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=AUC";
const std::string bar_plot = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F8>=AUC";

std::string row_of(const std::string& shot, int row) {
    std::string s = shot_row(shot, row);
    // On a blank row find_last_not_of gives npos, and adding 1 wraps to 0, so the result is an
    // empty string. The check of row 11 below depends on it.
    s.resize(s.find_last_not_of(' ') + 1);
    return s;
}

TEST(RocResults, TheCtRatingsOnTheScreenAndTheKeysBetweenTheViews) {
    const roc_reference::test_reference& ct = roc_reference::test_references[0];
    start();
    store::roc_data_clear(roc);
    roc.tests = 1;
    name_set(roc.status_name, "Malignant");
    name_set(roc.test_names[0], "CT");
    std::string title = "CT ratings";
    title.resize(store::title_width, ' ');
    // The title is a fixed field padded with blanks. string::copy writes no terminating null, so
    // exactly title_width characters are stored.
    title.copy(roc.title, store::title_width);
    for (std::size_t i = 0; i < ct.status.size(); ++i) patient(static_cast<int>(i), ct.status[i], ct.values[i]);
    // Cut-offs, plot, areas, plot, cut-offs, then back to the entry. Six keys give six pictures:
    // the first is taken before any key, and F2 leaves without one.
    memory_keys({key_f5, key_f6, key_f8, key_f6, key_f5, key_f2});
    EXPECT_EQ(results(), ui::results_outcome::edit);
    ASSERT_EQ(shots.size(), 6u);
    const std::string& areas = shots[0];
    EXPECT_EQ(row_of(areas, 0), bar_areas);
    EXPECT_EQ(row_of(areas, 2), "CT ratings");
    EXPECT_EQ(row_of(areas, 3), " Status Malignant: 51 patients with the condition (1), 58 without (0)");
    EXPECT_EQ(row_of(areas, 5), " CT          higher values          51        58");
    EXPECT_EQ(row_of(areas, 7), " AUC, CT (DeLong)                          0.8932      0.8330 to     0.9534");
    EXPECT_EQ(row_of(areas, 8), " Youden cut-off, CT                             4");
    // 44 of the 51 patients with the condition are found at this cut-off, and 45 of the 58 without
    // it are ruled out, which gives 0.8627 and 0.7759.
    EXPECT_EQ(row_of(areas, 9), " Sensitivity at cut-off, CT                0.8627      0.7374 to     0.9430");
    EXPECT_EQ(row_of(areas, 10), " Specificity at cut-off, CT                0.7759      0.6473 to     0.8749");
    // With one test there is nothing to compare, so no line of a difference follows.
    EXPECT_EQ(row_of(areas, 11), "");
    const std::string& cutoffs = shots[1];
    EXPECT_EQ(row_of(cutoffs, 0), bar_one_cutoffs);
    EXPECT_EQ(row_of(cutoffs, 2), "         CT >= cut-off   Sensitivity   Specificity           LR+           LR-");
    // LR+ is 0.8627 / (1 - 0.7759) = 3.849 and LR- is (1 - 0.8627) / 0.7759 = 0.1769, worked from
    // the unrounded fractions.
    EXPECT_EQ(row_of(cutoffs, 6), "                     4        0.8627        0.7759         3.849        0.1769");
    const std::string& plot = shots[2];
    EXPECT_EQ(row_of(plot, 0), bar_plot);
    EXPECT_EQ(row_of(plot, 2), "Sensitivity");
    EXPECT_TRUE(shows(plot, 3, 0, cp437("     1┤")));
    EXPECT_TRUE(shows(plot, 19, 0, cp437("     0┤A")));  // the curve from (0, 0)
    EXPECT_EQ(row_of(plot, 21), "       0         0.25         0.5        0.75          1");
    EXPECT_EQ(row_of(shots[3], 0), bar_areas);  // F8 back to the areas
    EXPECT_EQ(row_of(shots[4], 0), bar_plot);
    EXPECT_EQ(row_of(shots[5], 0), bar_one_cutoffs);  // F5 from the plot: the cut-offs
}

TEST(RocResults, TwoTestsHaveATableEachAndTheComparison) {
    start();
    filled(2);
    // F5 goes to table A, then B, then A again. From the plot it opens table A, and Esc returns to
    // the menu.
    memory_keys({key_f5, key_f5, key_f5, key_f6, key_f5, key_esc});
    EXPECT_EQ(results(), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 6u);
    // The second area minus the first: 1/9 - 1 = -0.8889. The standard error is the root of 2/81,
    // 0.1571, which gives z = -5.657. The lower limit is shown as computed, not cut off at -1.
    EXPECT_EQ(row_of(shots[0], 16), " Difference in AUC, PCT - CRP             -0.8889      -1.197 to    -0.5809")
        << shot_text(shots[0]);
    EXPECT_EQ(row_of(shots[0], 17), " DeLong test, PCT vs CRP, z = -5.657               P < 0.0001");
    // Three patients have the condition and three do not, so the note on rough limits must appear.
    EXPECT_EQ(row_of(shots[0], 18), " Fewer than 10 patients with or without the condition: the limits are rough.");
    EXPECT_EQ(row_of(shots[1], 0), bar_cutoffs_a);
    EXPECT_EQ(row_of(shots[2], 0), bar_cutoffs_b);
    EXPECT_EQ(row_of(shots[2], 2), "        PCT <= cut-off   Sensitivity   Specificity           LR+           LR-");
    // Only patient 4, who has status 0, has a PCT of 0.1 or less. Sensitivity is 0/3 and
    // specificity 2/3, so LR+ is 0 and LR- is 1 / (2/3) = 1.5.
    EXPECT_EQ(row_of(shots[2], 3), "                   0.1             0        0.6667             0         1.500");
    EXPECT_EQ(row_of(shots[3], 0), bar_cutoffs_a);
    EXPECT_EQ(row_of(shots[4], 0), bar_plot);
    EXPECT_EQ(shot_bytes(shots[4], 4, 59, 8), "B  PCT  ") << shot_text(shots[4]);
    // The legend needs a mark of its own for places where the curves of both tests fall on one
    // cell.
    EXPECT_EQ(shot_bytes(shots[4], 5, 59, 8), "*  both ");
    EXPECT_EQ(row_of(shots[5], 0), bar_cutoffs_a);
}

}  // namespace
