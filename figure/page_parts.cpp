// The title and legends of page_parts.h.
#include "figure/page_parts.h"

#include <algorithm>

#include "figure/style.h"
#include "figure/text_metrics.h"

namespace figure {

namespace {

// legend_size and draw_legend both lay a row out from these three widths, so the box measured for
// a legend matches what is drawn in it.
constexpr double sample_width = 6;  // mm: a legend's line sample
constexpr double sample_gap = 1.5;  // mm: between the sample and the text
constexpr double column_gap = 3;    // mm: between the text and its second column

// Zero when there are no entries. legend_size and draw_legend both call it, so the second column
// starts where the measurement assumed.
double widest_text(const std::vector<legend_entry>& entries) {
    double widest = 0;
    for (const legend_entry& e : entries)
        widest = std::max(widest, text_width(printable_text(e.text), text_in(text_size)));
    return widest;
}

}  // namespace

double draw_title(canvas& c, const std::string& title) {
    if (title.empty()) return 0;
    // Set only for a title with text; an empty one returns above and leaves the canvas's title as
    // it was.
    c.title = printable_text(title);
    text_style style = text_in(title_size, anchor::middle);
    style.bold = true;
    // baseline_drop is half the height of a capital, so twice that below the margin puts the tops
    // of the capitals level with the margin.
    draw_text(c, {c.width / 2, margin + 2 * baseline_drop(title_size)}, title, style, "title");
    return line_pitch(title_size) + 1;
}

legend_measure legend_size(const std::vector<legend_entry>& entries, const std::vector<std::string>& extra_lines) {
    legend_measure m;
    double text = widest_text(entries);
    double more = 0;
    for (const legend_entry& e : entries) more = std::max(more, text_width(printable_text(e.more), text_in(text_size)));
    // With text 20 mm wide and a second column of 10 mm, the width is 6 + 1.5 + 20 + 3 + 10 = 40.5
    // mm; with no second column its gap goes too, leaving 27.5 mm.
    m.width = (entries.empty() ? 0 : sample_width + sample_gap + text + (more > 0 ? column_gap + more : 0));
    // Extra lines start at the legend's left edge, under the samples, so each competes with the
    // full width of a row.
    for (const std::string& line : extra_lines)
        m.width = std::max(m.width, text_width(printable_text(line), text_in(text_size)));
    m.height = static_cast<double>(entries.size() + extra_lines.size()) * line_pitch(text_size);
    return m;
}

point legend_place(const box& plot, legend_measure size, const std::vector<point>& data, corner prefer) {
    const double inset = 1.5;
    auto corner_point = [&](corner k) -> point {
        double left =
            (k == corner::top_right || k == corner::bottom_right) ? plot.right - inset - size.width : plot.left + inset;
        double top =
            (k == corner::top_right || k == corner::top_left) ? plot.top + inset : plot.bottom - inset - size.height;
        return {left, top};
    };
    // Moves prefer to the front and keeps the rest in order: bottom_left gives bottom-left,
    // top-right, bottom-right, top-left.
    std::vector<corner> order = {corner::top_right, corner::bottom_left, corner::bottom_right, corner::top_left};
    std::stable_partition(order.begin(), order.end(), [prefer](corner k) { return k == prefer; });
    point best = corner_point(order[0]);
    // The largest size_t, which any real count is below, so the first corner is taken as the one
    // to beat.
    std::size_t fewest = static_cast<std::size_t>(-1);
    for (corner k : order) {
        point p = corner_point(k);
        std::size_t under = 0;
        for (const point& d : data) {
            // The box is widened by 1 mm on every side, so points just beside the legend count
            // against the corner too.
            if (d.x >= p.x - 1 && d.x <= p.x + size.width + 1 && d.y >= p.y - 1 && d.y <= p.y + size.height + 1)
                ++under;
        }
        // Strictly less, so that a tie stays with the earlier corner in the order.
        if (under < fewest) {
            fewest = under;
            best = p;
        }
    }
    return best;
}

// Points on the edges of b count as within it; one with a NaN coordinate fails the comparisons and
// is not counted.
std::size_t points_within(const box& b, const std::vector<point>& points) {
    return static_cast<std::size_t>(std::count_if(points.begin(), points.end(), [&b](const point& p) {
        return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
    }));
}

void draw_legend(canvas& c, point top_left, const std::vector<legend_entry>& entries,
                 const std::vector<std::string>& extra_lines, const char* extra_role) {
    const double pitch = line_pitch(text_size);
    const double text_x = top_left.x + sample_width + sample_gap;
    const double more_x = text_x + widest_text(entries) + column_gap;
    // y is the middle of the current row, where samples are centred; text goes baseline_drop
    // lower.
    double y = top_left.y + pitch / 2;
    for (const legend_entry& e : entries) {
        if (e.line) {
            draw_line(c, {top_left.x, y}, {top_left.x + sample_width, y}, stroke{line_width, e.ink, e.dash},
                      "legend-sample");
        }
        // Drawn after the line, so the white fill of an open marker hides the line behind it.
        if (e.marker) {
            paint look = e.open ? paint{white, stroke{line_width, e.ink}} : paint{e.ink, std::nullopt};
            draw_marker(c, *e.marker, {top_left.x + sample_width / 2, y}, 1.6, look, "legend-sample");
        }
        draw_text(c, {text_x, y + baseline_drop(text_size)}, e.text, text_in(text_size), "legend");
        if (!e.more.empty()) draw_text(c, {more_x, y + baseline_drop(text_size)}, e.more, text_in(text_size), "legend");
        y += pitch;
    }
    for (const std::string& line : extra_lines) {
        draw_text(c, {top_left.x, y + baseline_drop(text_size)}, line, text_in(text_size), extra_role);
        y += pitch;
    }
}

}  // namespace figure
