// Drawing helpers shared by the boxes, forms and grids; rows and columns 1-based.
#pragma once

#include "platform/glyphs.h"

namespace ui {

// The length of a text that may be missing (nullptr: 0).
int text_length(const char* text);

void put_at(int row, int col, const char* text);
void put_repeat(int ch, int count);

// A border row: the two corners at left and right, fill between, and the text (may be empty)
// set in from text_col, in reverse video when highlighted; text never runs into the corner.
void frame_border(int row, int left, int right, int left_corner, int right_corner, int fill, const char* text,
                  int text_col, bool highlighted);

// A row inside a frame: side at left, blanks, side at right.
void frame_side_row(int row, int left, int right, int side);

// Writes text at its place in the attribute asked for (the title of a form going back to normal).
void put_highlighted(int row, int col, const char* text, bool highlighted);

}  // namespace ui
