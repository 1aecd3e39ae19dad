// The text of a number field: w characters with blanks shown as "_", a blank and a zero byte;
// and reading a finished field's text back into a number.
#pragma once
#include <cstdint>

namespace ui {

inline constexpr int number_width_max = 38;
inline constexpr int number_text_size = 40;

// Missing values give w underscores. A value with more significant digits than fit is shown
// with as many as fit; one that fits in no form without an exponent gives w '*'.
void real_text(double value, int w, char* text);
void integer_text(std::int32_t value, int w, char* text);

// The buffer reset to w underscores and a blank.
void empty_text(int w, char* text);

// The typed text (underscores already blanks) read as a number; false when nothing can be read.
bool read_real(const char* text, double& value);
bool read_integer(const char* text, std::int32_t& value);

}  // namespace ui
