// The messages of the entry screens' checks that every module shows alike.
#pragma once

#include "store/data_check.h"

namespace ui {

// An "ERROR" box with two or three lines.
void error_box(const char* line1, const char* line2, const char* line3 = nullptr);

// "The data entered so far are incomplete." / "   The analysis cannot be performed."
void incomplete_message();

// True for a complete data set; otherwise false after the box of the outcome: incomplete data,
// a negative count, a pair with one observation, a point without its X or Y. An outcome about
// one study is the module's to show (its words name the study): false without a box.
bool check_passed(const store::data_check& check);

}  // namespace ui
