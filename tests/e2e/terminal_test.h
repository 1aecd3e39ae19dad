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
