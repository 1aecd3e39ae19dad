// Keys typed ahead in a real terminal reach the program they were meant for, across the starts
// and ends of the module programs, and the programs share one alternate screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "terminal_test.h"

namespace {

class TypeaheadE2E : public e2e::terminal_test {};

TEST_F(TypeaheadE2E, AKeyTypedWithTheOneThatStartsAModuleReachesTheModule) {
    start_launcher();
    session.type("bm");  // one write: b starts Biostatistics, m is its menu's hot letter
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Mean Analysis", 8)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(8), "Mean Analysis"), 24) << session.screen();
    for (int polls = 0; polls < 250 && !e2e::highlighted_at(session, 8, 24); ++polls)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the m may still be on its way
    EXPECT_TRUE(e2e::highlighted_at(session, 8, 24)) << session.tmux("capture-pane -p -e -t 0");
    EXPECT_FALSE(e2e::highlighted_at(session, 6, 24));  // Table analysis
}

TEST_F(TypeaheadE2E, AKeyTypedWithTheOneThatEndsAModuleReachesTheLauncher) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Linear Regression Analysis")) << session.screen();
    // One write: Esc ends Biostatistics (back to the main menu), d chooses Decision analysis there.
    session.type(
        "\x1b"
        "d");
    ASSERT_TRUE(session.wait_for("Decision analysis", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Create new data set")) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    EXPECT_EQ(session.screen().find("launcher-status"), std::string::npos) << session.screen();
}

// A line is left on the shell's screen as a marker: it must be hidden while the programs run and
// back once the launcher has ended.
TEST_F(TypeaheadE2E, TheProgramsShareOneAlternateScreenAndGiveTheShellsScreenBack) {
    std::string shown;
    ASSERT_TRUE(session.shell_run("echo shell-text-before", shown)) << shown;
    // The typed line shows a literal $?, so launcher-status=0 can match only what echo prints
    // after the launcher exits.
    session.type("./launcher; echo launcher-status=$?");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Press any key to continue...", 23)) << session.screen();
    // tmux gives 1 for alternate_on while the pane is on the alternate screen. It is asked again
    // inside the module, back in the launcher and after the exit.
    EXPECT_EQ(session.query("#{alternate_on}"), "1");
    EXPECT_EQ(session.screen().find("shell-text-before"), std::string::npos);
    session.type("q");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Linear Regression Analysis")) << session.screen();
    EXPECT_EQ(session.query("#{alternate_on}"), "1") << "the module draws on the same screen";
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    EXPECT_EQ(session.query("#{alternate_on}"), "1");
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
    EXPECT_EQ(session.query("#{alternate_on}"), "0");
    EXPECT_NE(session.screen().find("shell-text-before"), std::string::npos) << session.screen();
}

TEST_F(TypeaheadE2E, ATerminalThatCannotPlaceTheCursorIsToldSo) {
    std::string shown;
    ASSERT_TRUE(session.shell_run(
        "TERM=dumb ./launcher 2>out1; echo d1=$?; TERM=dumb ./Z61SEG1.EXE \"$(printf '\\261')\" 2>out2; echo d2=$?",
        shown))
        << shown;
    EXPECT_NE(shown.find("d1=1\nd2=1"), std::string::npos) << shown;
    const std::string line =
        "corvale: this terminal (TERM=dumb) cannot place the cursor; use a full-screen terminal such as xterm\n";
    EXPECT_EQ(e2e::file_text(session.directory + "/out1"), line);
    EXPECT_EQ(e2e::file_text(session.directory + "/out2"), line);
}

}  // namespace
