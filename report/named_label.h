// Labels of estimate lines that carry names (groups, tests, strata, terms): "HR (Cox), Smokers vs
// Non-smoker". Where the names would carry the label past its columns, every name in it is
// shortened to the same width, at least 5 characters, so that the label fits; names already
// shorter stay whole.
#pragma once
#include <string>
#include <vector>

namespace report {

inline constexpr int named_label_width = 38;  // the label columns 1 to 38 of an estimate line
inline constexpr int shortest_name = 5;

// The pattern with each "{}" replaced by the next name (trailing blanks of a stored name left
// out), the names cut to the widest common width that lets the label fit in width characters,
// but never below shortest_name; a label that cannot fit even then keeps names of that width.
std::string named_label(const std::string& pattern, const std::vector<std::string>& names,
                        int width = named_label_width);

}  // namespace report
