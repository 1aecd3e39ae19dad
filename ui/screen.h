// Screen and keyboard primitives of Z61SEG1: everything reaches the screen through the video
// service at the cursor, in the one current attribute; keys come from direct console input.
// Every position is 0-based: row 0 is the top row, column 0 the left column.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"
#include "platform/video.h"

namespace ui {

// A place on the screen: row 0 to 24 from the top, col 0 to 79 from the left (0-based).
struct cell {
    int row;
    int col;
};

inline constexpr std::uint16_t attr_plain = 0x07;
inline constexpr std::uint16_t attr_inverse = 0x70;

// The current attribute of all output: 7 normal, 0x70 reverse video.
extern std::uint16_t current_attribute;

platform::registers display_service(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx);

void cursor_to(int row, int col);  // clamps to row 24, column 79
void cursor_to(cell at);
void cursor_get(int& row, int& col);
void cursor_left(int n);
int put_char(int c);        // gives the character code 0 to 255
void put_char_here(int c);  // the character at the cursor, which stays where it is
void put_string(const char* text);
void attr_reverse();
void attr_normal();
void clear_screen();
void clear_to_eol();
void work_area_clear();
// The rectangles from the top left cell to the bottom right cell, both taken in.
void blank_area(cell top_left, cell bottom_right);
void scroll_region_up(cell top_left, cell bottom_right);  // one line, a blank line coming in below
void scroll_region_down(cell top_left, cell bottom_right);
int save_area(cell top_left, cell bottom_right);  // the cells saved; 0 when nothing was saved
void restore_area();                              // puts the area saved last back
void cursor_hide();
// The next key; a paste that arrives instead is read and dropped with the bell, so that pasted
// text never acts as keys where nothing can be pasted. Alt and a letter comes as Esc and then the
// letter, so that keys typed ahead (Esc and a menu's hot letter in one burst) all act.
platform::key get_key();
// The next key of a field, the mark that begins a paste included (the fields that take pastes
// read it); Alt and a letter is one key that does nothing but ring the bell: it neither types the
// letter nor leaves the screen as Esc would.
platform::key get_key_or_paste();

}  // namespace ui
