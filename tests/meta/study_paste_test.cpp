// Pasting into the studies tables of the meta-analysis entry screens on the memory console: whole
// rows of names, counts and subgroups from the first cell, one row of numbers from a middle cell, a
// header row and row labels left out, and a paste refused whole for a value its cell cannot take
// or for more rows than there are studies.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "meta/grid_studies.h"
#include "meta/review_entry.h"
#include "platform/key_codes.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "store/missing_values.h"
#include "tests/support/cp437_text.h"
#include "tests/support/screen_shots.h"
#include "ui/entry_screen.h"
#include "ui/field.h"

namespace {

using namespace platform;
using screen_test::shots;

store::meta_data two_by_two;
store::mec_data means;
store::meg_data estimates;

// The keys of a bracketed paste of the text (code page 437 bytes, as the key decoder gives them).
void paste(const std::string& text) {
    memory_keys({key_paste_begin});
    for (char c : text) memory_keys({static_cast<unsigned char>(c)});
    memory_keys({key_paste_end});
}

std::string padded(const std::string& text) {
    std::string s = text;
    s.resize(store::name_width, ' ');
    return s;
}

// Studies S1, S2, ... in the subgroup "Young", each with counts of its own.
void fresh_two_by_two(int studies) {
    store::meta_data& d = two_by_two;
    store::meta_data_clear(d);
    d.studies = studies;
    for (int i = 0; i < studies; ++i) {
        std::snprintf(d.study_names[i], sizeof d.study_names[i], "%s", padded("S" + std::to_string(i + 1)).c_str());
        std::snprintf(d.subgroup_names[i], sizeof d.subgroup_names[i], "%s", padded("Young").c_str());
        const std::int32_t counts[4] = {i + 1, 100, 2 * i + 1, 100};
        std::memcpy(d.counts[i], counts, sizeof counts);
    }
}

void fresh_means(int studies) {
    store::mec_data& d = means;
    store::mec_data_clear(d);
    d.head.studies = studies;
    for (int i = 0; i < studies; ++i) {
        std::snprintf(d.head.study_names[i], 11, "%s", padded("S" + std::to_string(i + 1)).c_str());
        std::snprintf(d.head.subgroup_names[i], 11, "%s", padded("Old").c_str());
        d.study[i] = {20 + i, 10.0 + i, 3.0, 22 + i, 11.0, 3.5};
    }
}

void fresh_estimates(int studies) {
    store::meg_data& d = estimates;
    store::meg_data_clear(d);
    d.head.studies = studies;
    d.head.kind = 1;
    for (int i = 0; i < studies; ++i) {
        std::snprintf(d.head.study_names[i], 11, "%s", padded("T" + std::to_string(i + 1)).c_str());
        d.study[i] = {0.8, 0.6, 1.1};
    }
}

// The two-by-two table edited on its own, from its first cell.
key two_by_two_table() { return meta::grid_studies(two_by_two, {12, 0}, 22, "Studies", "int.hlp", ui::mode_edit); }

// The studies table of an entry screen, its last element, from its first cell.
ui::entry_outcome table_of(const ui::entry_screen& screen, void* data) {
    int element = 4;
    return ui::entry_walk_from(screen, data, element);
}

std::string study_row(int i) {
    const store::meta_data& d = two_by_two;
    std::string s = std::string(d.study_names[i]) + "|";
    for (int k = 0; k < 4; ++k) s += std::to_string(d.counts[i][k]) + "|";
    return s + d.subgroup_names[i];
}

// Three spreadsheet rows into the first cell: every study's name, counts and subgroup, the fourth
// study untouched; a row without its subgroup keeps it, an empty value (between tabs, semicolons
// or commas) empties it. Among tabs a name keeps its blanks; a letter with an accent comes as its
// code page 437 code.
TEST(StudyPaste, ThreeWholeRowsFillTheTwoByTwoTableFromTheFirstCell) {
    struct {
        const char* text;
        const char* first;   // the first study's name
        const char* second;  // the second study's subgroup
    } cases[] = {
        {"\xC3\x84rzte A\t12\t100\t20\t100\tOld\r\nBeta\t8\t80\t10\t82\t\r\nGamma\t1\t20\t2\t21\r\n", "Ärzte A", ""},
        {"Alpha 12 100 20 100 Old\rBeta 8 80 10 82\rGamma 1 20 2 21", "Alpha", "Young"},
        {"Alpha,12,100,20,100,Old\nBeta,8,80,10,82,\nGamma,1,20,2,21\n", "Alpha", ""},
        {"Alpha;12;100;20;100;Old\nBeta;8;80;10;82\nGamma;1;20;2;21", "Alpha", "Young"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_test::start();
        fresh_two_by_two(4);
        paste(screen_test::cp437(c.text));
        memory_keys({key_esc});
        EXPECT_EQ(two_by_two_table(), key_esc);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_EQ(study_row(0), padded(screen_test::cp437(c.first)) + "|12|100|20|100|Old       ");
        EXPECT_EQ(study_row(1), "Beta      |8|80|10|82|" + padded(c.second));
        EXPECT_EQ(study_row(2), "Gamma     |1|20|2|21|Young     ");
        EXPECT_EQ(study_row(3), "S4        |4|100|7|100|Young     ");
        EXPECT_EQ(screen_bytes(15, 7, 10), "Beta      ");
        EXPECT_EQ(screen_bytes(15, 58, 5), "___82");
        EXPECT_EQ(screen_test::first_shot_with("ERROR"), -1);
    }
}

// One row of numbers into a middle cell of the means table: from the third study's treated mean
// to its control SD, the study's name, patients and subgroup and the other studies untouched.
TEST(StudyPaste, OneRowFromAMiddleCellOfTheMeansTable) {
    for (const char* text : {"12,5;4;48;14,25;3,5", "12.5\t4\t48\t14.25\t3.5\r\n", "12.5 4 48 14.25 3.5"}) {
        SCOPED_TRACE(text);
        screen_test::start();
        fresh_means(5);
        ui::entry_show(meta::mec_entry, &means);
        memory_keys({key_down, key_down, key_enter, key_enter});  // study 3, Trt mean
        paste(text);
        memory_keys({key_esc, 'y'});
        EXPECT_EQ(table_of(meta::mec_entry, &means), ui::entry_outcome::left);
        EXPECT_EQ(memory_keys_left(), 0);
        const store::mean_sd_record& s = means.study[2];
        EXPECT_EQ(s.patients_treated, 22);
        EXPECT_EQ(s.mean_treated, 12.5);
        EXPECT_EQ(s.sd_treated, 4.0);
        EXPECT_EQ(s.patients_control, 48);
        EXPECT_EQ(s.mean_control, 14.25);
        EXPECT_EQ(s.sd_control, 3.5);
        EXPECT_STREQ(means.head.study_names[2], "S3        ");
        EXPECT_STREQ(means.head.subgroup_names[2], "Old       ");
        EXPECT_EQ(means.study[1].mean_treated, 11.0);
        EXPECT_EQ(means.study[3].patients_control, 25);
        EXPECT_EQ(screen_bytes(16, 25, 41), "____12.5 _______4 ___48 ___14.25 _____3.5");
    }
}

// A header row, or a first column of row labels, is left out and row 24 says so until the next
// key; a column of names pasted into the names is data, not labels.
TEST(StudyPaste, AHeaderRowAndRowLabelsAreLeftOut) {
    screen_test::start();
    fresh_two_by_two(3);
    paste(
        "Study\tTrt events\tTrt total\tCtl events\tCtl total\tSubgroup\r\nAlpha\t12\t100\t20\t100\tOld\r\n"
        "Beta\t8\t80\t10\t82\tOld\r\n");
    memory_keys({key_down, key_esc});
    EXPECT_EQ(two_by_two_table(), key_esc);
    EXPECT_EQ(study_row(0), "Alpha     |12|100|20|100|Old       ");
    EXPECT_EQ(study_row(1), "Beta      |8|80|10|82|Old       ");
    EXPECT_EQ(study_row(2), "S3        |3|100|5|100|Young     ");
    const std::string header = " The first row, not numbers, was taken for a header and left out.";
    EXPECT_EQ(screen_test::shots_showing(header), 1);
    EXPECT_EQ(screen_bytes(24, 0, 20), std::string(20, ' '));

    // Labels before the counts pasted into the first count of the second study.
    screen_test::start();
    fresh_two_by_two(3);
    memory_keys({key_down, key_enter});
    paste("Alpha 12 100 20 100\nBeta 8 80 10 82");
    memory_keys({key_esc});
    EXPECT_EQ(two_by_two_table(), key_esc);
    EXPECT_EQ(study_row(0), "S1        |1|100|1|100|Young     ");
    EXPECT_EQ(study_row(1), "S2        |12|100|20|100|Young     ");
    EXPECT_EQ(study_row(2), "S3        |8|80|10|82|Young     ");
    EXPECT_EQ(screen_test::shots_showing(" The first column, not numbers, was taken for row labels and left out."), 1);

    // The same from the first cell: the names go into the names.
    screen_test::start();
    fresh_two_by_two(3);
    paste("Alpha 12 100 20 100\nBeta 8 80 10 82");
    memory_keys({key_esc});
    EXPECT_EQ(two_by_two_table(), key_esc);
    EXPECT_EQ(study_row(0), "Alpha     |12|100|20|100|Young     ");
    EXPECT_EQ(study_row(1), "Beta      |8|80|10|82|Young     ");
    EXPECT_EQ(screen_test::first_shot_with("not numbers"), -1);
}

// The first value that its cell cannot take, as the cell's field would take it typed, refuses the
// whole paste with a box naming its row, column and value: nothing changes, and the edit goes on.
TEST(StudyPaste, AValueItsCellCannotTakeRefusesTheWholePaste) {
    struct {
        const char* text;
        const char* box;
    } cases[] = {
        {"Alpha\t12\t1x0\t20\t100", "Row 1, column 3: \"1x0\" is not a number."},
        {"Alpha\t12\t100\t20\t100\r\nBeta\t8\t80\t10\t-", "Row 2, column 5: \"-\" is not a number."},
        {"Alpha\t123456", "Row 1, column 2: \"123456\" is too long for the field."},
        {"Alpha trial\t1", "Row 1, column 1: \"Alpha trial\" is too long for the field."},
        {"Alpha\t1\t2\t3\t4\tOl\x7F", "Row 1, column 6: \"Ol?\" cannot be a name."},
        {"Alpha\t1\t2\t3\t4\tOld\tmore", "Row 1, column 7: \"more\" is outside the grid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen_test::start();
        fresh_two_by_two(3);
        const store::meta_data before = two_by_two;
        paste(c.text);
        memory_keys({key_enter, key_esc});  // the box, then the edit of the first cell again
        EXPECT_EQ(two_by_two_table(), key_esc);
        EXPECT_EQ(memory_keys_left(), 0);
        int box = screen_test::first_shot_with(c.box);
        ASSERT_GE(box, 0);
        EXPECT_TRUE(screen_test::shot_has(shots[static_cast<std::size_t>(box)], "Nothing was pasted."));
        EXPECT_EQ(std::memcmp(&two_by_two, &before, sizeof before), 0);
        EXPECT_EQ(screen_bytes(14, 7, 10), "S1        ");
    }
    // A real that the estimate's field does not take, from the second cell of the estimates table.
    screen_test::start();
    fresh_estimates(2);
    ui::entry_show(meta::meg_entry, &estimates);
    memory_keys({key_enter});
    paste("0.5\t0.2\t1.25\r\n0.7\t0.5.1\t0.9");
    memory_keys({key_enter, key_esc});
    EXPECT_EQ(table_of(meta::meg_entry, &estimates), ui::entry_outcome::left);
    EXPECT_GE(screen_test::first_shot_with("Row 2, column 3: \"0.5.1\" is not a number."), 0);
    EXPECT_EQ(estimates.study[0].estimate, 0.8);
}

// More rows than the studies from the paste's cell on: refused whole, the number of studies being
// set above the table; empty lines after the last row ask for no study. A paste longer than
// paste_limit is refused too.
TEST(StudyPaste, APasteLongerThanTheTableIsRefusedWhole) {
    screen_test::start();
    fresh_two_by_two(3);
    const store::meta_data before = two_by_two;
    memory_keys({key_down});
    paste("A\t1\t2\t3\t4\nB\t1\t2\t3\t4\nC\t1\t2\t3\t4\n");
    memory_keys({key_enter, key_esc});
    EXPECT_EQ(two_by_two_table(), key_esc);
    int box = screen_test::first_shot_with("The paste has 3 rows; from study 2 the table has 2 studies.");
    ASSERT_GE(box, 0);
    EXPECT_TRUE(screen_test::shot_has(shots[static_cast<std::size_t>(box)],
                                      "Raise the number of studies above the table first."));
    EXPECT_EQ(std::memcmp(&two_by_two, &before, sizeof before), 0);

    screen_test::start();
    fresh_two_by_two(3);
    memory_keys({key_down});
    paste("A\t1\t2\t3\t4\r\nB\t1\t2\t3\t4\r\n\r\n\t\t\r\n");
    memory_keys({key_esc});
    EXPECT_EQ(two_by_two_table(), key_esc);
    EXPECT_EQ(study_row(2), "B         |1|2|3|4|Young     ");
    EXPECT_EQ(screen_test::first_shot_with("ERROR"), -1);

    // Without pictures of the screen (one a key would be 65,537 of them): the box takes F4, which
    // would otherwise end the edit, and nothing changes.
    platform::memory_console_start();
    fresh_two_by_two(3);
    paste(std::string(65537, '1'));
    memory_keys({key_f4, key_esc});
    EXPECT_EQ(two_by_two_table(), key_esc);
    EXPECT_EQ(std::memcmp(&two_by_two, &before, sizeof before), 0);
}

}  // namespace
