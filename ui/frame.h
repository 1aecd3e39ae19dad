// Drawing helpers shared by the boxes, forms and grids; rows and columns 0-based.
#pragma once

#include "platform/glyphs.h"
#include "ui/screen.h"

namespace ui {

// The length of a text that may be missing (nullptr: 0).
int text_length(const char* text);

void put_at(cell at, const char* text);
void put_repeat(int ch, int count);

// A border row from its left corner at `from` to its right corner in column right: fill between,
// and the text (may be empty) set in from column text_col, in reverse video when highlighted;
// text never runs into the corner.
void frame_border(cell from, int right, int left_corner, int right_corner, int fill, const char* text, int text_col,
                  bool highlighted);

// A row inside a frame: the side at `from`, blanks, the side in column right.
void frame_side_row(cell from, int right, int side);

// Writes text at its place in the attribute asked for (the title of a form going back to normal).
void put_highlighted(cell at, const char* text, bool highlighted);

}  // namespace ui
