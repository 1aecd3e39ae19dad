// The launcher in a real terminal: title, menu, starting the module programs, failures reported,
// and the terminal handed back usable.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "terminal_test.h"

namespace {

// Runs the launcher from a shell in the terminal and checks three sides of it: the screens it
// draws, what it does when a module program is absent, fails or ends normally, and the state in
// which the shell gets the terminal back. Most tests go through the title screen to the menu,
// start a module by its letter and then require the menu again with its first item highlighted.
// Faults are staged by removing or replacing Z61SEG2.EXE in the session directory. The signal test
// finds the real processes through /proc. This text is the bottom line of the menu while
// Biostatistics is highlighted, so waiting for it also tells which item is current.
const char* const bio_description = "Analysis of tables, proportions or means and linear regression analysis";

class LauncherE2E : public e2e::terminal_test {
protected:
    // Stops at the title screen, with its key still to be pressed. The echo after the launcher
    // prints its status once it has ended, so "launcher-status" on the screen means that the
    // launcher is no longer running; clear removes the typed command and the status of an earlier
    // run.
    void launch() {
        session.type("clear; ./launcher; echo launcher-status=$?");
        session.key("Enter");
        ASSERT_TRUE(session.wait_for("Press any key to continue...", 23)) << session.screen();
    }

    // From the title screen to the menu, with a key that would quit if it reached the menu.
    void to_menu() {
        launch();
        session.type("q");
        ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
        ASSERT_TRUE(session.wait_for(bio_description, 24)) << session.screen();
    }

    // The menu returns to its first item whichever module was started, so row 6 must be
    // highlighted and row 8, the second item, must not be. The failure text is captured with -e,
    // which keeps the colour and attribute sequences that a plain capture drops.
    void back_at_menu_with_biostatistics() {
        ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
        ASSERT_TRUE(session.wait_for(bio_description, 24)) << session.screen();
        EXPECT_TRUE(e2e::highlighted_at(session, 6, 30)) << session.tmux("capture-pane -p -e -t 0");
        EXPECT_FALSE(e2e::highlighted_at(session, 8, 30));
    }
};

TEST_F(LauncherE2E, TitleScreenThenAnyKeyThenTheMenu) {
    launch();
    std::string title = session.screen();
    EXPECT_NE(session.row(3).find("CORVALE"), std::string::npos) << title;
    EXPECT_NE(session.row(1).find("╔═"), std::string::npos) << title;
    EXPECT_EQ(e2e::column_of(session.row(12), "Diskette conceived and programmed by"), 21) << title;
    // tmux counts from 0. The prompt of 28 characters centred in 80 columns starts at 26, and the
    // cursor rests just behind it at 54.
    EXPECT_EQ(session.query("#{cursor_y},#{cursor_x}"), "23,54");
    session.type("q");  // consumed by the title screen
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for(bio_description, 24)) << session.screen();
    std::string menu = session.screen();
    EXPECT_EQ(e2e::column_of(session.row(6), "Biostatistics"), 30) << menu;
    EXPECT_EQ(e2e::column_of(session.row(16), "Quit"), 30) << menu;
    EXPECT_EQ(menu.find("launcher-status"), std::string::npos) << "the title key quit the launcher";
    EXPECT_TRUE(e2e::highlighted_at(session, 6, 30)) << session.tmux("capture-pane -p -e -t 0");
    EXPECT_EQ(session.query("#{cursor_y},#{cursor_x}"), "24,78");
    session.key("Down");
    ASSERT_TRUE(session.wait_for("Decision trees and calculation of threshold values", 24)) << session.screen();
    EXPECT_TRUE(e2e::highlighted_at(session, 8, 30));
    EXPECT_FALSE(e2e::highlighted_at(session, 6, 30));
}

TEST_F(LauncherE2E, AMissingProgramGivesTheNotFoundMessage) {
    // Both "m" and "l" start this program, so removing it leaves the launcher itself and
    // Z61SEG1.EXE in place.
    session.file_remove("Z61SEG2.EXE");
    to_menu();
    session.type("m");
    ASSERT_TRUE(session.wait_for("Program not found. Insert PROGRAM disk if appropriate. Press any key...", 24))
        << session.screen();
    // The message has 71 characters; centred in 80 columns it starts at 4.
    EXPECT_EQ(e2e::column_of(session.row(24), "Program not found."), 4);
    session.type("x");
    back_at_menu_with_biostatistics();
}

TEST_F(LauncherE2E, AModuleProgramGetsTheScreenAndTheMenuComesBack) {
    to_menu();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("<Esc>=Previous menu", 0)) << session.screen();
    session.key("Escape");
    back_at_menu_with_biostatistics();
    struct part {
        const char* key;
        const char* title;
    };
    for (const part& p : {part{"m", "Meta-"}, part{"l", "Literature"}}) {  // titles in either case
        session.type(p.key);
        ASSERT_TRUE(session.wait_for(p.title, 1)) << session.screen();
        session.key("Escape");
        back_at_menu_with_biostatistics();
    }
}

TEST_F(LauncherE2E, AChildThatFailsGivesTheExecutionErrorMessage) {
    struct failing_child {
        const char* name;
        const char* script;
    };
    // A child can fail by its exit code or by a signal, which leaves no exit code at all. The
    // scripts signal only themselves through $$, so the launcher does not receive the SIGINT and
    // has to report it like the other failures.
    const failing_child children[] = {
        {"exit code 3", "#!/bin/sh\nexit 3\n"},
        {"killed by SIGTERM", "#!/bin/sh\nkill -TERM $$\n"},
        {"killed by SIGINT", "#!/bin/sh\nkill -INT $$\n"},
    };
    to_menu();
    for (const failing_child& child : children) {
        // The file is replaced while the launcher is running, so one launcher meets all three
        // failures in turn and must recover from each before the next.
        session.file_write("Z61SEG2.EXE", child.script, true);
        session.type("m");
        ASSERT_TRUE(session.wait_for("Program execution error. Press any key to resume...", 24)) << child.name << "\n"
                                                                                                 << session.screen();
        EXPECT_EQ(e2e::column_of(session.row(24), "Program execution error."), 14) << child.name;
        session.type("q");  // dismisses the message only
        ASSERT_TRUE(session.wait_gone("Program execution error.", 24)) << child.name;
        back_at_menu_with_biostatistics();
        // Had the "q" also reached the menu, the launcher would have quit and the shell would have
        // printed its status.
        EXPECT_EQ(session.screen().find("launcher-status"), std::string::npos) << child.name;
    }
}

TEST_F(LauncherE2E, LoadingShowsWhileTheChildRunsAndANormalEndGoesStraightBack) {
    // The child waits for a file the test makes once it has seen the message.
    session.file_write("Z61SEG2.EXE", "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.02; done\nexit 0\n", true);
    to_menu();
    session.type("l");
    ASSERT_TRUE(session.wait_for("Loading program...", 24)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(24), "Loading program..."), 31);
    EXPECT_TRUE(e2e::highlighted_at(session, 24, 31));
    // Until this file exists the child keeps polling, which holds the message on the screen for
    // the checks above; a child that ended by itself could take it away before they ran.
    session.file_write("go", "", false);  // the child ends with status 0
    back_at_menu_with_biostatistics();
    // The search is case-sensitive: it catches both error messages, which begin with "Program",
    // but not "Loading program...".
    EXPECT_EQ(session.screen().find("Program"), std::string::npos) << session.screen();
}

// The processes whose parent is pid and whose command name is name.
std::vector<int> children_named(int pid, const std::string& name) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string stat;
        std::getline(std::ifstream(entry.path() / "stat"), stat);
        // A command name may itself contain spaces or parentheses, so it is taken from the first
        // "(" to the last ")".
        std::size_t open = stat.find('('), close = stat.rfind(')');
        // Entries of /proc that are not processes, and processes that ended since the listing,
        // give no such line and are passed over.
        if (open == std::string::npos || close == std::string::npos) continue;
        // Skips ") " to reach the state and the parent. From "4242 (launcher) S 4100" it reads S
        // and 4100, and stoi takes 4242 because it stops at the space. The kernel cuts this name
        // to 15 characters, so a longer name would not match.
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (parent == pid && stat.substr(open + 1, close - open - 1) == name) found.push_back(std::stoi(stat));
    }
    return found;
}

// Ended means that the /proc entry is gone or that the state is Z, a process that has exited but
// has not yet been waited for by its parent. It looks once and does not wait, so call it after
// something on the screen has shown the end.
bool process_ended(int pid) {
    std::string stat;
    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), stat);
    std::size_t close = stat.rfind(')');
    return stat.empty() || (close != std::string::npos && stat.substr(close + 2, 1) == "Z");
}

TEST_F(LauncherE2E, SignalToTheLauncherEndsTheRunningModuleAndGivesTheTerminalBack) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        to_menu();
        session.type("d");  // a module that hides the cursor
        ASSERT_TRUE(session.wait_for("<Esc>=Previous menu", 0)) << session.screen();
        // The pane's process is the shell, the launcher is its child and the module is the
        // launcher's child. The size checks also guard the use of element 0.
        std::vector<int> launchers = children_named(std::stoi(session.query("#{pane_pid}")), "launcher");
        ASSERT_EQ(launchers.size(), 1u);
        std::vector<int> modules = children_named(launchers[0], "Z61SEG1.EXE");
        ASSERT_EQ(modules.size(), 1u);
        // The signal goes to the launcher's process alone, not to its group as Ctrl-C would, so
        // the module ends only if the launcher sees to it.
        ASSERT_EQ(::kill(launchers[0], sig), 0);
        // The shell says how it ended, except after SIGINT: it then drops the rest of the line.
        if (sig != SIGINT) {
            // A shell reports death by signal n as 128 + n: 143 for SIGTERM, 129 for SIGHUP.
            ASSERT_TRUE(session.wait_for("launcher-status=" + std::to_string(128 + sig))) << session.screen();
        }
        ASSERT_TRUE(session.wait_for(e2e::prompt_shown)) << session.screen();
        EXPECT_TRUE(process_ended(launchers[0]));
        EXPECT_TRUE(process_ended(modules[0])) << "the module is still running";
        EXPECT_EQ(session.query("#{cursor_flag}"), "1") << "the cursor is hidden in the shell";
    }
}

TEST_F(LauncherE2E, QuitGivesTheShellBackWithCursorAndLineMode) {
    to_menu();
    session.type("d");  // a module that hides the cursor runs first
    ASSERT_TRUE(session.wait_for("<Esc>=Previous menu", 0)) << session.screen();
    session.key("Escape");
    back_at_menu_with_biostatistics();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
    ASSERT_TRUE(session.wait_for(e2e::prompt_shown)) << session.screen();
    EXPECT_EQ(session.query("#{cursor_flag}"), "1") << "the cursor is hidden in the shell";
    std::string shown;
    // Puts each stty setting on a line of its own and keeps only whole-line matches, so echoe or
    // echok do not count as echo. A mode that is switched off would appear with a leading "-" and
    // fail the comparison below.
    ASSERT_TRUE(
        session.shell_run("printf 'modes:%s\\n' \"$(stty -a | tr ' ;' '\\n\\n' | grep -E -x -e '-?(icanon|echo|isig)' "
                          "| sort | tr '\\n' ' ')\"",
                          shown))
        << shown;
    std::size_t at = shown.find("modes:");
    ASSERT_NE(at, std::string::npos) << shown;
    std::string modes = shown.substr(at + 6, shown.find('\n', at) - at - 6);
    EXPECT_EQ(modes, "echo icanon isig") << shown;
}

TEST_F(LauncherE2E, Z61seg1WithoutAModuleCodeEndsAtOnceWithStatusZero) {
    std::string shown;
    // No argument, one too many, and an argument that names no module: if one of them opened a
    // screen and waited for a key, the chain would not reach the last echo. The expected lines are
    // adjacent, so the programs must print nothing either.
    ASSERT_TRUE(session.shell_run(
        "./Z61SEG1.EXE; echo s1=$?; ./Z61SEG1.EXE b extra; echo s2=$?; ./Z61SEG2.EXE 6; echo s3=$?", shown))
        << shown;
    EXPECT_NE(shown.find("s1=0\ns2=0\ns3=0"), std::string::npos) << shown;
}

TEST_F(LauncherE2E, WithoutATerminalTheProgramsSaySoAndEndWithStatusOne) {
    std::string shown;
    // Z61SEG1 gets a one-byte argument here because without any it ends with status 0, as the test
    // above shows, and the message about the terminal could not be told from that case.
    ASSERT_TRUE(session.shell_run(
        "./launcher </dev/null; echo t1=$?; ./Z61SEG1.EXE \"$(printf '\\261')\" </dev/null; echo t2=$?", shown))
        << shown;
    EXPECT_NE(shown.find("launcher: the standard input and output must be a terminal\nt1=1"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Z61SEG1: the standard input and output must be a terminal\nt2=1"), std::string::npos)
        << shown;
}

}  // namespace
