// The fixture of the end-to-end tests: a real 80 x 25 terminal under tmux with a shell in a fresh
// directory holding the programs, and the steps every test takes through the launcher.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tmux_session.h"

namespace e2e {

// The bytes of a file ("" when it is missing).
inline std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when the pane shows the text of row with a grey background or in reverse video at column.
inline bool highlighted_at(tmux_session& s, int row, int column) {
    std::string line;
    std::string all = s.tmux("capture-pane -p -e -t 0");
    std::size_t start = 0;
    for (int i = 0; i < row && start != std::string::npos; ++i) {
        start = all.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return false;
    line = all.substr(start, all.find('\n', start) - start);
    // Walk the line: printable characters advance the column, SGR sequences set the state.
    bool lit = false;
    int col = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
            std::size_t end = line.find('m', i);
            std::string params = line.substr(i + 2, end - i - 2);
            std::regex number("\\d+");
            for (auto it = std::sregex_iterator(params.begin(), params.end(), number); it != std::sregex_iterator();
                 ++it) {
                int p = std::stoi(it->str());
                if (p == 0 || p == 27 || p == 49) lit = false;
                if (p == 7 || p == 47 || p == 107) lit = true;
                if (p >= 40 && p <= 46) lit = false;
            }
            if (params.empty()) lit = false;
            i = end;
            continue;
        }
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;  // UTF-8 continuation
        if (col == column) return lit;
        ++col;
    }
    return false;
}

class terminal_test : public ::testing::Test {
protected:
    tmux_session session;

    void SetUp() override {
        ASSERT_TRUE(tmux_present()) << "tmux is missing: the end-to-end tests need it (scripts/deps.sh test)";
        ASSERT_TRUE(session.start()) << "no shell prompt in the tmux pane:\n" << session.screen();
        ASSERT_EQ(session.query("#{pane_width}x#{pane_height}"), "80x25");
    }

    // Starts the launcher from the shell and goes past its title screen to the main menu.
    void start_launcher() {
        session.type("clear; ./launcher; echo launcher-status=$?");
        session.key("Enter");
        ASSERT_TRUE(session.wait_for("Press any key to continue...", 23)) << session.screen();
        session.type("q");
        ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    }

    // From a module's data-set menu: Delete, the entry listed as `listed` chosen, "CONFIRM"
    // answered Yes, and the menu back with "Create new data set" highlighted.
    void delete_listed(const char* listed) {
        session.key("Down");
        session.key("Down");
        ASSERT_TRUE(session.wait_for("Delete a previously entered data set", 24)) << session.screen();
        session.key("Enter");
        ASSERT_TRUE(session.wait_for(listed, 3)) << session.screen();
        session.key("Enter");
        ASSERT_TRUE(session.wait_for("Are you sure you want to delete these data?")) << session.screen();
        EXPECT_TRUE(session.wait_for("CONFIRM")) << session.screen();
        session.type("y");
        ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    }

    // Types a field's value (none for an empty one) and leaves the field with Enter.
    void field(const char* text) {
        if (text[0] != '\0') session.type(text);
        session.key("Enter");
    }
};

}  // namespace e2e
