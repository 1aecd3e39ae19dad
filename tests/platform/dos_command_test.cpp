// The DOS command lines on Linux: DEL of one file of the current directory, TYPE to the printer
// through whatever lp comes first on PATH, and command lines of any other form.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos_command.h"
#include "tests/support/scratch_dir.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing lp_args.txt shows up as a
// failed comparison.
std::string read_all(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next command runs.
void write_all(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// The current directory and the environment belong to the whole process, so each test gets a
// scratch directory of its own and TearDown puts both back.
class DosCommand : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        directory = file_test::temporary_directory("corvale_dos_").string();
        std::filesystem::current_path(directory);
        const char* path = std::getenv("PATH");
        old_path = path == nullptr ? "" : path;
        std::filesystem::create_directory("bin");
        write_all("bin/lp",
                  "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > lp_args.txt\necho chatter\nexit ${FAKE_LP_EXIT:-0}\n");
        ::chmod("bin/lp", 0755);
        ::setenv("PATH", (directory + "/bin:/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", old_path.c_str(), 1);
        ::unsetenv("FAKE_LP_EXIT");
        // The process leaves the scratch directory before it is deleted, so the next test's
        // current_path() still names an existing directory.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path previous;
    std::string directory, old_path;
};

TEST_F(DosCommand, DelRemovesThatOneFileOnly) {
    write_all("TAB3.DAT", "x");
    write_all("TAB4.DAT", "y");
    EXPECT_EQ(platform::dos_command("DEL TAB3.DAT"), 0);
    EXPECT_FALSE(std::filesystem::exists("TAB3.DAT"));
    EXPECT_TRUE(std::filesystem::exists("TAB4.DAT"));
    // A well-formed DEL that removes nothing gives 1, while a line of another form gives -1.
    EXPECT_EQ(platform::dos_command("DEL TAB3.DAT"), 1);  // no longer there
    EXPECT_EQ(platform::dos_command("del  TAB4.DAT "), 0);
    write_all("keep", "z");
    EXPECT_EQ(platform::dos_command("DEL *"), 1);  // no wildcards: a file named "*"
    EXPECT_TRUE(std::filesystem::exists("keep"));
}

TEST_F(DosCommand, LinesOfAnotherFormAreNotRun) {
    write_all("keep", "z");
    // Each line misses an accepted form by a little: no name, a path, a word too many, another
    // verb or another device.
    const char* const lines[] = {
        "",           "DEL",       "DEL bin/lp",       "DEL ../keep",          "DEL keep extra",
        "ERASE keep", "TYPE keep", "TYPE keep >LPT1:", "TYPE keep >PRN: more", "DEL .."};
    for (const char* line : lines) EXPECT_EQ(platform::dos_command(line), -1) << line;
    EXPECT_EQ(platform::dos_command(nullptr), -1);
    EXPECT_TRUE(std::filesystem::exists("keep"));
    EXPECT_TRUE(std::filesystem::exists("bin/lp"));
    EXPECT_FALSE(std::filesystem::exists("lp_args.txt"));
}

TEST_F(DosCommand, TypeToPrnRunsLpWithTheFileAsItsOnlyArgument) {
    write_all("REG12.PRT", "report\r\n");
    EXPECT_EQ(platform::dos_command("TYPE REG12.PRT >PRN:"), 0);
    EXPECT_EQ(read_all("lp_args.txt"), "1\nREG12.PRT\n");
    ::setenv("FAKE_LP_EXIT", "3", 1);
    // The exit status of lp comes back as the result, and lower case is accepted.
    EXPECT_EQ(platform::dos_command("type REG12.PRT >prn:"), 3);
    ::setenv("PATH", (directory + "/none").c_str(), 1);
    // PATH now names only a directory that was never created, so no lp can be found.
    EXPECT_EQ(platform::dos_command("TYPE REG12.PRT >PRN:"), -1);
    EXPECT_TRUE(std::filesystem::exists("REG12.PRT"));
}

}  // namespace
