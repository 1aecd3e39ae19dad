// Every write path of the catalogue and the data files with each of its steps failing in turn
// (as a full or write-protected disk makes them fail; the tests run as root, who is not stopped
// by permission bits, so the faults are injected): the old files stay whole and the user is told.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "store/catalogue.h"
#include "store/file_fault.h"
#include "store/mean_data.h"
#include "store/proportion_data.h"
#include "store/regression_data.h"
#include "store/table_data.h"
#include "tests/support/files_fixture.h"

namespace {

using namespace files_test;

const std::string old_catalogue = record_bytes("Zero", 0) + record_bytes("One", 1) + "xy";

TEST_F(FilesFixture, AddThatFailsLeavesTheCatalogueAsItWas) {
    for (bool existing : {true, false}) {
        store::catalogue_record record;
        with_each_fault(
            [&] {
                std::filesystem::remove("TAB.DAT");
                if (existing) file_put("TAB.DAT", old_catalogue);
                set_title(record.title, "Added");
                record.number = 33;
            },
            [&] { return store::catalogue_add("TAB.DAT", &record); },
            [&](int result, int step) {
                EXPECT_EQ(result, -2) << step;
                EXPECT_EQ(record.number, 33) << step;
                EXPECT_TRUE(shown("Unable to write on the disk")) << step << all_shots();
                if (existing) {
                    EXPECT_EQ(file_bytes("TAB.DAT"), old_catalogue) << step;
                } else {
                    EXPECT_FALSE(file_exists("TAB.DAT")) << step;
                }
                EXPECT_EQ(directory_names(), existing ? "TAB.DAT " : "") << step;
            },
            [&](int result) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(file_bytes("TAB.DAT"), existing ? old_catalogue.substr(0, 126) + record_bytes("Added", 2)
                                                          : record_bytes("Added", 0));
            });
    }
}

TEST_F(FilesFixture, RemoveAndUpdateThatFailLeaveTheCatalogueAsItWas) {
    struct rewrite_case {
        const char* what;
        std::function<int(store::catalogue_record&)> operation;
        std::string after;
    };
    const rewrite_case cases[] = {
        {"remove", [](store::catalogue_record& r) { return store::catalogue_remove("TAB.DAT", &r); },
         record_bytes("Zero", 0) + "xy"},
        {"update", [](store::catalogue_record& r) { return store::catalogue_update("TAB.DAT", &r); },
         record_bytes("Zero", 0) + record_bytes("Renamed", 1) + "xy"},
    };
    for (const rewrite_case& c : cases) {
        store::catalogue_record record;
        with_each_fault(
            [&] {
                file_put("TAB.DAT", old_catalogue);
                set_title(record.title, "Renamed");
                record.number = 1;
            },
            [&] { return c.operation(record); },
            [&](int result, int step) {
                EXPECT_EQ(result, -2) << c.what << step;
                EXPECT_TRUE(shown("Unable to write on the disk")) << c.what << step;
                EXPECT_EQ(file_bytes("TAB.DAT"), old_catalogue) << c.what << step;
                EXPECT_EQ(directory_names(), "TAB.DAT ") << c.what << step;
            },
            [&](int result) {
                EXPECT_EQ(result, 0) << c.what;
                EXPECT_EQ(file_bytes("TAB.DAT"), c.after) << c.what;
                EXPECT_EQ(directory_names(), "TAB.DAT ") << c.what;
            });
    }
}

// One kind of data set: its catalogue, data file, and a write of a data set with some values.
struct data_kind {
    const char* catalogue;
    const char* file;
    std::function<int(store::catalogue_record&)> write;
};

int write_table(store::catalogue_record& record) {
    store::table_data data;
    store::table_data_clear(data);
    set_title(data.title, "New title");
    data.rows = 2;
    return store::table_data_write(data, record);
}
int write_proportion(store::catalogue_record& record) {
    store::proportion_data data;
    store::proportion_data_clear(data);
    set_title(data.title, "New title");
    data.groups = 1;
    return store::proportion_data_write(data, record);
}
int write_mean(store::catalogue_record& record) {
    store::mean_data data;
    store::mean_data_clear(data);
    set_title(data.title, "New title");
    data.values[0] = 1.0;
    data.count1 = 1;
    return store::mean_data_write(data, record);
}
int write_regression(store::catalogue_record& record) {
    store::regression_data data;
    store::regression_data_clear(data);
    set_title(data.title, "New title");
    data.points[0] = 1.0;
    data.points[200] = 2.0;
    data.count = 1;
    return store::regression_data_write(data, record);
}

TEST_F(FilesFixture, DataFileThatCannotBeWrittenIsNotSaved) {
    const data_kind kinds[] = {{"TAB.DAT", "TAB5.DAT", write_table},
                               {"PRO.DAT", "PRO5.DAT", write_proportion},
                               {"MEA.DAT", "MEA5.DAT", write_mean},
                               {"REG.DAT", "REG5.DAT", write_regression}};
    const std::string old_record = record_bytes("Old title", 5);
    const std::string old_data = "old data of another length";
    for (const data_kind& kind : kinds) {
        store::catalogue_record record;
        std::string new_data;
        // The bytes a write gives, to tell them from the old ones.
        file_put(kind.catalogue, old_record);
        record.number = 5;
        ASSERT_EQ(kind.write(record), 0);
        new_data = file_bytes(kind.file);
        const std::string new_catalogue = record_bytes("New title", 5);
        ASSERT_EQ(file_bytes(kind.catalogue), new_catalogue);

        // The data file is written first, then the catalogue: once a failing run has left the new
        // data file, every later one does too.
        int data_failures = 0;
        bool data_written = false;
        int failures = with_each_fault(
            [&] {
                file_put(kind.catalogue, old_record);
                file_put(kind.file, old_data);
                set_title(record.title, "Old title");
                set_title(record.listed_title, "Old title");  // as the catalogue listed it
                record.number = 5;
                record.data_file = store::data_file_identity_of(kind.file);  // and its data file
            },
            [&] { return kind.write(record); },
            [&](int result, int step) {
                EXPECT_EQ(result, -2) << kind.file << step;
                EXPECT_TRUE(shown("Unable to write on the disk")) << kind.file << step;
                // Never a part of a file: the data file is old (nothing saved) or new (the
                // catalogue failed after it), the catalogue old.
                std::string data = file_bytes(kind.file);
                EXPECT_TRUE(data == old_data || data == new_data) << kind.file << step;
                if (data == old_data) ++data_failures;
                if (data_written) {
                    EXPECT_EQ(data, new_data) << kind.file << step;
                }
                data_written = data_written || data == new_data;
                EXPECT_EQ(file_bytes(kind.catalogue), old_record) << kind.file << step;
                EXPECT_EQ(directory_names(), std::string(kind.catalogue) + " " + kind.file + " ") << step;
            },
            [&](int result) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(file_bytes(kind.file), new_data);
                EXPECT_EQ(file_bytes(kind.catalogue), new_catalogue);
            });
        EXPECT_GT(data_failures, 0) << kind.file << ": faults in writing the data file";
        EXPECT_GT(failures, data_failures) << kind.file << ": faults in rewriting the catalogue";
        std::filesystem::remove(kind.file);
        std::filesystem::remove(kind.catalogue);
    }
}

TEST_F(FilesFixture, RealFailuresToo) {
    // A directory in the way of the data file: the rename fails for real.
    file_put("TAB.DAT", record_bytes("Old title", 0));
    std::filesystem::create_directory("TAB0.DAT");
    store::catalogue_record record;
    record.number = 0;
    EXPECT_EQ(write_table(record), -2);
    EXPECT_TRUE(shown("Unable to write on the disk"));
    EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("Old title", 0));
    EXPECT_EQ(directory_names(), "TAB.DAT TAB0.DAT ");

    // A directory where the catalogue should be: damaged, not a disk that cannot be written.
    shots.clear();
    std::filesystem::create_directory("PRO.DAT");
    EXPECT_EQ(store::catalogue_add("PRO.DAT", &record), -2);
    EXPECT_TRUE(shown("These data are damaged on disk!"));

    // A catalogue in a directory that is not there.
    shots.clear();
    EXPECT_EQ(store::catalogue_add("gone/MEA.DAT", &record), -2);
    EXPECT_TRUE(shown("Unable to write on the disk"));
}

}  // namespace
