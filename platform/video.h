// The PC text screen of this process: 80 x 25 cells of character and attribute, the cursor, and
// the BIOS video service that acts on them.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;
inline constexpr int video_bytes = screen_rows * screen_cols * 2;

// The four registers a video service call passes and gets back.
struct registers {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// A register from its high and low bytes (AH and AL, say).
inline std::uint16_t register_word(int hi, int lo) {
    return static_cast<std::uint16_t>(((hi & 0xFF) << 8) | (lo & 0xFF));
}

// Video service calls, selected by AH:
//   0x01 cursor shape (CX; bit 5 of CH set hides the cursor)
//   0x02 set cursor (DH row, DL column)      0x03 get cursor (gives DH, DL and CX)
//   0x06 / 0x07 scroll window up / down (AL lines, 0 blanks; BH attribute; CH, CL top left; DH, DL bottom right)
//   0x08 read character and attribute at the cursor (gives AL character, AH attribute)
//   0x09 write character and attribute at the cursor (AL, BL, CX times; the cursor stays)
//   0x0E teletype output of AL (CR, LF, BS and BEL act as controls)
//   0x0F video mode (gives AL 3, AH 80, BH 0)
//   0x12 with BL 0x10: adapter information (answers as an EGA-or-later colour adapter)
void video_service(registers& regs);

// Video memory: row r starts 160 r bytes in, column c adds 2 c; the character byte, then the attribute.
std::uint8_t* video_memory();

void video_reset();  // blanks (0x20, 7) everywhere, cursor at the top left, visible
int cursor_row();
int cursor_col();
bool cursor_visible();
std::uint8_t char_at(int row, int col);
std::uint8_t attr_at(int row, int col);

}  // namespace platform
