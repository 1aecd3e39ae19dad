// The drawing calls of canvas.h: each checks its numbers and appends one shape to the canvas.
#include "figure/canvas.h"

#include <cmath>
#include <utility>

namespace figure {

namespace {

bool finite(point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// One bad point rejects the whole list. An empty list passes, which is why the callers check the
// number of points first.
bool finite(const std::vector<point>& points) {
    for (const point& p : points) {
        if (!finite(p)) return false;
    }
    return true;
}

// A width of zero is accepted; negative or non-finite widths and dashes are not.
bool usable(const stroke& pen) {
    return std::isfinite(pen.width) && pen.width >= 0 && std::isfinite(pen.dash[0]) && std::isfinite(pen.dash[1]) &&
           pen.dash[0] >= 0 && pen.dash[1] >= 0;
}

// A fill holds no number that could be bad, so the edge alone is checked.
bool usable(const paint& look) { return !look.edge || usable(*look.edge); }

bool size_ok(double v) { return std::isfinite(v) && v >= 0; }

const char replacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when the bytes
// there are not one.
std::size_t utf8_sequence(std::string_view text, std::size_t i, char32_t& code) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // The lead bytes C0 and C1 could start nothing but overlong forms, so two-byte sequences begin
    // at C2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        code = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        code = b0 & 0x0Fu;
        if (b0 == 0xE0) low = 0xA0;   // no overlong forms
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        code = b0 & 0x07u;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before any byte past it is read.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char b = byte(i + k);
        // The narrowed range applies to the second byte; later ones may be anything from 80 to BF.
        // On failure code is left half built, so the caller must test the length first.
        if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return 0;
        // Each further byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233, the
        // letter é.
        code = (code << 6) | (b & 0x3Fu);
    }
    return length;
}

}  // namespace

std::string printable_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            // Each of these becomes its own space, so a CR LF pair gives two.
            if (b == '\t' || b == '\n' || b == '\r') {
                out += ' ';
            } else if (b < 0x20 || b == 0x7F) {
                out += replacement;
            } else {
                out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        char32_t code = 0;
        std::size_t length = utf8_sequence(text, i, code);
        if (length == 0) {
            out += replacement;
            // Steps over one byte and not a whole supposed sequence, so that a good character
            // behind it survives: E2 followed by A gives U+FFFD and then A.
            ++i;
            continue;
        }
        bool control = code >= 0x80 && code <= 0x9F;
        // Surrogates need no test here, because utf8_sequence has already refused them.
        if (control || code == 0xFFFE || code == 0xFFFF) {
            out += replacement;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

void draw_line(canvas& c, point from, point to, const stroke& pen, const char* role) {
    if (!finite(from) || !finite(to) || !usable(pen)) return;
    c.items.push_back({line_shape{from, to, pen}, role});
}

void draw_polyline(canvas& c, std::vector<point> points, const stroke& pen, const char* role) {
    // Fewer than two points make no line, and path_of in the cairo back end reads the first point
    // without a check.
    if (points.size() < 2 || !finite(points) || !usable(pen)) return;
    c.items.push_back({polyline_shape{std::move(points), pen}, role});
}

void draw_rectangle(canvas& c, point corner, double width, double height, const paint& look, const char* role) {
    if (!finite(corner) || !size_ok(width) || !size_ok(height) || !usable(look)) return;
    c.items.push_back({rectangle_shape{corner, width, height, look}, role});
}

void draw_polygon(canvas& c, std::vector<point> points, const paint& look, const char* role) {
    if (points.size() < 3 || !finite(points) || !usable(look)) return;
    c.items.push_back({polygon_shape{std::move(points), look}, role});
}

void draw_circle(canvas& c, point centre, double radius, const paint& look, const char* role) {
    if (!finite(centre) || !size_ok(radius) || !usable(look)) return;
    c.items.push_back({circle_shape{centre, radius, look}, role});
}

void draw_text(canvas& c, point at, std::string_view text, const text_style& style, const char* role) {
    // An unfit text is dropped whole, without a message to the caller.
    if (!finite(at) || text.empty() || !std::isfinite(style.size) || style.size <= 0 || !std::isfinite(style.angle))
        return;
    c.items.push_back({text_shape{at, printable_text(text), style}, role});
    // The style was copied in with its family as given; the name is cleaned in the recorded copy,
    // so the caller's style stays unchanged. The item just added holds a text_shape, so the get
    // cannot throw.
    std::get<text_shape>(c.items.back().what).style.family = printable_text(style.family);
}

void draw_marker(canvas& c, marker_kind kind, point centre, double size, const paint& look, const char* role) {
    // Size is the full width of the marker, so the circle's radius and the reach of square and
    // diamond from the centre are half of it.
    double h = size / 2;
    switch (kind) {
    case marker_kind::circle: draw_circle(c, centre, h, look, role); break;
    case marker_kind::square: draw_rectangle(c, {centre.x - h, centre.y - h}, size, size, look, role); break;
    case marker_kind::diamond:
        draw_polygon(
            c, {{centre.x, centre.y - h}, {centre.x + h, centre.y}, {centre.x, centre.y + h}, {centre.x - h, centre.y}},
            look, role);
        break;
    // For a size of 6 the tip lies 3.46 above the centre and the base 1.73 below, two to one as a
    // centroid divides the height. Smaller y is higher on the page.
    case marker_kind::triangle:
        // Equilateral, its centroid on the point.
        draw_polygon(c,
                     {{centre.x, centre.y - size / std::sqrt(3.0)},
                      {centre.x + h, centre.y + size / (2 * std::sqrt(3.0))},
                      {centre.x - h, centre.y + size / (2 * std::sqrt(3.0))}},
                     look, role);
        break;
    }
}

}  // namespace figure
