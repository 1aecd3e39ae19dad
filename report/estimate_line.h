// The text of estimate lines: one fixed layout for a value with its 95% limits, a test with its P,
// and the number rules they print by. Text in code page 437 bytes; no line passes column 79.
#pragma once
#include <string>

#include "stats/estimates.h"

namespace report {

// Columns (0-based) of the layout.
inline constexpr int label_column = 1;  // label in 1-38
inline constexpr int label_width = 38;
inline constexpr int estimate_end = 48;  // estimate right-aligned in 39-48
inline constexpr int lower_end = 60;     // lower limit right-aligned in 51-60
inline constexpr int to_column = 61;     // " to " in 61-64
inline constexpr int upper_end = 74;     // upper limit right-aligned in 65-74
inline constexpr int p_column = 51;      // "P = ..." of a test line
inline constexpr int line_width = 80;

// A number by the rules of the estimate lines: four significant digits in fixed notation, a whole
// number of five or more digits in full, "%.3e" below 0.0001 or from 10 million; "infinity" for an
// infinite value, "-" for NaN (a value that does not exist); never "-0".
std::string estimate_number(double v);

// A statistic inside a label: fixed with the given decimals ("%.3e" from a million), "-0.000"
// as "0.000", NaN as "-".
std::string statistic_number(double v, int decimals);

// Degrees of freedom: a whole number as it is, otherwise two decimals ("4.20").
std::string df_number(double df);

// "P = 0.8302", "P < 0.0001", "P = -" when there is no P.
std::string p_text(double p);

// The label, with "; reason" after it when both fit in the label columns.
std::string label_with_reason(const std::string& label, const std::string& reason);

std::string estimate_heading();
std::string estimate_line(const std::string& label, const stats::interval& v);  // value and limits
std::string estimate_line(const std::string& label, double estimate);           // value, no limits
std::string whole_line(const std::string& label, const stats::interval& v);     // whole numbers: patients
std::string test_line(const std::string& label, double p);
// The same with the test's statistic and df, which the label shows, kept for the report's data.
std::string test_line(const std::string& label, const stats::test_result& t);  // label from column 0, P at column 51
std::string note_line(const std::string& text);                                // free text, cut after column 79

// A value that does not exist: "-" as its estimate with the reason, in the label where both fit
// (label_with_reason), otherwise from column 51 in the place of the limits.
std::string missing_line(const std::string& label, const std::string& reason);
// A test that does not exist: its label, "P = -" and "; " with the reason after it.
std::string missing_test_line(const std::string& label, const std::string& reason);

}  // namespace report
