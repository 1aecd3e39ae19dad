// A FIFO, a device or a directory where a catalogue, a data file or a print file belongs is
// refused at once (never waited for), and symbolic links are read and rewritten through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/memory_console.h"
#include "store/catalogue.h"
#include "store/table_data.h"
#include "tests/support/files_fixture.h"
#include "ui/catalogue_select.h"
#include "ui/print_results.h"

namespace {

using namespace files_test;
namespace fs = std::filesystem;

enum special_kind { fifo, device, directory_kind };
const char* const special_names[] = {"a FIFO", "a device", "a directory"};

void make_special(const char* name, special_kind kind) {
    bool made = false;
    if (kind == fifo) made = ::mkfifo(name, 0666) == 0;
    // A link to the null device where nodes cannot be made.
    if (kind == device) made = ::mknod(name, S_IFCHR | 0666, makedev(1, 3)) == 0 || ::symlink("/dev/null", name) == 0;
    if (kind == directory_kind) made = fs::create_directory(name);
    ASSERT_TRUE(made) << name;
}

store::table_data two_by_two(const char* title) {
    store::table_data data;
    store::table_data_clear(data);
    set_title(data.title, title);
    data.rows = 2;
    data.columns = 2;
    return data;
}

void report(const report::sink& out, const void*) { report::put(out, "a report\n"); }

// Runs body in a child that an alarm ends after 10 seconds: a blocked open fails the test
// instead of hanging it.
void without_hanging(const std::function<void()>& body) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10);
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << ": it blocked";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(FilesFixture, SpecialFilesAreRefusedAtOnce) {
    for (special_kind kind : {fifo, device, directory_kind}) {
        SCOPED_TRACE(special_names[kind]);
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
        without_hanging([&] {
            screen_test::start();
            store::catalogue_record record;
            // The catalogue.
            make_special("TAB.DAT", kind);
            EXPECT_EQ(ui::catalogue_select("TAB.DAT", &record), -1);
            EXPECT_TRUE(shown("These data are damaged on disk!")) << all_shots();
            shots.clear();
            record.number = store::number_new;
            EXPECT_EQ(store::table_data_write(two_by_two("New"), record), -2);
            EXPECT_TRUE(shown("These data are damaged on disk!")) << all_shots();
            fs::remove("TAB.DAT");

            // The data file, its record in a good catalogue.
            file_put("TAB.DAT", record_bytes("Zero", 0));
            make_special("TAB0.DAT", kind);
            store::table_data data = two_by_two("Zero");
            record.number = 0;
            shots.clear();
            EXPECT_LT(store::table_data_read(data, record), 0);
            EXPECT_TRUE(shown("These data are damaged on disk!")) << all_shots();
            shots.clear();
            EXPECT_EQ(store::table_data_write(two_by_two("Zero"), record), -2);
            EXPECT_TRUE(shown("Unable to write on the disk")) << all_shots();
            EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("Zero", 0));

            // PRINT.OUT and a print file.
            for (const char* name : {"PRINT.OUT", "TAB0.PRT"}) {
                make_special(name, kind);
                shots.clear();
                platform::memory_keys({name[0] == 'P' ? 'N' : 'Y'});
                ui::print_results("TAB0.PRT", report, nullptr);
                EXPECT_TRUE(shown("Unable to write on the disk")) << name << all_shots();
            }
        });
    }
}

TEST_F(FilesFixture, LinkedCatalogueAndDataFileStayLinksAfterSaves) {
    fs::create_directory("shared");
    file_put("shared/TAB.DAT", record_bytes("Zero", 0));
    file_put("shared/TAB0.DAT", std::string(240, '0'));
    ASSERT_EQ(::symlink("shared/TAB.DAT", "TAB.DAT"), 0);
    ASSERT_EQ(::symlink("shared/TAB0.DAT", "TAB0.DAT"), 0);

    store::catalogue_record record;
    ASSERT_EQ(ui::catalogue_select("TAB.DAT", &record), -1);  // Esc: no key was typed
    record.number = 0;
    set_title(record.listed_title, "Zero");
    ASSERT_EQ(store::table_data_write(two_by_two("Renamed"), record), 0);  // data, then the title
    record.number = store::number_new;
    ASSERT_EQ(store::table_data_write(two_by_two("Added"), record), 0);  // a record appended

    EXPECT_TRUE(fs::is_symlink("TAB.DAT"));
    EXPECT_TRUE(fs::is_symlink("TAB0.DAT"));
    EXPECT_EQ(file_bytes("shared/TAB.DAT"), record_bytes("Renamed", 0) + record_bytes("Added", 1));
    store::table_data back;
    record.number = 0;
    ASSERT_EQ(store::table_data_read(back, record), 0);
    EXPECT_EQ(back.rows, 2);
    EXPECT_EQ(directory_names(), "TAB.DAT TAB0.DAT TAB1.DAT shared ");
    EXPECT_EQ(file_test::to_hex(file_bytes("shared/TAB0.DAT")), file_test::to_hex(file_bytes("TAB1.DAT")));
}

}  // namespace

namespace {

// A number that no record names is a new data file, whatever has its name: a link is replaced,
// never written through, and a folder is skipped for the next free number.
TEST_F(FilesFixture, ANewDataSetNeverWritesThroughALinkAndSkipsAFolder) {
    file_put("notes.txt", "my notes");
    ASSERT_EQ(::symlink("notes.txt", "TAB0.DAT"), 0);
    fs::create_directory("TAB1.DAT");
    store::catalogue_record record;
    record.number = store::number_new;
    ASSERT_EQ(store::table_data_write(two_by_two("New"), record), 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(file_bytes("notes.txt"), "my notes");
    EXPECT_FALSE(fs::is_symlink("TAB0.DAT"));
    EXPECT_EQ(fs::file_size("TAB0.DAT"), 240u);

    EXPECT_TRUE(store::data_number_blocked("TAB.DAT", 1));
    EXPECT_FALSE(store::data_number_blocked("TAB.DAT", 2));
    record.number = store::number_new;
    ASSERT_EQ(store::table_data_write(two_by_two("Next"), record), 0);
    EXPECT_EQ(record.number, 2);
    EXPECT_TRUE(fs::is_directory("TAB1.DAT"));
    EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("New", 0) + record_bytes("Next", 2));
    EXPECT_TRUE(shots.empty()) << all_shots();
}

}  // namespace
