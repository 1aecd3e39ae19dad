// The ten help pages delivered with the programs: one screen page each, in the form help_show reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/screen_shots.h"
#include "ui/help.h"

namespace {

const char* const help_names[] = {"tab.hlp", "pro.hlp", "mea.hlp", "reg.hlp", "men.hlp",
                                  "dec.hlp", "sel.hlp", "int.hlp", "flo.hlp", "str.hlp"};

std::filesystem::path help_dir() { return std::filesystem::path(CORVALE_SOURCE_DIR) / "help"; }

// The lines of the file, split at CR LF; false when a CR or LF stands anywhere else.
bool crlf_lines(const std::string& bytes, std::vector<std::string>& lines) {
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\n') return false;
        if (c != '\r') {
            line += c;
            continue;
        }
        if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') return false;
        lines.push_back(line);
        line.clear();
        ++i;
    }
    return line.empty();  // the last line is ended too
}

bool shown_byte(unsigned char c) { return (c >= 14 && c <= 27) || c >= 32; }

TEST(HelpFiles, EveryPageFitsTheScreenInTheFormHelpShowReads) {
    for (const char* name : help_names) {
        SCOPED_TRACE(name);
        std::ifstream in(help_dir() / name, std::ios::binary);
        ASSERT_TRUE(in.is_open());
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        ASSERT_TRUE(crlf_lines(bytes, lines));
        EXPECT_GE(lines.size(), 5u);
        EXPECT_LE(lines.size(), 21u);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_LE(lines[k].size(), 80u) << "line " << k + 1;
            for (unsigned char c : lines[k]) EXPECT_TRUE(shown_byte(c)) << "line " << k + 1 << " byte " << int(c);
        }
    }
}

// Works in the help folder for the scope, as the programs do beside their help files.
struct in_help_dir {
    std::filesystem::path old_dir = std::filesystem::current_path();
    in_help_dir() { std::filesystem::current_path(help_dir()); }
    ~in_help_dir() { std::filesystem::current_path(old_dir); }
};

TEST(HelpFiles, EveryLineAppearsOnItsOwnRowOfThePage) {
    in_help_dir here;
    for (const char* name : help_names) {
        SCOPED_TRACE(name);
        std::ifstream in(name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        ASSERT_TRUE(crlf_lines(bytes, lines));
        screen_test::start();
        platform::memory_keys({' '});
        ui::help_show(name);
        ASSERT_EQ(screen_test::shots.size(), 1u);
        for (std::size_t k = 0; k < 21; ++k) {
            std::string want = k < lines.size() ? lines[k] : "";
            want.resize(80, ' ');
            EXPECT_EQ(screen_test::shot_bytes(screen_test::shots[0], 2 + static_cast<int>(k), 0, 80), want) << k + 1;
        }
    }
}

}  // namespace
