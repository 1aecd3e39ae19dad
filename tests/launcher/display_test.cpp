// The launcher's screen layer: attribute table, adapter answers, cells into video memory, scroll.
#include <gtest/gtest.h>

#include <cstring>

#include "launcher/display.h"
#include "platform/memory_console.h"
#include "platform/video.h"

namespace {

using launcher::attribute_written;
using launcher::display_setup;
using launcher::video;

// Checks the mapping of requested attributes, the setup by adapter, and the writing, copying and
// scrolling of cells. display_setup fills the shared video structure, so the tests that read it or
// write text call display_setup first, after the memory console has been started where screen
// cells are read back. The adapter test passes its own service and ends with a plain
// display_setup, so its last fake adapter does not stay in video. The cells_to_screen tests use
// plain arrays and need no setup.
TEST(AttributeTable, FollowsTheMonochromeRuleForEveryRequestedAttribute) {
    display_setup();
    struct rule_case {
        int background_low, background_high, foreground_low, foreground_high;
        std::uint8_t written;
    };
    // The six ranges split all backgrounds 0 to 7 and foregrounds 0 to 15 without overlap.
    // Requested 0x1F has background 1 and foreground 15, falls in the last range and is written as
    // 0x70; 0x12 has foreground 2 and becomes 0x78.
    const rule_case rule[] = {
        {0, 0, 0, 0, 0x00}, {0, 0, 1, 7, 0x07}, {0, 0, 8, 15, 0x0F},
        {1, 7, 1, 7, 0x78}, {1, 7, 0, 0, 0x70}, {1, 7, 8, 15, 0x70},
    };
    int checked = 0;
    for (const rule_case& c : rule) {
        for (int b = c.background_low; b <= c.background_high; ++b) {
            for (int f = c.foreground_low; f <= c.foreground_high; ++f) {
                int requested = b << 4 | f;
                EXPECT_EQ(video.attribute_table[requested], c.written) << "requested " << requested;
                // Bit 7 must pass through the mapping unchanged: 0x9F maps like 0x1F to 0x70 and
                // comes back as 0xF0.
                EXPECT_EQ(attribute_written(static_cast<std::uint8_t>(requested | 0x80)), c.written | 0x80)
                    << "blinking " << requested;
                ++checked;
            }
        }
    }
    // Background 0 gives 1 + 7 + 8 = 16 cases and backgrounds 1 to 7 give 49 + 7 + 56 = 112. A
    // range cut short in the table above would lower the sum.
    EXPECT_EQ(checked, 128);
}

TEST(AttributeTable, GivesTheFourAttributesTheLauncherAsksFor) {
    display_setup();
    EXPECT_EQ(attribute_written(0x07), 0x07);
    EXPECT_EQ(attribute_written(0x1F), 0x70);
    EXPECT_EQ(attribute_written(0x00), 0x00);
    EXPECT_EQ(attribute_written(0x0F), 0x0F);
}

// A video service that answers as a chosen adapter.
int fake_mode = 3;
bool fake_ega = true;

// Function 0x0F answers with 80 columns in the high byte and the mode in the low byte, so mode 7
// gives 0x5007. Without an EGA the second call leaves the registers as they came, and that silence
// is the answer.
void fake_service(platform::registers& r) {
    if (r.ax >> 8 == 0x0F) r.ax = static_cast<std::uint16_t>(0x5000 | fake_mode);
    if (r.ax >> 8 == 0x12 && (r.bx & 0xFF) == 0x10 && fake_ega) r.cx = 0x0003;
}

TEST(DisplaySetup, ChoosesSegmentAndSnowFlagByAdapter) {
    struct adapter_case {
        const char* name;
        int mode;
        bool ega;
        std::uint16_t segment;
        bool snow;
    };
    const adapter_case adapters[] = {
        {"monochrome", 7, false, launcher::segment_mono, false},
        {"monochrome with EGA", 7, true, launcher::segment_mono, false},
        {"plain colour graphics adapter", 3, false, launcher::segment_colour, true},
        {"EGA or later colour", 3, true, launcher::segment_colour, false},
    };
    for (const adapter_case& a : adapters) {
        fake_mode = a.mode;
        fake_ega = a.ega;
        // The filler differs from the values expected below, so they must come from this setup and
        // not from the adapter before.
        std::memset(video.attribute_table, 0xEE, sizeof video.attribute_table);
        display_setup(fake_service);
        EXPECT_EQ(video.segment, a.segment) << a.name;
        EXPECT_EQ(video.snow, a.snow) << a.name;
        EXPECT_EQ(video.attribute_table[0x1F], 0x70) << a.name << ": same rule on every adapter";
        EXPECT_EQ(video.attribute_table[0x12], 0x78) << a.name;
    }
    display_setup();
    EXPECT_EQ(video.segment, launcher::segment_colour);
    EXPECT_FALSE(video.snow);
}

TEST(TextAt, PadsOrCutsToTheWidthInTheMappedAttributeAndLeavesTheCursor) {
    platform::memory_console_start();
    display_setup();
    launcher::cursor_place(5, 3);
    launcher::text_at(10, 4, 0x1F, 8, "%s %d", "ab", 7);
    // text_at takes column then row, screen_bytes row then column. The read starts one cell before
    // the text and ends one after its eight cells, which shows that neither neighbour was touched.
    EXPECT_EQ(platform::screen_bytes(4, 9, 10), " ab 7     ");
    for (int c = 10; c < 18; ++c) EXPECT_EQ(platform::attr_at(4, c), 0x70) << c;
    EXPECT_EQ(platform::attr_at(4, 18), 0x07);
    launcher::text_at(0, 5, 0x07, 3, "abcdef");
    EXPECT_EQ(platform::screen_bytes(5, 0, 4), "abc ");
    EXPECT_EQ(platform::cursor_row(), 3);
    EXPECT_EQ(platform::cursor_col(), 5);
}

TEST(TextAt, StopsAtTheEndOfVideoMemory) {
    platform::memory_console_start();
    display_setup();
    // Column 75 of the last row leaves five cells, so a width of 20 must stop after "01234".
    launcher::text_at(75, 24, 0x07, 20, "%s", "0123456789");
    EXPECT_EQ(platform::screen_bytes(24, 75, 5), "01234");
    launcher::text_at(0, 25, 0x07, 5, "%s", "never");  // off the screen: nothing written
    launcher::text_at(0, 24, 0x07, 0, "%s", "never");
    EXPECT_EQ(platform::screen_bytes(24, 0, 5), "     ");
}

TEST(CellsToScreen, CopiesOverlappingBytesInTheSafeDirection) {
    for (bool snow : {false, true}) {
        std::uint8_t buffer[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Bytes 0 to 7 go to 2 to 9. Copied forwards, the first write would destroy byte 2 before
        // it was read.
        launcher::cells_to_screen(buffer, buffer + 2, 8, snow);  // source below: backwards
        const std::uint8_t forward_expected[12] = {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
        EXPECT_EQ(std::memcmp(buffer, forward_expected, 12), 0) << "snow " << snow;
        // This works on the result of the first copy, so bytes 8 and 9 still hold 7 and 8
        // afterwards.
        launcher::cells_to_screen(buffer + 2, buffer, 8, snow);  // source above: forwards
        const std::uint8_t back_expected[12] = {1, 2, 3, 4, 5, 6, 7, 8, 7, 8, 11, 12};
        EXPECT_EQ(std::memcmp(buffer, back_expected, 12), 0) << "snow " << snow;
    }
}

TEST(CellsToScreen, WithoutSnowCopiesWholeWordsOnly) {
    std::uint8_t source[3] = {1, 2, 3};
    std::uint8_t words[3] = {0, 0, 0};
    // Three bytes hold one whole word, so the third stays 0 here; the snow path below goes byte by
    // byte and copies it.
    launcher::cells_to_screen(source, words, 3, false);
    EXPECT_EQ(words[1], 2);
    EXPECT_EQ(words[2], 0);
    std::uint8_t bytes[3] = {0, 0, 0};
    launcher::cells_to_screen(source, bytes, 3, true);
    EXPECT_EQ(bytes[2], 3);
}

TEST(WindowScroll, MovesTheWindowAndBlanksInTheMappedAttribute) {
    platform::memory_console_start();
    display_setup();
    launcher::text_at(0, 22, 0x07, 3, "top");
    launcher::text_at(0, 23, 0x07, 3, "mid");
    // The window is given as left, top, right, bottom. Row 22 moves onto row 23, "mid" is lost,
    // and the freed row 22 is blanked with 0x1F mapped to 0x70.
    launcher::window_scroll(launcher::scroll_direction::down, 1, 0, 22, 79, 23, 0x1F);
    EXPECT_EQ(platform::screen_bytes(23, 0, 3), "top");
    EXPECT_EQ(platform::screen_bytes(22, 0, 3), "   ");
    EXPECT_EQ(platform::attr_at(22, 79), 0x70);
    launcher::window_scroll(launcher::scroll_direction::up, 1, 0, 22, 79, 23, 0x00);
    EXPECT_EQ(platform::screen_bytes(22, 0, 3), "top");
    EXPECT_EQ(platform::attr_at(23, 0), 0x00);
    launcher::screen_clear();
    EXPECT_EQ(platform::screen_bytes(22, 0, 3), "   ");
    EXPECT_EQ(platform::attr_at(22, 0), 0x07);
}

}  // namespace
