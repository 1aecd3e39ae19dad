// The painter: only changed cells are sent, attributes and glyphs as the terminal can show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/glyphs.h"
#include "platform/terminal_paint.h"
#include "platform/video.h"

namespace {

using platform::screen_cols;
using platform::video_bytes;

// Drives paint_screen and its helpers with readable tags in place of escape sequences, so that an
// expected string can be read as the list of moves, colours and erases a terminal would get. A
// test fills a cells image, paints it and compares the text sent. The paint_state carries what was
// sent before from one paint to the next, so the order of paints matters, and the output string
// must be empty before each paint that is checked by itself. The capability sets decide which
// means the painter may choose from.
std::string move(int row, int col) { return "<m" + std::to_string(row) + "," + std::to_string(col) + ">"; }
std::string colours(int fg, int bg) { return "<c" + std::to_string(fg) + "," + std::to_string(bg) + ">"; }

platform::terminal_caps colour_caps() {
    platform::terminal_caps caps;
    caps.move = move;
    caps.colours = colours;
    caps.reset = "<0>";
    caps.bold = "<b>";
    caps.reverse = "<r>";
    caps.hide_cursor = "<h>";
    caps.show_cursor = "<s>";
    caps.clear = "<C>";
    return caps;
}

// A null colours function stands for a terminal without colour: attributes are then told apart by
// reset, bold and reverse alone, so 0x70 becomes "<0><r>".
platform::terminal_caps mono_caps() {
    platform::terminal_caps caps = colour_caps();
    caps.colours = nullptr;
    return caps;
}

// One screen image as the painter takes it: two bytes a cell, the character and then its
// attribute, row after row. Row 10, column 20 starts at byte (10 * 80 + 20) * 2 = 1640. A new
// image is all blanks in 0x07.
struct cells {
    std::uint8_t bytes[video_bytes];
    cells() {
        for (int i = 0; i < video_bytes; i += 2) {
            bytes[i] = ' ';
            bytes[i + 1] = 0x07;
        }
    }
    // Nothing is clipped: text past column 79 runs on into the next row, so the caller must keep
    // it inside the screen. Character 0 ends the text and cannot be placed this way.
    void put(int row, int col, const char* text, std::uint8_t attr = 0x07) {
        for (int i = 0; text[i] != '\0'; ++i) {
            bytes[(row * screen_cols + col + i) * 2] = static_cast<std::uint8_t>(text[i]);
            bytes[(row * screen_cols + col + i) * 2 + 1] = attr;
        }
    }
};

TEST(PaintScreen, FirstPaintClearsAndSendsAllThenOnlyTheChangedCells) {
    platform::terminal_caps caps = colour_caps();
    platform::paint_state state;
    cells now;
    now.put(0, 0, "Hello");
    std::string out;
    platform::paint_screen(state, caps, now.bytes, 0, 5, true, out);
    EXPECT_EQ(out.rfind("<0><C>", 0), 0u);
    EXPECT_NE(out.find("Hello"), std::string::npos);
    std::string expected = "<0><C>";  // the clear leaves the cursor at the top left
    for (int row = 0; row < platform::screen_rows; ++row) {
        if (row > 0) expected += move(row, 0);
        if (row == 0) expected += "<0><c7,0>Hello";
        // "Hello" takes 5 of the 80 columns, which leaves 75 blanks. With these capabilities the
        // blanks are written out even after the clear; full_caps below lets them be left out.
        expected += std::string(row == 0 ? 75 : 80, ' ');
    }
    EXPECT_EQ(out, expected + "<m0,5><s>") << "clear, each row once, one attribute, the cursor";

    out.clear();
    platform::paint_screen(state, caps, now.bytes, 0, 5, true, out);
    EXPECT_EQ(out, "") << "nothing changed, nothing is sent";

    // The check above has shown that out is empty, so it needs no clearing before the next paint.
    now.put(10, 20, "AB", 0x70);
    now.put(10, 23, "C", 0x70);
    now.put(24, 0, std::string(1, glyph::arrow_down).c_str());
    platform::paint_screen(state, caps, now.bytes, 12, 1, true, out);
    // Nothing to switch off: the colours alone change; the one-cell gap costs more to rewrite
    // (two colour changes and a blank) than a move.
    EXPECT_EQ(out, "<m10,20><c0,7>AB<m10,23>C<m24,0><c7,0>↓<m12,1>");
}

TEST(PaintScreen, CursorVisibilityAndPlaceAreSentWhenTheyChange) {
    platform::terminal_caps caps = colour_caps();
    platform::paint_state state;
    cells now;
    std::string out;
    platform::paint_screen(state, caps, now.bytes, 0, 0, false, out);
    EXPECT_NE(out.find("<h>"), std::string::npos);
    out.clear();
    platform::paint_screen(state, caps, now.bytes, 0, 0, false, out);
    EXPECT_EQ(out, "");
    // The move comes before the cursor is shown, so it never appears at its old place.
    platform::paint_screen(state, caps, now.bytes, 4, 7, true, out);
    EXPECT_EQ(out, "<m4,7><s>");
}

TEST(PaintScreen, AfterForgettingEveryCellIsSentAgain) {
    platform::terminal_caps caps = colour_caps();
    platform::paint_state state;
    cells now;
    std::string out;
    platform::paint_screen(state, caps, now.bytes, 0, 0, true, out);
    platform::paint_forget(state);
    out.clear();
    platform::paint_screen(state, caps, now.bytes, 0, 0, true, out);
    EXPECT_EQ(out.rfind("<0><C>", 0), 0u);
    // 25 rows of 80 blanks: not one cell is skipped, though the image is the same as in the first
    // paint.
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 2000);
    EXPECT_NE(out.find("<s>"), std::string::npos);
}

TEST(PaintScreen, TheBottomRightCellIsLeftAloneWhereWritingItWouldScroll) {
    platform::terminal_caps caps = colour_caps();
    caps.last_cell_scrolls = true;
    platform::paint_state state;
    cells now;
    std::string out;
    platform::paint_screen(state, caps, now.bytes, 0, 0, true, out);
    // The x lands in column 78 and the y in column 79, the last cell of the screen. Both have
    // changed, but only the x may be sent.
    now.put(24, 78, "xy");
    out.clear();
    platform::paint_screen(state, caps, now.bytes, 0, 0, true, out);
    EXPECT_EQ(out, "<m24,78>x<m0,0>");
}

// With the cursor moves, erases and single colours of a terminal like xterm.
std::string column(int col) { return "<G" + std::to_string(col) + ">"; }
std::string right(int n) { return "<R" + std::to_string(n) + ">"; }
std::string erase(int n) { return "<X" + std::to_string(n) + ">"; }
std::string fg(int c) { return "<f" + std::to_string(c) + ">"; }
std::string bg(int c) { return "<g" + std::to_string(c) + ">"; }

platform::terminal_caps full_caps() {
    platform::terminal_caps caps = colour_caps();
    caps.column = column;
    caps.right = right;
    caps.erase_count = erase;
    caps.foreground = fg;
    caps.background = bg;
    caps.right1 = "<r>";
    caps.erase_line = "<K>";
    caps.erase_below = "<J>";
    caps.erase_keeps_colour = true;
    return caps;
}

// Keeps one state over several paints, so each call returns just what differs from the image
// before it. The cursor is always visible and, unless told otherwise, at the top left.
struct painted {
    platform::terminal_caps caps = full_caps();
    platform::paint_state state;
    std::string paint(const cells& now, int row = 0, int col = 0) {
        std::string out;
        platform::paint_screen(state, caps, now.bytes, row, col, true, out);
        return out;
    }
};

TEST(PaintScreen, EachMeansIsUsedWhereItIsShortest) {
    painted t;
    cells screen;
    screen.put(0, 0, "Title", 0x1F);
    screen.put(5, 10, "abc");
    screen.put(20, 0, "foot");
    // The colour is set before the clear because the erased cells take it. In 0x1F the background
    // 1 is terminal colour 4, and the foreground 15 is colour 7 with bold. Going back to 0x07 has
    // to switch bold off, which takes the full reset and both colours again.
    EXPECT_EQ(t.paint(screen), "<0><c7,0><C><b><g4>Title<m5,10><0><c7,0>abc<m20,0>foot<m0,0><s>")
        << "cleared in the commonest blank, its blanks not sent; bold and a background added alone";

    // The cases build on one another and must stay in this order: each starts from the cells,
    // attribute and cursor the last one left. The "p" needs no colour because "f" was already in
    // 0x04, and the erase after it starts with <f7> to leave that colour.
    struct change_case {
        const char* what;
        int row, col;
        const char* text;
        std::uint8_t attr;
        const char* bytes;
    } cases[] = {
        {"an unchanged cell between two is written again rather than moved over", 5, 10, "XbY", 0x07,
         "<m5,10>XbY<m0,0>"},
        {"a move from elsewhere is a full address", 5, 40, "e", 0x07, "<m5,40>e<m0,0>"},
        {"one colour alone", 5, 46, "f", 0x04, "<m5,46><f1>f<m0,0>"},
        {"a long gap on the row is a move right", 5, 60, "p         q", 0x04, "<m5,60>p<R9>q<m0,0>"},
        {"blanks to the end of the row are one erase", 5, 40, "                                        ", 0x07,
         "<m5,40><f7><K><m0,0>"},
        {"blanks within a row are one erase and the cursor stays", 0, 0, "     ", 0x1F, "<b><g4><X5>"},
    };
    for (const change_case& c : cases) {
        // Blanks in a text that is not all blanks leave the cells as they are.
        std::string text = c.text;
        bool all_blank = text.find_first_not_of(' ') == std::string::npos;
        // For "p         q" at column 60 only columns 60 and 70 are written. After the p the
        // cursor is at 61, so the move right is 9.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (all_blank || text[i] != ' ')
                screen.put(c.row, c.col + static_cast<int>(i), text.substr(i, 1).c_str(), c.attr);
        EXPECT_EQ(t.paint(screen), c.bytes) << c.what;
    }
}

TEST(PaintScreen, TheRestOfTheScreenBlankIsOneEraseAndBlankAfterAClearIsNotSent) {
    painted t;
    cells full;
    for (int row = 0; row < platform::screen_rows; ++row) full.put(row, 0, "text on every row", 0x07);
    t.paint(full);
    cells top;
    top.put(0, 0, "text on every row", 0x07);
    // Rows 1 to 24 have all become blank, so one erase from the start of row 1 covers them.
    EXPECT_EQ(t.paint(top), "<m1,0><J><m0,0>");
    platform::paint_forget(t.state);
    std::string out = t.paint(top);
    // The cursor is still on row 0 after the text, so setting the column alone brings it back.
    EXPECT_EQ(out, "<0><c7,0><C>text on every row<G0><s>") << "the blanks between words written, not moved over";
}

TEST(Attributes, EachAttributeTheProgramsWriteOnColourAndMonoTerminals) {
    // Red and blue change places between the attribute and the terminal's numbering: 0x14, red on
    // blue, is foreground 1 on background 4. A bright foreground is bold with eight colours and 8
    // higher with sixteen, so 0x0F gives <b> and 7, or 15. In mono, the cases with a background
    // other than 0 are reversed.
    struct attr_case {
        std::uint8_t attr;
        const char* colour;
        const char* colour16;
        const char* mono;
    } cases[] = {
        {0x07, "<0><c7,0>", "<0><c7,0>", "<0>"},           {0x70, "<0><c0,7>", "<0><c0,7>", "<0><r>"},
        {0x0F, "<0><b><c7,0>", "<0><c15,0>", "<0><b>"},    {0x00, "<0><c0,0>", "<0><c0,0>", "<0>"},
        {0x1F, "<0><b><c7,4>", "<0><c15,4>", "<0><b><r>"}, {0x14, "<0><c1,4>", "<0><c1,4>", "<0><r>"},
    };
    platform::terminal_caps colour = colour_caps(), mono = mono_caps(), colour16 = colour_caps();
    colour16.sixteen_colours = true;
    for (const attr_case& c : cases) {
        // The cast makes a failure print the attribute as a number; a std::uint8_t would print as
        // a character.
        EXPECT_EQ(platform::attribute_string(colour, c.attr), c.colour) << int(c.attr);
        EXPECT_EQ(platform::attribute_string(colour16, c.attr), c.colour16) << int(c.attr);
        EXPECT_EQ(platform::attribute_string(mono, c.attr), c.mono) << int(c.attr);
    }
}

TEST(Glyphs, AllOfCodePage437IsDrawnOneCharacterWide) {
    platform::terminal_caps caps = colour_caps();
    for (int code = 0; code < 256; ++code) {
        std::string g = platform::glyph_string(caps, static_cast<std::uint8_t>(code), 0x07);
        ASSERT_FALSE(g.empty()) << code;
        EXPECT_EQ(g, platform::utf8_of(platform::cp437_to_unicode(static_cast<std::uint8_t>(code)))) << code;
        // Compared as unsigned, since the lead byte of a multi-byte UTF-8 character is 0x80 or
        // more and would be negative in a signed char.
        EXPECT_GE(static_cast<unsigned char>(g[0]), 0x20u) << "no control byte reaches the terminal: " << code;
    }
    EXPECT_EQ(platform::glyph_string(caps, glyph::arrow_down, 0x07), "↓");
    EXPECT_EQ(platform::glyph_string(caps, glyph::box_horizontal, 0x07), "─");
    EXPECT_EQ(platform::glyph_string(caps, 0, 0x07), " ");
}

TEST(Glyphs, WithoutUtf8LinesBecomeAsciiAndMonoBlackOnBlackIsBlank) {
    platform::terminal_caps caps = mono_caps();
    caps.utf8 = false;
    EXPECT_EQ(platform::glyph_string(caps, glyph::box_horizontal, 0x07), "-");
    EXPECT_EQ(platform::glyph_string(caps, glyph::box_vertical, 0x07), "|");
    EXPECT_EQ(platform::glyph_string(caps, glyph::box_top_left, 0x07), "+");
    EXPECT_EQ(platform::glyph_string(caps, 'A', 0x07), "A");
    EXPECT_EQ(platform::glyph_string(caps, glyph::arrow_down, 0x07), "?");
    // The mono attribute string for 0x00 is a plain reset, which would show the letter, so the
    // glyph itself has to be blank.
    EXPECT_EQ(platform::glyph_string(caps, 'A', 0x00), " ");
    for (int code = 0; code < 256; ++code) {
        std::string g = platform::glyph_string(caps, static_cast<std::uint8_t>(code), 0x07);
        ASSERT_EQ(g.size(), 1u) << code;
        // 0x7F is shut out as well, because DEL is a control character.
        EXPECT_TRUE(g[0] >= 0x20 && g[0] < 0x7F) << code;
    }
}

TEST(PaintNotice, ASmallTerminalGetsOneLineThatFitsAndTheScreenIsSentWholeAfterwards) {
    platform::terminal_caps caps = colour_caps();
    platform::paint_state state;
    cells now;
    std::string out;
    platform::paint_screen(state, caps, now.bytes, 0, 0, true, out);
    out.clear();
    platform::paint_notice(state, caps, 20, 40, out);  // one column short of the text: it is cut
    ASSERT_EQ(out.rfind("<0><C><m0,0>", 0), 0u);
    // The prefix "<0><C><m0,0>" is 12 characters long. What follows is cut to 39, one less than
    // the 40 columns, so the last column stays free.
    std::string line = out.substr(12);
    EXPECT_EQ(line, std::string("Please make the terminal at least 80 x 25 (it is 40 x 20).").substr(0, 39));
    out.clear();
    // The notice has replaced what the terminal showed, so even cells that are the same as in the
    // last paint must be sent again.
    platform::paint_screen(state, caps, now.bytes, 0, 0, true, out);
    EXPECT_EQ(out.rfind("<0><C>", 0), 0u);
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 2000);
}

}  // namespace
