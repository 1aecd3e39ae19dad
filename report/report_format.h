// The printf formatting of the reports, with one rule of their own: a number that rounds to zero
// in its format is printed without a minus sign ("0.000", never "-0.000").
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

namespace report {

// One value in one conversion of a floating-point format ("%9.4f", "%.3lf", "%8.*f" with its
// precision already written in): as snprintf, the minus sign of a printed zero dropped.
int format_number(char* out, std::size_t size, const char* conversion, double value);

// The whole format with its arguments, as vsnprintf; every floating-point conversion goes
// through format_number.
std::string format_report(const char* format, va_list args);

}  // namespace report
