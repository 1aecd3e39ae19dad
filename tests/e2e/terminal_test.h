// The fixture of the end-to-end tests: a real 80 x 25 terminal under tmux with a shell in a fresh
// directory holding the programs, and the steps every test takes through the launcher.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tmux_session.h"

namespace e2e {

// The bytes of a file ("" when it is missing).
inline std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

    // Types a field's value (none for an empty one) and leaves the field with Enter.
    void field(const char* text) {
        if (text[0] != '\0') session.type(text);
        session.key("Enter");
    }
};

}  // namespace e2e
