// Two programs in one folder: creating at the same moment gives every data set its own number
// and record, and a save whose record another program changed or deleted meanwhile becomes a
// new data set instead of overwriting the other program's.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "store/catalogue.h"
#include "store/catalogue_table.h"
#include "store/data_kinds.h"
#include "store/data_set_add.h"
#include "store/regression_data.h"
#include "store/table_data.h"
#include "tests/support/crash_steps.h"
#include "tests/support/files_fixture.h"
#include "tests/support/two_programs.h"

namespace {

using namespace files_test;

store::table_data table_titled(const char* title, int first_count) {
    store::table_data data;
    store::table_data_clear(data);
    set_title(data.title, title);
    data.rows = 2;
    data.columns = 2;
    data.counts[0] = first_count;
    return data;
}

int count_in(const char* file) {
    store::table_data data;
    store::catalogue_record record;
    std::string name(file);
    record.number = static_cast<std::int16_t>(std::stoi(name.substr(3)));
    return store::table_data_read(data, record) == 0 ? data.counts[0] : -1;
}

// What program A opened: data set 0 as the catalogue listed it.
store::catalogue_record opened_zero() {
    store::catalogue_table table;
    EXPECT_TRUE(store::catalogue_table_load("TAB.DAT", table));
    return table.records[0];
}

TEST_F(FilesFixture, SaveAfterAnotherProgramDeletedAndRecreatedTheNumberSavesAsNew) {
    file_put("TAB.DAT", record_bytes("Zero", 0));
    store::catalogue_record a = opened_zero();
    ASSERT_EQ(store::table_data_write(table_titled("Zero", 1), a), 0);

    // Program B deletes data set 0 and creates one that gets number 0 again.
    store::catalogue_record b = opened_zero();
    ASSERT_EQ(store::catalogue_remove("TAB.DAT", &b), 0);
    b.number = store::number_new;
    ASSERT_EQ(store::table_data_write(table_titled("Bee", 2), b), 0);
    ASSERT_EQ(b.number, 0);

    shots.clear();
    ASSERT_EQ(store::table_data_write(table_titled("Zero edited", 3), a), 0);
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("Bee", 0) + record_bytes("Zero edited", 1));
    EXPECT_EQ(count_in("TAB0.DAT"), 2);
    EXPECT_EQ(count_in("TAB1.DAT"), 3);
    EXPECT_TRUE(shown("This data set was changed or deleted by another program;")) << all_shots();
    EXPECT_TRUE(shown("your data were saved as a new data set.")) << all_shots();

    // Saved again, it is its own new data set: no second copy, no message.
    shots.clear();
    ASSERT_EQ(store::table_data_write(table_titled("Zero edited", 4), a), 0);
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("Bee", 0) + record_bytes("Zero edited", 1));
    EXPECT_FALSE(shown("your data were saved as a new data set."));
}

TEST_F(FilesFixture, SaveAfterAnotherProgramRenamedTheDataSetSavesAsNew) {
    file_put("TAB.DAT", record_bytes("Zero", 0));
    store::catalogue_record a = opened_zero();
    store::catalogue_record b = opened_zero();
    ASSERT_EQ(store::table_data_write(table_titled("Renamed by B", 2), b), 0);
    shots.clear();
    ASSERT_EQ(store::table_data_write(table_titled("Zero", 3), a), 0);
    EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("Renamed by B", 0) + record_bytes("Zero", 1));
    EXPECT_EQ(count_in("TAB0.DAT"), 2);
    EXPECT_TRUE(shown("your data were saved as a new data set."));
}

// A regression of the given title and first point, as an import by the command line adds it.
store::regression_data points_titled(const char* title, double first_x) {
    store::regression_data data;
    store::regression_data_clear(data);
    set_title(data.title, title);
    data.points[0] = first_x;
    data.points[200] = 1;
    data.count = 1;
    return data;
}

int command_line_import(const char* title, double first_x) {
    store::regression_data data = points_titled(title, first_x);
    store::catalogue_record record;
    std::memcpy(record.title, data.title, sizeof record.title);
    return store::data_set_add(record, store::regression_kind.write, &data) == 0 ? record.number : -1;
}

double first_x_in(int number) {
    store::regression_data data;
    store::catalogue_record record;
    record.number = static_cast<std::int16_t>(number);
    return store::regression_data_read(data, record) == 0 ? data.points[0] : -1;
}

// The list of a screen: the catalogue as it shows it, each record with its data file as it was.
store::catalogue_record listed_first(const char* catalogue) {
    store::catalogue_table table;
    EXPECT_TRUE(store::catalogue_table_load(catalogue, table));
    return table.records[0];
}

void data_file_removed(const store::catalogue_record& record, const void*) {
    std::filesystem::remove("REG" + std::to_string(record.number) + ".DAT");
}

// Screens A and B on one folder: A opens the regression "t" that the command line imported, B
// deletes it, the command line imports another "t", which takes number 0 again. A's F2 saves its
// old points as a new data set and says so; A's Delete, answered Y, deletes nothing.
TEST_F(FilesFixture, ASaveOrDeleteOfADataSetDeletedAndImportedAgainUnderItsNumberAndTitleKeepsTheNewOne) {
    ASSERT_EQ(command_line_import("t", 1), 0);
    store::catalogue_record a = listed_first("REG.DAT");  // A: Use
    store::regression_data a_points;
    ASSERT_EQ(store::regression_kind.read(&a_points, a), 0);
    store::catalogue_record a_delete = listed_first("REG.DAT");  // A: Delete, its box still open
    store::catalogue_record b = listed_first("REG.DAT");         // B: Delete, answered Y
    ASSERT_EQ(store::catalogue_remove("REG.DAT", &b, data_file_removed), 0);
    ASSERT_EQ(command_line_import("t", 2), 0);
    const std::string new_file = file_bytes("REG0.DAT");

    shots.clear();
    ASSERT_EQ(store::catalogue_remove("REG.DAT", &a_delete, data_file_removed), -3);
    EXPECT_TRUE(shown("nothing was deleted.")) << all_shots();
    EXPECT_EQ(file_bytes("REG.DAT"), record_bytes("t", 0));
    EXPECT_EQ(file_bytes("REG0.DAT"), new_file);

    shots.clear();
    a_points.points[1] = 3;  // A's edit, then F2
    a_points.points[201] = 4;
    ASSERT_EQ(store::regression_data_write(a_points, a), 0);
    EXPECT_EQ(a.number, 1);
    EXPECT_TRUE(shown("your data were saved as a new data set.")) << all_shots();
    EXPECT_EQ(file_bytes("REG.DAT"), record_bytes("t", 0) + record_bytes("t", 1));
    EXPECT_EQ(file_bytes("REG0.DAT"), new_file);
    EXPECT_EQ(first_x_in(1), 1);

    // A's next F2 saves over what A saved, without a word; so does the command line's set once
    // listed again, by another screen.
    shots.clear();
    ASSERT_EQ(store::regression_data_write(a_points, a), 0);
    EXPECT_EQ(a.number, 1);
    store::catalogue_record c = listed_first("REG.DAT");
    store::regression_data c_points = points_titled("t", 5);
    ASSERT_EQ(store::regression_data_write(c_points, c), 0);
    EXPECT_EQ(c.number, 0);
    EXPECT_EQ(first_x_in(0), 5);
    EXPECT_TRUE(shots.empty()) << all_shots();
    EXPECT_EQ(file_bytes("REG.DAT"), record_bytes("t", 0) + record_bytes("t", 1));
}

// A data file rewritten by another program (the same number, the same title, the same size)
// is a change all the same: the save goes to a new data set.
TEST_F(FilesFixture, ADataFileRewrittenByAnotherProgramMeanwhileIsNotSavedOver) {
    ASSERT_EQ(command_line_import("t", 1), 0);
    store::catalogue_record a = listed_first("REG.DAT");
    store::catalogue_record b = listed_first("REG.DAT");
    ASSERT_EQ(store::regression_data_write(points_titled("t", 2), b), 0);
    EXPECT_EQ(b.number, 0);
    ASSERT_EQ(store::regression_data_write(points_titled("t", 3), a), 0);
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(first_x_in(0), 2);
    EXPECT_EQ(first_x_in(1), 3);
}

TEST_F(FilesFixture, TwoProgramsCreatingAtOnceGetNumbersOfTheirOwn) {
    static constexpr int per_program = 20;
    file_test::two_programs_at_once([](int p) {
        screen_test::start();
        int failed = 0;
        for (int k = 0; k < per_program; ++k) {
            store::catalogue_record record;
            record.number = store::number_new;
            std::string title = std::string(1, static_cast<char>('A' + p)) + std::to_string(k);
            failed += store::table_data_write(table_titled(title.c_str(), 100 * p + k), record) != 0;
        }
        return failed;
    });
    store::catalogue_table table;
    ASSERT_TRUE(store::catalogue_table_load("TAB.DAT", table));
    ASSERT_EQ(table.whole, 2 * per_program);
    std::set<int> numbers;
    for (int k = 0; k < table.count; ++k) {
        numbers.insert(table.records[k].number);
        // Each record's file holds the count its program wrote under that title.
        std::string title(table.records[k].title, 3);
        int expected = 100 * (title[0] - 'A') + std::stoi(title.substr(1));
        EXPECT_EQ(count_in(("TAB" + std::to_string(table.records[k].number) + ".DAT").c_str()), expected) << title;
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(2 * per_program));
    EXPECT_EQ(file_test::records_without_data("TAB.DAT", "TAB", 240), "");
}

}  // namespace
