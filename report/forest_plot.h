// A forest plot page: each study's estimate with its interval and weight, the line of no effect,
// the pooled diamond and the axis, on a logarithmic scale from 0.1 to 10 (ratios) or a linear
// scale symmetric about 0 (differences). Twenty-one lines, screen rows 2 to 22.
#pragma once
#include <string>

namespace report {

inline constexpr int forest_page_lines = 21;
inline constexpr int forest_page_studies = 15;  // study lines 2 to 16
inline constexpr int forest_scale_left = 38;
inline constexpr int forest_scale_right = 78;

struct forest_row {
    const char* name = "";  // 10 characters
    bool estimable = false;
    double value = 0, lower = 0, upper = 0;  // ratios on their own scale
    bool weighted = false;
    double weight = 0;  // percent
};

struct forest_scale {
    bool ratio = true;  // 0.1 to 10 on the log scale; otherwise -range to range
    double range = 1;
};

struct forest_page {
    const char* title = "";
    const char* heading = "";  // from column 1, e.g. "Study       OR (95% CI)"
    forest_scale scale;
    const forest_row* rows = nullptr;  // at most forest_page_studies
    int count = 0;
    forest_row pooled;            // its name, e.g. "M-H pooled"
    const char* lower_side = "";  // the captions left and right of the line of no effect
    const char* higher_side = "";
};

// The column of v on the scale.
int forest_scale_column(const forest_scale& scale, double v);

// The linear scale's range for limits up to largest in absolute value: 1, 2 or 5 times a power
// of ten, at least largest.
double forest_range(double largest);

// Line k (0 to 20) of the page, without trailing blanks.
std::string forest_page_line(const forest_page& page, int k);

}  // namespace report
