// The SVG back end (svg_canvas.h), written directly as XML: user units are millimetres (the
// viewBox is the page), text sizes are turned from points into millimetres, numbers are written
// to a thousandth of a millimetre.
#include "figure/svg_canvas.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "figure/text_metrics.h"

namespace figure {

namespace {

// Writes at most three decimals and trims what adds nothing: 12.5 gives 12.5 and 3 gives 3, not
// 3.000. Anything under 0.0005 in size is set to 0 first, so a tiny negative value cannot come out
// as -0. std::to_chars ignores the locale, so the decimal mark is a point everywhere. A value too
// long for the buffer is written as 0.
void number(std::string& out, double v) {
    if (std::fabs(v) < 0.0005) v = 0;
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 3);
    if (error != std::errc()) {
        out += '0';
        return;
    }
    // Three decimals always put a point in a finite number, so the trimming stops there: 100.000
    // becomes 100 and keeps its own zeros.
    char* last = end;
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
    out.append(text, last);
}

void hex_colour(std::string& out, colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    out += text;
}

void attribute(std::string& out, const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    number(out, v);
    out += '"';
}

// Leaves the tag open so that attributes can follow; the caller must close it. A null role gives
// no class.
void start(std::string& out, const char* element, const char* role) {
    out += '<';
    out += element;
    if (role != nullptr) {
        out += " class=\"";
        out += xml_escaped(role);
        out += '"';
    }
}

void pen(std::string& out, const stroke& s) {
    out += " stroke=\"";
    hex_colour(out, s.ink);
    out += '"';
    attribute(out, "stroke-width", s.width);
    // Both the dash and the gap must be positive; otherwise the line is solid.
    if (s.dash[0] > 0 && s.dash[1] > 0) {
        out += " stroke-dasharray=\"";
        number(out, s.dash[0]);
        out += ' ';
        number(out, s.dash[1]);
        out += '"';
    }
}

void look(std::string& out, const paint& p) {
    out += " fill=\"";
    if (p.fill) {
        hex_colour(out, *p.fill);
    } else {
        // Must be written out, since SVG fills a shape with black when no fill is given.
        out += "none";
    }
    out += '"';
    if (p.edge) pen(out, *p.edge);
}

void points(std::string& out, const std::vector<point>& ps) {
    out += " points=\"";
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (i > 0) out += ' ';
        number(out, ps[i].x);
        out += ',';
        number(out, ps[i].y);
    }
    out += '"';
}

// The visitor for std::visit, with one overload for each kind of shape; each writes one complete
// element to the shared string.
struct writer {
    std::string& out;
    const char* role;

    void operator()(const line_shape& s) {
        start(out, "line", role);
        attribute(out, "x1", s.from.x);
        attribute(out, "y1", s.from.y);
        attribute(out, "x2", s.to.x);
        attribute(out, "y2", s.to.y);
        pen(out, s.pen);
        out += "/>\n";
    }
    void operator()(const polyline_shape& s) {
        start(out, "polyline", role);
        points(out, s.points);
        // Without this SVG would fill the area between the curve and the line joining its ends.
        out += " fill=\"none\"";
        pen(out, s.pen);
        out += "/>\n";
    }
    void operator()(const rectangle_shape& s) {
        start(out, "rect", role);
        attribute(out, "x", s.corner.x);
        attribute(out, "y", s.corner.y);
        attribute(out, "width", s.width);
        attribute(out, "height", s.height);
        look(out, s.look);
        out += "/>\n";
    }
    void operator()(const polygon_shape& s) {
        start(out, "polygon", role);
        points(out, s.points);
        look(out, s.look);
        out += "/>\n";
    }
    void operator()(const circle_shape& s) {
        start(out, "circle", role);
        attribute(out, "cx", s.centre.x);
        attribute(out, "cy", s.centre.y);
        attribute(out, "r", s.radius);
        look(out, s.look);
        out += "/>\n";
    }
    void operator()(const text_shape& s) {
        start(out, "text", role);
        attribute(out, "x", s.at.x);
        attribute(out, "y", s.at.y);
        out += " font-family=\"";
        out += xml_escaped(s.style.family);
        out += '"';
        // A number without a unit is in user units, here millimetres: 10 points become 3.528.
        attribute(out, "font-size", s.style.size * mm_per_point);
        if (s.style.bold) out += " font-weight=\"bold\"";
        if (s.style.align == anchor::middle) out += " text-anchor=\"middle\"";
        if (s.style.align == anchor::end) out += " text-anchor=\"end\"";
        // Text without a fill is black in SVG, so omitting it relies on colour{} being black.
        if (s.style.ink != colour{}) {
            out += " fill=\"";
            hex_colour(out, s.style.ink);
            out += '"';
        }
        if (s.style.angle != 0) {
            out += " transform=\"rotate(";
            // SVG turns clockwise for positive angles, as y points down, so the sign is reversed:
            // 90 gives rotate(-90 x y), text reading upwards. Naming the text's own position keeps
            // it in place; the default centre is the page's origin.
            number(out, -s.style.angle);
            out += ' ';
            number(out, s.at.x);
            out += ' ';
            number(out, s.at.y);
            out += ")\"";
        }
        out += '>';
        out += xml_escaped(s.text);
        out += "</text>\n";
    }
};

}  // namespace

// Escapes in a single pass over the cleaned text, so the ampersands it adds are not escaped again.
// Bytes of multi-byte UTF-8 characters match no case and pass unchanged.
std::string xml_escaped(std::string_view text) {
    std::string clean = printable_text(text);
    std::string out;
    out.reserve(clean.size() + 8);
    for (char ch : clean) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += ch;
        }
    }
    return out;
}

// Writes the header, the optional title, a white page and then the items in canvas order, which
// matters because later elements paint over earlier ones.
std::string svg_document(const canvas& c) {
    std::string out;
    out.reserve(256 + c.items.size() * 120);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    number(out, c.width);
    out += "mm\" height=\"";
    number(out, c.height);
    // The viewBox repeats the size in millimetres without units, which makes one user unit one
    // millimetre for all the coordinates below.
    out += "mm\" viewBox=\"0 0 ";
    number(out, c.width);
    out += ' ';
    number(out, c.height);
    out += "\">\n";
    if (!c.title.empty()) {
        out += "<title>";
        out += xml_escaped(c.title);
        out += "</title>\n";
    }
    out += "<rect class=\"page\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const item& i : c.items) std::visit(writer{out, i.role}, i.what);
    out += "</svg>\n";
    return out;
}

}  // namespace figure
