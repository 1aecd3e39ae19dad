// The frame of every Z61SEG1 screen: key hints on row 0, the title in a rule on row 1, a rule on row 23.
#pragma once

namespace ui {

void key_bar(const char* key_hints, const char* title);

}  // namespace ui
