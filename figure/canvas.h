// The drawing a figure is made of: shapes in millimetres from the top-left corner of the page,
// recorded in order on a canvas and written out afterwards by a back end (svg_canvas.h for SVG,
// cairo_canvas.h for PDF and PNG), so that every format shows the same figure.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace figure {

struct colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const colour&) const = default;
};

struct point {
    double x = 0, y = 0;
};

// A line's pen: its width in mm, its colour and its dash (on and off lengths in mm; {0, 0} is a
// solid line).
struct stroke {
    double width = 0.25;
    colour ink;
    std::array<double, 2> dash = {0, 0};
};

// How a closed shape is painted: filled, outlined, both, or (neither) not at all.
struct paint {
    std::optional<colour> fill;
    std::optional<stroke> edge;
};
inline paint filled(colour c) { return {c, std::nullopt}; }
inline paint outlined(const stroke& s) { return {std::nullopt, s}; }

enum class anchor { start, middle, end };

// Text: its size in points, which end of it (or its middle) lies at the given point, its colour,
// weight, font family and angle in degrees anticlockwise about that point.
struct text_style {
    double size = 8;
    anchor align = anchor::start;
    colour ink;
    bool bold = false;
    std::string family = "DejaVu Sans";
    double angle = 0;
};

// A style of the given size, anchor and weight, black DejaVu Sans upright.
inline text_style text_in(double size_pt, anchor align = anchor::start, bool bold = false) {
    text_style s;
    s.size = size_pt;
    s.align = align;
    s.bold = bold;
    return s;
}

struct line_shape {
    point from, to;
    stroke pen;
};
struct polyline_shape {
    std::vector<point> points;
    stroke pen;
};
struct rectangle_shape {
    point corner;  // top-left
    double width = 0, height = 0;
    paint look;
};
struct polygon_shape {
    std::vector<point> points;
    paint look;
};
struct circle_shape {
    point centre;
    double radius = 0;
    paint look;
};
struct text_shape {
    point at;  // on the baseline
    std::string text;
    text_style style;
};
using shape = std::variant<line_shape, polyline_shape, rectangle_shape, polygon_shape, circle_shape, text_shape>;

// One recorded shape and what it shows in the figure ("study", "tick-label", ...): a name of static
// storage, written as the SVG element's class; nullptr for none.
struct item {
    shape what;
    const char* role = nullptr;
};

struct canvas {
    double width = 160, height = 100;  // mm
    std::string title;                 // the document's title (SVG <title>, PDF metadata)
    std::vector<item> items;           // in drawing order, on a white page
};

// The drawing calls. A shape with a coordinate or size that is not finite (or negative) is left
// out, so data with missing values never reaches a back end as NaN.
void draw_line(canvas& c, point from, point to, const stroke& pen, const char* role = nullptr);
void draw_polyline(canvas& c, std::vector<point> points, const stroke& pen, const char* role = nullptr);
void draw_rectangle(canvas& c, point corner, double width, double height, const paint& look,
                    const char* role = nullptr);
void draw_polygon(canvas& c, std::vector<point> points, const paint& look, const char* role = nullptr);
void draw_circle(canvas& c, point centre, double radius, const paint& look, const char* role = nullptr);
// Text is kept as valid UTF-8 on one line: see printable_text.
void draw_text(canvas& c, point at, std::string_view text, const text_style& style, const char* role = nullptr);

// A data marker of the given size (its width in mm) centred on a point.
enum class marker_kind { circle, square, diamond, triangle };
void draw_marker(canvas& c, marker_kind kind, point centre, double size, const paint& look, const char* role = nullptr);

// Text fit for a label and for XML: invalid UTF-8 bytes, the code points XML 1.0 cannot hold and
// control characters become U+FFFD, except that tabs and line breaks become spaces.
std::string printable_text(std::string_view text);

}  // namespace figure
