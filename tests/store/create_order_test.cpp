// Creating a data set on a disk that is really full and with the program ended at every step:
// its data file is written before its catalogue record, so no record ever points at no data.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "store/catalogue.h"
#include "store/table_data.h"
#include "tests/support/crash_steps.h"
#include "tests/support/files_fixture.h"
#include "tests/support/small_disk.h"

namespace {

using namespace files_test;

const std::string old_catalogue = record_bytes("Zero", 0) + record_bytes("Two", 2);

int create_table() {
    store::table_data data;
    store::table_data_clear(data);
    set_title(data.title, "New one");
    data.rows = 2;
    data.columns = 2;
    store::catalogue_record record;
    record.number = store::number_new;
    return store::table_data_write(data, record);
}

void put_old_files() {
    file_put("TAB.DAT", old_catalogue);
    file_put("TAB0.DAT", std::string(240, '0'));
    file_put("TAB2.DAT", std::string(240, '2'));
    file_put("TAB1.DAT", "left by a data set whose record never got in");
}

TEST_F(FilesFixture, CreateOnAFullDiskLeavesNoRecordWithoutData) {
    file_test::small_disk disk;
    RecordProperty("tmpfs", disk.mounted ? "mounted" : "file size limit");
    put_old_files();
    // The catalogue's last block has room for another record; the data file needs a new one.
    disk.fill(static_cast<long>(old_catalogue.size()) + 63);
    EXPECT_EQ(create_table(), -2);
    EXPECT_TRUE(shown("Unable to write on the disk")) << all_shots();
    EXPECT_EQ(file_bytes("TAB.DAT"), old_catalogue);
    EXPECT_EQ(file_test::records_without_data("TAB.DAT", "TAB", 240), "");
    EXPECT_EQ(file_test::temporaries_after_start(), "");
}

TEST_F(FilesFixture, CreateEndedAtAnyStepLeavesNoRecordWithoutData) {
    const std::string new_data = [] {
        file_test::scratch_dir elsewhere;
        screen_test::start();
        create_table();
        return file_bytes("TAB0.DAT");
    }();
    int cut = file_test::crash_at_each_step(
        [] {
            for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
            put_old_files();
        },
        [] { create_table(); },
        [&](int step) {
            EXPECT_EQ(file_test::records_without_data("TAB.DAT", "TAB", 240), "") << step;
            EXPECT_EQ(file_test::temporaries_after_start(), "") << step;
            std::string catalogue = file_bytes("TAB.DAT");
            if (catalogue.size() > old_catalogue.size()) {
                EXPECT_EQ(file_bytes("TAB1.DAT"), new_data) << step;
            }
            if (step == 0) {
                EXPECT_EQ(catalogue, old_catalogue + record_bytes("New one", 1));
            }
        });
    EXPECT_GE(cut, 8) << "the lock, six steps of the data file, the record";
}

TEST_F(FilesFixture, StartUpRemovesOnlyTheTemporaryFilesOfProgramsThatAreGone) {
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = "TAB.DAT." + std::to_string(gone) + ".tmp";
    const std::string running = "PRINT.OUT." + std::to_string(::getppid()) + ".tmp";
    for (const std::string& name : {dead, running, std::string("notes.123.tmp"), std::string("TAB0.DAT")})
        file_put(name.c_str(), "x");
    store::stale_temporaries_remove();
    EXPECT_EQ(directory_names(), running + " TAB0.DAT notes.123.tmp ");
}

TEST_F(FilesFixture, SaveEndedWhileWritingLeavesNoTemporaryFile) {
    // Ended after the data file's first write: the unnamed temporary file goes with the program.
    file_put("TAB.DAT", old_catalogue);
    pid_t child = ::fork();
    if (child == 0) {
        store::file_fault_exit_at(3);  // the lock, the temporary file, its first write
        create_table();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == store::file_fault_exit_status);
    EXPECT_EQ(directory_names(), "TAB.DAT ");
}

}  // namespace
