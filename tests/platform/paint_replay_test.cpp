// The painter's bytes replayed on a small terminal emulator: after every paint of random screen
// pairs the emulated screen shows exactly the cells, on real terminfo entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/glyphs.h"
#include "platform/terminal_caps.h"
#include "platform/terminal_paint.h"
#include "platform/video.h"

namespace {

using platform::screen_cols;
using platform::screen_rows;

// What one cell of the emulated terminal shows.
struct shown {
    char32_t ch = U' ';
    bool bold = false, reverse = false;
    int fg = -1, bg = -1;  // -1: the terminal's default colour
};

// An emulator of what the painter uses: cursor addressing and moves, the erases (with the
// background in force when the terminal has bce), SGR, UTF-8 glyphs and the right margin.
struct emulator {
    std::vector<shown> cells = std::vector<shown>(screen_rows * screen_cols);
    // Holds the attributes in force for coming glyphs. Its ch stays a blank, because glyph copies
    // the pen and puts the character into the copy only.
    shown pen;
    int row = 0, col = 0;
    // pending_wrap is set once a glyph fills the last column: the cursor stays on that column and
    // only the next glyph would wrap.
    bool pending_wrap = false, bce = false;
    // Collects each thing the emulator does not accept instead of stopping at the first, so a
    // failing round prints the whole list.
    std::string error;

    void erase(int from, int to) {  // cells [from, to) of the screen
        shown blank;
        // A blank takes only the background from the pen, never bold or reverse. Without bce the
        // background falls back to -1, which cannot equal a wanted colour (0 to 7), so on a colour
        // terminal a painter that erases where it should write spaces fails the comparison.
        if (bce) blank.bg = pen.bg;
        for (int i = from; i < to; ++i) cells[static_cast<std::size_t>(i)] = blank;
    }
    int here() const { return row * screen_cols + col; }

    // Applies the parameters from left to right, since one sequence may carry several. Colours are
    // kept as palette numbers: 34 gives 4, 94 gives 94 - 90 + 8 = 12, and the three parameters 38,
    // 5, 12 also give 12.
    void sgr(const std::vector<int>& params) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            int p = params[i];
            if (p == 0) pen = shown{};
            else if (p == 1) pen.bold = true;
            else if (p == 7) pen.reverse = true;
            else if (p >= 30 && p <= 37) pen.fg = p - 30;
            else if (p == 39) pen.fg = -1;
            else if (p >= 40 && p <= 47) pen.bg = p - 40;
            else if (p == 49) pen.bg = -1;
            else if (p >= 90 && p <= 97) pen.fg = p - 90 + 8;
            else if (p >= 100 && p <= 107) pen.bg = p - 100 + 8;
            else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
                (p == 38 ? pen.fg : pen.bg) = params[i + 2];
                // Steps over the 5 and the colour number, which would otherwise be read as SGR
                // codes of their own.
                i += 2;
            } else error += "SGR " + std::to_string(p) + "; ";
        }
    }

    void csi(char final, const std::vector<int>& params, bool is_private) {
        // A missing or zero first parameter counts as 1, so a bare CSI C moves one column and a
        // bare CSI H goes home. 'J' and 'm' look at params themselves, because there zero has a
        // meaning of its own.
        int n = params.empty() || params[0] == 0 ? 1 : params[0];
        if (is_private) return;  // cursor shown or hidden
        pending_wrap = false;
        switch (final) {
        case 'H':
            row = n - 1;
            col = (params.size() > 1 && params[1] > 0 ? params[1] : 1) - 1;
            break;
        case 'G': col = n - 1; break;
        // Moves to the left and right stop at the margins, while those up and down are left
        // unclamped so that the check at the end reports them.
        case 'C': col = std::min(col + n, screen_cols - 1); break;
        case 'D': col = std::max(col - n, 0); break;
        case 'B': row = row + n; break;
        case 'A': row = row - n; break;
        case 'd': row = n - 1; break;
        // Erases n cells from the cursor without moving it, and never reaches into the next row:
        // at column 78 of 80 with n = 5, two cells are blanked.
        case 'X': erase(here(), std::min(here() + n, (row + 1) * screen_cols)); break;
        case 'K': erase(here(), (row + 1) * screen_cols); break;
        case 'J':
            if (params.empty() || params[0] == 0) erase(here(), screen_rows * screen_cols);
            else erase(0, screen_rows * screen_cols);
            break;
        case 'm': sgr(params.empty() ? std::vector<int>{0} : params); break;
        case 'h':
        case 'l': break;  // modes (screen's cursor visibility)
        default: error += std::string("CSI ") + final + "; ";
        }
        // The column needs no lower check: n is at least 1, and a move to the left stops at 0.
        if (row < 0 || row >= screen_rows || col >= screen_cols) error += "moved off the screen; ";
    }

    void glyph(char32_t ch) {
        // The painter has to place the cursor itself after filling the last column. A glyph sent
        // without that is dropped and reported, so it cannot spoil the next row.
        if (pending_wrap) {
            error += "wrapped past the margin; ";
            return;
        }
        shown c = pen;
        c.ch = ch;
        cells[static_cast<std::size_t>(here())] = c;
        // The column stays in range here, so here() still names a cell of this row.
        if (col == screen_cols - 1) pending_wrap = true;
        else ++col;
    }

    // Takes the output of one paint. The pen, cursor and cells carry over to the next call, but an
    // escape sequence must be complete within the string.
    void feed(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                std::vector<int> params;
                bool is_private = false, have = false;
                int value = 0;
                std::size_t j = i + 2;
                // Reads up to the first byte that is not a digit, ';' or '?', and that byte is the
                // final one. For ESC [ 25;80H the ';' stores 25, the 80 is stored after the loop,
                // and csi gets 'H' with {25, 80}.
                for (; j < bytes.size(); ++j) {
                    char c = bytes[j];
                    if (c == '?') is_private = true;
                    else if (c >= '0' && c <= '9') {
                        value = value * 10 + (c - '0');
                        have = true;
                    } else if (c == ';') {
                        params.push_back(value);
                        value = 0;
                        have = false;
                    } else break;
                }
                if (have) params.push_back(value);
                if (j >= bytes.size()) break;
                csi(bytes[j], params, is_private);
                i = j;
            } else if (b == 0x1B && i + 2 < bytes.size() && bytes[i + 1] == '(') {
                i += 2;  // a character set chosen: the painter sends it only as part of a reset
            } else if (b == 0x1B) {
                error += "ESC " + std::string(1, bytes[i + 1]) + "; ";
            } else if (b == '\r') {
                col = 0;
                pending_wrap = false;
            } else if (b == '\n') {
                if (pending_wrap) error += "line feed at the margin; ";
                // A line feed goes down in the same column, with no return to column 0. On the
                // bottom row a real terminal would scroll the whole screen, so that is an error.
                if (++row >= screen_rows) error += "scrolled; ";
            } else if (b == '\b') {
                if (pending_wrap) error += "backspace at the margin; ";
                col = std::max(col - 1, 0);
            } else if (b == 0x0F || b == 0x0E) {
            } else if (b < 0x20) {
                error += "control " + std::to_string(b) + "; ";
            } else {
                char32_t ch = b;
                // The lead byte tells how many bytes follow, and the mask keeps its payload bits.
                // E2 94 80 has two more bytes: E2 & 0x0F = 2, then 2 << 6 | 0x14 = 0x94, then 0x94
                // << 6 | 0 = U+2500.
                int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
                ch = extra == 0 ? b : b & (0x3F >> extra);
                for (int k = 0; k < extra && i + 1 < bytes.size(); ++k) ch = (ch << 6) | (bytes[++i] & 0x3F);
                glyph(ch);
            }
        }
    }
};

// The PC numbering has blue in bit 0 and red in bit 2, ANSI the reverse, so those bits swap: PC 1
// (blue) becomes 4, and PC 6 becomes 3.
constexpr int ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What a cell of the buffer must look like on a terminal with (or without) colour.
shown wanted(std::uint8_t code, std::uint8_t attr, bool colour, bool sixteen) {
    shown s;
    // Bit 7 of the attribute is left out of the background. With sixteen colours 0x1F wants
    // foreground 7 + 8 = 15 on background 4; with eight it wants foreground 7 in bold on 4.
    int fg = attr & 0x0F, bg = (attr >> 4) & 7;
    bool bright = (fg & 8) != 0;
    s.ch = platform::cp437_to_unicode(code);
    if (colour) {
        s.fg = ansi_of_pc[fg & 7] + (bright && sixteen ? 8 : 0);
        s.bold = bright && !sixteen;
        s.bg = ansi_of_pc[bg];
    } else {
        // Without colour any background other than black becomes reverse: 0x70 is reverse, 0x1F
        // bold and reverse. Black on black must stay invisible, so its character is expected as a
        // blank.
        s.bold = bright;
        s.reverse = bg != 0;
        if (fg == 0 && bg == 0) s.ch = U' ';
    }
    return s;
}

// Background and reverse are compared for blanks too, since both can be seen on an empty cell.
bool looks_same(const shown& a, const shown& b) {
    if (a.ch != b.ch || a.reverse != b.reverse || a.bg != b.bg) return false;
    if (a.ch == U' ') return true;  // a blank shows no foreground
    return a.fg == b.fg && a.bold == b.bold;
}

// Screens like the programs draw: a background, boxes and bars of one attribute, text in a few.
void random_screen(std::mt19937& rng, std::uint8_t* cells) {
    const std::uint8_t attrs[] = {0x07, 0x70, 0x0F, 0x1F, 0x17, 0x4F, 0x00, 0x30, 0x0E, 0x07};
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // About one screen in three starts from 0x1F, the others from 0x07.
    std::uint8_t base = attrs[pick(3) == 0 ? 3 : 0];
    for (int i = 0; i < platform::video_bytes; i += 2) {
        cells[i] = ' ';
        cells[i + 1] = base;
    }
    int shapes = pick(30);
    for (int s = 0; s < shapes; ++s) {
        // Sizes are drawn from the room left, so a shape cannot leave the screen: in the last
        // column pick(1) is 0 and the width 1.
        int row = pick(screen_rows), col = pick(screen_cols), width = 1 + pick(screen_cols - col);
        int height = 1 + pick(std::min(4, screen_rows - row));
        std::uint8_t attr = attrs[pick(10)];
        int kind = pick(3);
        for (int r = row; r < row + height; ++r)
            for (int c = col; c < col + width; ++c) {
                int i = (r * screen_cols + c) * 2;
                cells[i] = kind == 0   ? ' '
                           : kind == 1 ? static_cast<std::uint8_t>('a' + pick(26))
                                       : static_cast<std::uint8_t>(pick(256));
                // Only 0 and 0xFF are replaced. Codes below 0x20 stay in, so the painter has to
                // send their glyphs: a raw 7, for example, would be reported by feed as a control.
                if (kind == 2 && (cells[i] == 0 || cells[i] == 0xFF)) cells[i] = glyph::box_horizontal;
                cells[i + 1] = attr;
            }
    }
}

void replay_random_pairs(const char* term) {
    setenv("TERM", term, 1);
    platform::terminal_caps caps;
    ASSERT_TRUE(platform::terminal_caps_load(caps, true)) << term;
    emulator e;
    e.bce = caps.erase_keeps_colour;
    platform::paint_state state;
    // The fixed seed gives the same screens on each run, so a reported round can be reproduced.
    std::mt19937 rng(20240611);
    std::uint8_t cells[platform::video_bytes];
    for (int round = 0; round < 300; ++round) {
        // The painter forgets what is on the screen while the emulator keeps it, so the next paint
        // has to cover old cells it knows nothing about.
        if (round % 50 == 0) platform::paint_forget(state);
        random_screen(rng, cells);
        if (round % 3 == 1) {  // a small change, as a key press makes
            int row = static_cast<int>(rng() % screen_rows);
            // Flips the three colour bits of foreground and background but not bits 3 and 7: 0x07
            // becomes 0x70.
            for (int c = 0; c < screen_cols; ++c) cells[(row * screen_cols + c) * 2 + 1] ^= 0x77;
        }
        int cursor_row = static_cast<int>(rng() % screen_rows), cursor_col = static_cast<int>(rng() % screen_cols);
        std::string out;
        platform::paint_screen(state, caps, cells, cursor_row, cursor_col, true, out);
        e.feed(out);
        ASSERT_EQ(e.error, "") << term << " round " << round;
        for (int i = 0; i < screen_rows * screen_cols; ++i) {
            // Where writing the bottom right cell would scroll the terminal, its content is not
            // checked.
            if (caps.last_cell_scrolls && i == screen_rows * screen_cols - 1) continue;
            shown want = wanted(cells[i * 2], cells[i * 2 + 1], caps.colours != nullptr, caps.sixteen_colours);
            const shown& got = e.cells[static_cast<std::size_t>(i)];
            ASSERT_TRUE(looks_same(got, want))
                << term << " round " << round << " row " << i / screen_cols << " col " << i % screen_cols
                << ": shows U+" << std::hex << static_cast<unsigned>(got.ch) << " fg " << std::dec << got.fg << " bg "
                << got.bg << " bold " << got.bold << ", wanted U+" << std::hex << static_cast<unsigned>(want.ch)
                << std::dec << " fg " << want.fg << " bg " << want.bg << " bold " << want.bold;
        }
        EXPECT_EQ(e.row * screen_cols + e.col, cursor_row * screen_cols + cursor_col) << term << " round " << round;
    }
}

// The three entries reach the different branches of wanted: sixteen colours, eight colours with
// bold for bright, and no colour. Each must be in the terminfo database, or the load assertion
// fails.
TEST(PaintReplay, RandomScreensShowExactlyOnXterm) { replay_random_pairs("xterm-256color"); }
TEST(PaintReplay, RandomScreensShowExactlyOnATerminalWithoutBce) { replay_random_pairs("screen"); }
TEST(PaintReplay, RandomScreensShowExactlyOnAMonoTerminal) { replay_random_pairs("vt100"); }

}  // namespace
