// The emulated video service: cursor, teletype wrap and scroll, window scroll, read and write.
#include <gtest/gtest.h>

#include "platform/memory_console.h"
#include "platform/video.h"

namespace {

// Runs the video service as a program would, with values in four registers, and returns them as
// the service left them. The high byte of ax picks the function. Cursor and screen persist between
// calls, so most tests start a fresh memory console, place the cursor, write, and then read the
// cells back.
platform::registers call(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
    platform::registers r{ax, bx, cx, dx};
    platform::video_service(r);
    return r;
}

TEST(Video, TeletypeWrapsAtColumn79AndScrollsPastRow24) {
    platform::memory_console_start();
    call(0x0200, 0, 0, 0x0000);
    call(0x0E41);                // 'A' at row 0, column 0: it scrolls away below
    call(0x0200, 0, 0, 0x0A4F);  // row 10, column 79
    call(0x0E42);
    EXPECT_EQ(platform::cursor_row(), 11);
    EXPECT_EQ(platform::cursor_col(), 0);
    call(0x0200, 0, 0, 0x184F);  // row 24, column 79
    call(0x0E43);
    EXPECT_EQ(platform::cursor_row(), 24);
    EXPECT_EQ(platform::cursor_col(), 0);
    // The wrap after C went past row 24 and moved every row up one: C from 24 to 23, B from 10 to
    // 9, and A off the top.
    EXPECT_EQ(platform::char_at(23, 79), 'C');
    EXPECT_EQ(platform::char_at(9, 79), 'B');
    EXPECT_EQ(platform::char_at(0, 0), ' ');
    EXPECT_EQ(platform::char_at(24, 79), ' ');
}

TEST(Video, WriteCharacterAndAttributeKeepsTheCursorAndReadGivesThemBack) {
    platform::memory_console_start();
    call(0x0200, 0, 0, 0x0305);
    // Character 0x58 is X, written three times from column 5 to column 7 in attribute 0x70.
    call(0x0958, 0x0070, 3);
    EXPECT_EQ(platform::cursor_col(), 5);
    EXPECT_EQ(platform::screen_bytes(3, 4, 5), " XXX ");
    EXPECT_EQ(platform::attr_at(3, 7), 0x70);
    platform::registers r = call(0x0800);
    EXPECT_EQ(r.ax, 0x7058);
}

TEST(Video, WindowScrollMovesOnlyTheRectangle) {
    platform::memory_console_start();
    for (int row = 0; row < 5; ++row) {
        call(0x0200, 0, 0, static_cast<std::uint16_t>(row << 8));
        call(static_cast<std::uint16_t>(0x0930 + row), 0x07, 80);
    }
    call(0x0601, 0x0700, 0x0102, 0x0303);  // rows 1-3, columns 2-3 up one line
    EXPECT_EQ(platform::screen_bytes(1, 1, 4), "1221");
    EXPECT_EQ(platform::screen_bytes(3, 1, 4), "3  3");
    // Row 1 of the rectangle is blanked, and its 22 moves down into row 2, between the 2s outside
    // the rectangle.
    call(0x0701, 0x0700, 0x0102, 0x0303);  // and down again
    EXPECT_EQ(platform::screen_bytes(1, 1, 4), "1  1");
    EXPECT_EQ(platform::screen_bytes(2, 1, 4), "2222");
}

TEST(Video, AnswersAsColourAdapterWithEga) {
    EXPECT_EQ(call(0x0F00).ax & 0xFF, 3);
    // cx goes in as 0xFFFF so that an unanswered call would show.
    EXPECT_NE(call(0x1200, 0x0010, 0xFFFF).cx, 0xFFFF);
    call(0x0100, 0, 0x2000);
    EXPECT_FALSE(platform::cursor_visible());
    call(0x0100, 0, 0x0607);
    EXPECT_TRUE(platform::cursor_visible());
}

}  // namespace
