// Real failures of the disk, not injected ones: a write-protected directory and files (written by
// an unprivileged child process when the test runs as root, since permission bits do not stop
// root) and a disk that fills up (a file size limit), for the catalogue, a data file and PRINT.OUT.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/memory_console.h"
#include "store/catalogue.h"
#include "store/table_data.h"
#include "tests/support/files_fixture.h"
#include "ui/print_results.h"

namespace {

using namespace files_test;

const std::string old_catalogue = record_bytes("Zero", 0) + record_bytes("One", 1);
const std::string old_data = "old table data";
const std::string old_print_out = "earlier run\r\n";

void put_old_files() {
    file_put("TAB.DAT", old_catalogue);
    file_put("TAB1.DAT", old_data);
    file_put("PRINT.OUT", old_print_out);
}

int write_table() {
    store::table_data data;
    store::table_data_clear(data);
    set_title(data.title, "New title");
    data.rows = 2;
    data.columns = 2;
    store::catalogue_record record;
    record.number = 1;
    return store::table_data_write(data, record);
}

void long_report(const report::sink& out, const void*) {
    for (int k = 0; k < 200; ++k) report::format(out, "line %3d of a report that fills the disk\n", k);
}

// Adds, writes a data set and appends a report; each must fail with the message and leave the
// old files as they were.
void every_write_fails() {
    store::catalogue_record added;
    set_title(added.title, "Added");
    added.number = 33;
    shots.clear();
    EXPECT_EQ(store::catalogue_add("TAB.DAT", &added), -2);
    EXPECT_EQ(added.number, 33);
    EXPECT_TRUE(shown("Unable to write on the disk")) << all_shots();

    shots.clear();
    EXPECT_EQ(write_table(), -2);
    EXPECT_TRUE(shown("Unable to write on the disk")) << all_shots();

    shots.clear();
    platform::memory_keys({'N'});
    ui::print_results("TAB1.PRT", long_report, nullptr);
    EXPECT_TRUE(shown("Unable to write on the disk")) << all_shots();

    EXPECT_EQ(file_bytes("TAB.DAT"), old_catalogue);
    EXPECT_EQ(file_bytes("TAB1.DAT"), old_data);
    EXPECT_EQ(file_bytes("PRINT.OUT"), old_print_out);
    EXPECT_EQ(directory_names(), "PRINT.OUT TAB.DAT TAB1.DAT ");
}

// Runs body as the user nobody in a child process when this one is root; its failures fail
// the test through the child's exit status.
void unprivileged(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        if (dropped) body();
        ::_exit(dropped && !::testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged run failed";
}

// The directory and its files write-protected, as on a write-protected disk: a folder that is
// read-only alone still lets its owner write into the files it holds.
TEST_F(FilesFixture, WriteProtectedDirectoryKeepsTheOldFiles) {
    put_old_files();
    for (const char* file : {"TAB.DAT", "TAB1.DAT", "PRINT.OUT"}) ASSERT_EQ(::chmod(file, 0444), 0);
    ASSERT_EQ(::chmod(directory.c_str(), 0555), 0);
    unprivileged(every_write_fails);
    ::chmod(directory.c_str(), 0700);
    for (const char* file : {"TAB.DAT", "TAB1.DAT", "PRINT.OUT"}) ::chmod(file, 0644);
    EXPECT_EQ(file_bytes("TAB.DAT"), old_catalogue);
    EXPECT_EQ(file_bytes("TAB1.DAT"), old_data);
    EXPECT_EQ(file_bytes("PRINT.OUT"), old_print_out);
}

TEST_F(FilesFixture, FullDiskKeepsTheOldFiles) {
    put_old_files();
    // No file may grow past 130 bytes: the catalogue has room for a part of a record only, the
    // data file and the report none at all.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto old_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 130;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    every_write_fails();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_signal);
}

}  // namespace
