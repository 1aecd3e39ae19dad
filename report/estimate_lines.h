// The estimate lines of each analysis, built from the data set's plain numbers and names, in the
// layout of estimate_line.h (the heading line not included). Row and group names are code page
// 437 text as stored.
#pragma once
#include <string>
#include <vector>

namespace report {

using estimate_text = std::vector<std::string>;

// 2 x 2 table a b / c d: the line that says what is compared, and the effect measures.
std::string two_by_two_compared(const std::string& row1, const std::string& row2, const std::string& column1);
estimate_text effect_measure_lines(double a, double b, double c, double d);
// The same with the two rows named ("row 1" and "row 2" above): groups of a proportion analysis.
estimate_text effect_measure_lines(double a, double b, double c, double d, const std::string& row1,
                                   const std::string& row2);

// The same table read as a diagnostic test (row 1 test positive, column 1 condition present).
std::string diagnostic_compared(const std::string& row1, const std::string& column1);
estimate_text diagnostic_lines(double a, double b, double c, double d);

// Proportions: one group of x events out of n against p0 (no tests when p0 is 0 or 1); two groups
// are effect_measure_lines(with1, without1, with2, without2); three to five groups one Wilson
// line each.
estimate_text proportion_lines(double x, double n, double p0);
estimate_text group_proportion_lines(const std::vector<std::string>& names, const std::vector<double>& with,
                                     const std::vector<double>& without);

// Means: one group (the lines against mu0 only when has_mu0), two independent groups, pairs.
estimate_text one_mean_lines(const std::vector<double>& x, bool has_mu0, double mu0);
estimate_text two_mean_lines(const std::string& name1, const std::string& name2, const std::vector<double>& x,
                             const std::vector<double>& y);
estimate_text paired_mean_lines(const std::vector<double>& x, const std::vector<double>& y);

// Regression of y on x.
estimate_text regression_lines(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace report
