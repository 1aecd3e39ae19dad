// The terminal's control strings as read from terminfo, for a few common terminals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/terminal_caps.h"

namespace {

// The result of the load is dropped, so a refused terminal shows only through the members a test
// looks at.
platform::terminal_caps load(const char* term) {
    setenv("TERM", term, 1);
    platform::terminal_caps caps;
    platform::terminal_caps_load(caps, true);
    return caps;
}

TEST(TerminalCaps, XtermHasColoursAndTheUsualSequences) {
    platform::terminal_caps caps = load("xterm-256color");
    // Stops the test here, before an empty move could be called.
    ASSERT_NE(caps.move, nullptr);
    EXPECT_EQ(caps.move(0, 0), "\x1b[1;1H");
    // Rows and columns are passed from 0 while the sequence counts from 1, so (24, 79) becomes
    // 25;80.
    EXPECT_EQ(caps.move(24, 79), "\x1b[25;80H");
    ASSERT_NE(caps.colours, nullptr);
    EXPECT_EQ(caps.colours(7, 0), "\x1b[37m\x1b[40m");
    EXPECT_TRUE(caps.sixteen_colours);
    EXPECT_EQ(caps.hide_cursor, "\x1b[?25l");
    // Searched for, not compared whole, because an entry may put other modes into the same string.
    EXPECT_NE(caps.show_cursor.find("\x1b[?25h"), std::string::npos);
    EXPECT_FALSE(caps.last_cell_scrolls);
}

TEST(TerminalCaps, PaddingMarksAreNotSentAndAMonoTerminalHasNoColours) {
    platform::terminal_caps caps = load("vt100");  // its strings carry delays such as $<5>
    EXPECT_EQ(caps.move(4, 9), "\x1b[5;10H");
    // A delay mark in terminfo begins with '$', so none may be left in the strings.
    EXPECT_EQ(caps.reset.find('$'), std::string::npos) << caps.reset;
    EXPECT_EQ(caps.clear.find('$'), std::string::npos) << caps.clear;
    EXPECT_EQ(caps.colours, nullptr);
    // Without colours, reverse is what can still set a bar apart from its surroundings.
    EXPECT_FALSE(caps.reverse.empty());
}

TEST(TerminalCaps, TheLinuxConsoleAndScreenHaveEightColours) {
    for (const char* term : {"linux", "screen"}) {
        platform::terminal_caps caps = load(term);
        EXPECT_NE(caps.colours, nullptr) << term;
        EXPECT_FALSE(caps.sixteen_colours) << term;
        EXPECT_EQ(caps.move(1, 2), "\x1b[2;3H") << term;
    }
}

TEST(TerminalCaps, AnUnknownMemberOfAFamilyReadsTheFamilysEntryAndOthersAreRefused) {
    struct family_case {
        const char* term;
        bool usable;
        // The rxvt string is split after \x1b because a hex escape takes in all hex digits that
        // follow, and would swallow the 7.
        const char* alternate;  // the alternate screen's strings start so ("" for none)
    } cases[] = {
        {"xterm-no-such-variant", true, "\x1b[?1049h"},
        {"screen.no-such", true, "\x1b[?1049h"},
        {"tmux-no-such", true, "\x1b[?1049h"},
        {"rxvt-no-such", true,
         "\x1b"
         "7\x1b[?47h"},
        {"linux-no-such", true, ""},
        {"no-such-terminal-here", false, ""},
        {"dumb", false, ""},
        {"", false, ""},
    };
    for (const family_case& c : cases) {
        setenv("TERM", c.term, 1);
        platform::terminal_caps caps;
        // A marker: a refused load must leave the caller's structure as it was.
        caps.reset = "untouched";
        EXPECT_EQ(platform::terminal_caps_load(caps, true), c.usable) << c.term;
        if (!c.usable) {
            EXPECT_EQ(caps.reset, "untouched") << c.term;
            continue;
        }
        ASSERT_NE(caps.move, nullptr) << c.term;
        EXPECT_EQ(caps.move(2, 3), "\x1b[3;4H") << c.term;
        // rfind from position 0 tests for a prefix. An empty prefix always matches, so the next
        // check also demands that both strings are empty together.
        EXPECT_EQ(caps.enter_alternate.rfind(c.alternate, 0), 0u) << c.term << ": " << caps.enter_alternate;
        EXPECT_EQ(caps.enter_alternate.empty(), std::string(c.alternate).empty()) << c.term;
    }
}

TEST(TerminalCaps, TheAnsiFallbackForAFamilyWithoutAnEntry) {
    platform::terminal_caps caps;
    platform::terminal_caps_ansi(caps, true);
    ASSERT_NE(caps.move, nullptr);
    EXPECT_EQ(caps.move(2, 3), "\x1b[3;4H");
    ASSERT_NE(caps.colours, nullptr);
    // The fallback puts both colours into one sequence, where the xterm entry gives two.
    EXPECT_EQ(caps.colours(0, 7), "\x1b[30;47m");
    EXPECT_EQ(caps.clear, "\x1b[H\x1b[2J");
}

}  // namespace
