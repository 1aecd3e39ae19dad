// The messages of the entry screens' checks that every module shows alike.
#pragma once

namespace ui {

// An "ERROR" box with two or three lines.
void error_box(const char* line1, const char* line2, const char* line3 = nullptr);

// "The data entered so far are incomplete." / "   The analysis cannot be performed."
void incomplete_message();

}  // namespace ui
