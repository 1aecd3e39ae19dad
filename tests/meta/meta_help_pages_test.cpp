// The seven pages of this program (the literature guide and the meta-analysis screens): one
// screen page each, in the form help_show reads, and shown line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/screen_shots.h"
#include "ui/help.h"

namespace {

const char* const pages[] = {"lit1.hlp", "lit2.hlp", "lit3.hlp", "lit4.hlp", "lit5.hlp", "lit6.hlp", "met.hlp"};

std::filesystem::path help_dir() { return std::filesystem::path(CORVALE_SOURCE_DIR) / "help"; }

std::string page_bytes(const char* name) {
    std::ifstream in(help_dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines split at CR LF; false when a CR or LF stands alone or the last line has no end.
bool crlf_lines(const std::string& bytes, std::vector<std::string>& lines) {
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find("\r\n", from);
        if (end == std::string::npos) return false;
        std::string line = bytes.substr(from, end - from);
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        lines.push_back(line);
        from = end + 2;
    }
    return true;
}

TEST(MetaHelpPages, EachIsOnePageOfCodePage437LinesWithCrLf) {
    for (const char* name : pages) {
        SCOPED_TRACE(name);
        std::string bytes = page_bytes(name);
        ASSERT_FALSE(bytes.empty());
        std::vector<std::string> lines;
        ASSERT_TRUE(crlf_lines(bytes, lines));
        EXPECT_GE(lines.size(), 10u);
        EXPECT_LE(lines.size(), 21u);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_LE(lines[k].size(), 80u) << "line " << k + 1;
            for (unsigned char c : lines[k]) EXPECT_GE(c, 32) << "line " << k + 1 << " byte " << int(c);
        }
    }
}

struct in_help_dir {
    std::filesystem::path old_dir = std::filesystem::current_path();
    in_help_dir() { std::filesystem::current_path(help_dir()); }
    ~in_help_dir() { std::filesystem::current_path(old_dir); }
};

TEST(MetaHelpPages, HelpShowPutsEveryLineOnItsRow) {
    in_help_dir here;
    for (const char* name : pages) {
        SCOPED_TRACE(name);
        std::vector<std::string> lines;
        ASSERT_TRUE(crlf_lines(page_bytes(name), lines));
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
