// Two programs in one folder: creating at the same moment gives every data set its own number
// and record, and a save whose record another program changed or deleted meanwhile becomes a
// new data set instead of overwriting the other program's.
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "store/catalogue.h"
#include "store/catalogue_table.h"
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
