// A forest plot in 80 columns: each study's estimate with its interval and weight, the subgroups
// under their names with their own diamonds, the pooled diamond, the line of no effect and the
// axis with "favours <treatment>" and "favours <control>" under it. The scale fits the limits of
// what it shows: ratios on a logarithmic scale from 1/R to R, differences on a linear one from -R
// to R, R a round number. Printed, the plot is one piece; on the screen it is shown a page at a time.
#pragma once
#include <string>
#include <vector>

namespace report {

inline constexpr int forest_scale_left = 38;
inline constexpr int forest_scale_right = 78;
inline constexpr int forest_page_rows = 16;  // rows of studies and diamonds on a screen page

enum class forest_row_kind {
    study,     // an estimate with its interval and a square
    subgroup,  // the name of the subgroup whose studies follow
    subtotal,  // the subgroup's diamond
    pooled,    // the diamond of every study
};

struct forest_row {
    forest_row_kind kind = forest_row_kind::study;
    std::string name;  // 10 characters shown
    bool estimable = false;
    double value = 0, lower = 0, upper = 0;  // ratios on their own scale
    bool weighted = false;
    double weight = 0;  // percent
};

struct forest_scale {
    bool ratio = true;  // a log scale, low = 1 / high; otherwise linear, low = -high
    double low = 0.1, high = 10;
};

// Everything a drawing of the plot needs.
struct forest_plot {
    std::string title;
    std::string heading;  // from column 1, e.g. "Study       OR (95% CI)"
    forest_scale scale;
    std::vector<forest_row> rows;                    // in the order drawn, the pooled diamond last
    std::string favours_treatment, favours_control;  // "favours Drug", left and right of no effect
};

// The scale that fits the limits of the rows that have an estimate: R is 1, 2 or 5 times a power
// of ten, for ratios the smallest that holds every limit and its inverse (2 at least, 1000 at most:
// a limit beyond is clipped), for differences at least the largest limit in absolute value.
forest_scale forest_scale_of(bool ratio, const std::vector<forest_row>& rows);

// The column of v on the scale.
int forest_scale_column(const forest_scale& scale, double v);

// The linear scale's range for limits up to largest in absolute value: 1, 2 or 5 times a power
// of ten, at least largest.
double forest_range(double largest);

// The ticks of the scale: for differences -R, -R/2, 0, R/2 and R; for ratios 1 and 1, 2 and 5
// times the powers of ten between the ends (over more than three powers of ten only the powers
// and the ends; from 0.5 to 2: 0.5, 0.7, 1, 1.5 and 2).
std::vector<double> forest_ticks(const forest_scale& scale);

// "favours <name>", the name's trailing blanks left out, or "favours <otherwise>" for a blank name.
std::string favours(const char* name, const char* otherwise);

// Every line of the plot without trailing blanks: the title, the heading, one line a row, the
// axis, its labels and the favours line.
std::vector<std::string> forest_plot_lines(const forest_plot& plot);

// The pages of the screen: each forest_page_rows rows under the title and the heading, the axis
// under them.
int forest_pages(const forest_plot& plot);
std::vector<std::string> forest_page_lines(const forest_plot& plot, int page);

}  // namespace report
