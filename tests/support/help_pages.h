// Test support for the help pages delivered with the programs: each one screen page in the form
// help_show reads, and shown by it line for line.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/screen_shots.h"
#include "ui/help.h"

namespace help_test {

inline std::filesystem::path help_dir() { return std::filesystem::path(CORVALE_SOURCE_DIR) / "help"; }

inline std::string page_bytes(const char* name) {
    std::ifstream in(help_dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of the file, split at CR LF; false when a CR or LF stands anywhere else or the last
// line has no end.
inline bool crlf_lines(const std::string& bytes, std::vector<std::string>& lines) {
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
    return line.empty();
}

// At least min_lines and at most 21 lines of at most 80 characters, CR LF, no control bytes.
inline void expect_one_page(const char* name, std::size_t min_lines) {
    SCOPED_TRACE(name);
    std::string bytes = page_bytes(name);
    ASSERT_FALSE(bytes.empty());
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(bytes, lines));
    EXPECT_GE(lines.size(), min_lines);
    EXPECT_LE(lines.size(), 21u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_LE(lines[k].size(), 80u) << "line " << k + 1;
        for (unsigned char c : lines[k]) EXPECT_GE(c, 32) << "line " << k + 1 << " byte " << int(c);
    }
}

// help_show, run beside the help files as the programs are, puts line k on screen row 2 + k.
inline void expect_shown_line_for_line(const char* name) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(page_bytes(name), lines));
    std::filesystem::path old_dir = std::filesystem::current_path();
    std::filesystem::current_path(help_dir());
    screen_test::start();
    platform::memory_keys({' '});
    ui::help_show(name);
    std::filesystem::current_path(old_dir);
    ASSERT_EQ(screen_test::shots.size(), 1u);
    for (std::size_t k = 0; k < 21; ++k) {
        std::string want = k < lines.size() ? lines[k] : "";
        want.resize(80, ' ');
        EXPECT_EQ(screen_test::shot_bytes(screen_test::shots[0], 2 + static_cast<int>(k), 0, 80), want) << k + 1;
    }
}

}  // namespace help_test
