// Parts that several figures share: the title at the top of the page, and a legend of lines
// and markers placed in the corner of the plot where it hides the least data.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "figure/canvas.h"

namespace figure {

// The title centred at the top of the page in bold (nothing for an empty one), recorded as the
// document's title too; returns the height it takes below the page's top margin.
double draw_title(canvas& c, const std::string& title);

struct legend_entry {
    std::string text;
    colour ink;
    bool line = true;  // a short line sample
    std::array<double, 2> dash = {0, 0};
    std::optional<marker_kind> marker;  // a marker sample (on the line if there is one)
    bool open = false;                  // the marker outlined rather than filled
    std::string more;                   // a second column of text, e.g. an AUC with its limits
};

struct box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The size in mm of the legend of the entries (extra_lines lines of plain text below them).
struct legend_measure {
    double width = 0, height = 0;
};
legend_measure legend_size(const std::vector<legend_entry>& entries, const std::vector<std::string>& extra_lines);

// The top-left corner for a legend of that size inside plot: of the four corners (inset 1.5 mm),
// the one with the fewest of the data points under it, the first in order top-right,
// bottom-left, bottom-right, top-left on a tie unless prefer names another first.
enum class corner { top_right, bottom_left, bottom_right, top_left };
point legend_place(const box& plot, legend_measure size, const std::vector<point>& data, corner prefer);

// How many of the points lie within b.
std::size_t points_within(const box& b, const std::vector<point>& points);

// Draws the legend with its top-left corner at a point: each entry's sample, its text and its
// second column, then the extra lines.
void draw_legend(canvas& c, point top_left, const std::vector<legend_entry>& entries,
                 const std::vector<std::string>& extra_lines, const char* extra_role);

}  // namespace figure
