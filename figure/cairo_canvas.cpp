// The cairo back ends (cairo_canvas.h). User space is millimetres from the top-left corner; text
// goes through cairo's text calls with the family each text names (fontconfig finds DejaVu), its
// anchor placed by cairo's own measure of the string, with hinting off so a PNG spaces text as the
// PDF does.
#include "figure/cairo_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "figure/text_metrics.h"

namespace figure {

namespace {

struct cairo_deleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};
using context_ptr = std::unique_ptr<cairo_t, cairo_deleter>;
using surface_ptr = std::unique_ptr<cairo_surface_t, cairo_deleter>;
using options_ptr = std::unique_ptr<cairo_font_options_t, cairo_deleter>;

// Receives output from both the PDF surface and the PNG writer; closure is the caller's string,
// which must outlive the surface that writes to it.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void source(cairo_t* cr, colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void use_pen(cairo_t* cr, const stroke& s) {
    source(cr, s.ink);
    cairo_set_line_width(cr, s.width);
    // Both lengths must be positive for a dash, since cairo puts the context into an error state
    // when given a pattern of zeros.
    if (s.dash[0] > 0 && s.dash[1] > 0) {
        cairo_set_dash(cr, s.dash.data(), 2, 0);
    } else {
        // The dash stays set in the context, so a solid line drawn after a dashed one has to clear
        // it.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

// Fills and strokes the current path as p says, then clears it.
void finish_path(cairo_t* cr, const paint& p) {
    if (p.fill) {
        source(cr, *p.fill);
        // Filling normally consumes the path; it is kept here when an edge follows, so the outline
        // is stroked over the fill.
        if (p.edge) {
            cairo_fill_preserve(cr);
        } else {
            cairo_fill(cr);
        }
    }
    if (p.edge) {
        use_pen(cr, *p.edge);
        cairo_stroke(cr);
    }
    // With neither fill nor edge the path is still there, and would otherwise become part of the
    // next shape.
    cairo_new_path(cr);
}

// Needs at least one point; the drawing calls record no polyline under two points and no polygon
// under three.
void path_of(cairo_t* cr, const std::vector<point>& ps) {
    cairo_move_to(cr, ps[0].x, ps[0].y);
    for (std::size_t i = 1; i < ps.size(); ++i) cairo_line_to(cr, ps[i].x, ps[i].y);
}

// The visitor for the shape variant, with one overload for each alternative; a new shape type does
// not compile until it has one here.
struct painter {
    cairo_t* cr;

    void operator()(const line_shape& s) {
        use_pen(cr, s.pen);
        cairo_move_to(cr, s.from.x, s.from.y);
        cairo_line_to(cr, s.to.x, s.to.y);
        cairo_stroke(cr);
    }
    void operator()(const polyline_shape& s) {
        use_pen(cr, s.pen);
        path_of(cr, s.points);
        cairo_stroke(cr);
    }
    void operator()(const rectangle_shape& s) {
        cairo_rectangle(cr, s.corner.x, s.corner.y, s.width, s.height);
        finish_path(cr, s.look);
    }
    void operator()(const polygon_shape& s) {
        path_of(cr, s.points);
        cairo_close_path(cr);
        finish_path(cr, s.look);
    }
    void operator()(const circle_shape& s) {
        // Starts a fresh subpath so that the arc is not joined by a line to an earlier current
        // point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, s.centre.x, s.centre.y, s.radius, 0, 2 * std::numbers::pi);
        finish_path(cr, s.look);
    }
    void operator()(const text_shape& s) {
        // Face and size must be set before the text is measured, or the anchor shift would come
        // from another font.
        cairo_select_font_face(cr, s.style.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               s.style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, s.style.size * mm_per_point);
        double shift = 0;
        if (s.style.align != anchor::start) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, s.text.c_str(), &e);
            // The advance width places the anchor: a string 12 mm wide moves left by 6 mm when
            // centred and by 12 mm when end-aligned.
            shift = s.style.align == anchor::middle ? -e.x_advance / 2 : -e.x_advance;
        }
        source(cr, s.style.ink);
        cairo_save(cr);
        // Moving the origin to the anchor first makes the text turn about that point and the shift
        // run along the turned baseline. The angle is negated because cairo's positive angles turn
        // clockwise when y points down.
        cairo_translate(cr, s.at.x, s.at.y);
        if (s.style.angle != 0) cairo_rotate(cr, -s.style.angle * std::numbers::pi / 180);
        cairo_move_to(cr, shift, 0);
        cairo_show_text(cr, s.text.c_str());
        // Showing text leaves a current point behind, and cairo_restore does not bring back the
        // old path, so it is cleared here.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
};

// Draws c on a surface whose user space has been scaled to millimetres.
bool draw_all(cairo_t* cr, const canvas& c, std::string& error) {
    options_ptr options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Paints the whole page white before any item, as the items are drawn in order on top of it.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const item& i : c.items) {
        std::visit(painter{cr}, i.what);
        // A cairo context stays in its error state and ignores later drawing, so the loop can stop
        // at the first failure.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) break;
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cairo could not draw the figure: ") + cairo_status_to_string(cairo_status(cr));
        return false;
    }
    return true;
}

// Cairo's create functions return an object even on failure, never null, so success has to be read
// from its status.
bool surface_ok(cairo_surface_t* s, std::string& error) {
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return true;
    error = std::string("cairo could not make the figure: ") + cairo_status_to_string(cairo_surface_status(s));
    return false;
}

// The CRC-32 that PNG chunks use, worked out bit by bit without a table. The mask 0 - (crc & 1) is
// all ones when the low bit is set, and so applies the polynomial just then.
std::uint32_t crc32(const unsigned char* data, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void put_be32(unsigned char* at, std::uint32_t v) {
    at[0] = static_cast<unsigned char>(v >> 24);
    at[1] = static_cast<unsigned char>(v >> 16);
    at[2] = static_cast<unsigned char>(v >> 8);
    at[3] = static_cast<unsigned char>(v);
}

// Puts a pHYs chunk (pixels per metre, both ways) after the IHDR chunk, which cairo writes first.
void record_resolution(std::string& png, double dots_per_inch) {
    // Signature 8, then IHDR's length 4, type 4, data 13 and checksum 4: 33 bytes. Its type name
    // therefore stands at offset 12; if it is not there, the image is left unchanged.
    const std::size_t after_header = 8 + 4 + 4 + 13 + 4;
    if (png.size() < after_header || png.compare(12, 4, "IHDR") != 0) return;
    // 300 dots per inch become 11811 per metre.
    auto per_metre = static_cast<std::uint32_t>(std::lround(dots_per_inch / 0.0254));
    unsigned char chunk[4 + 4 + 9 + 4];
    put_be32(chunk, 9);
    std::memcpy(chunk + 4, "pHYs", 4);
    put_be32(chunk + 8, per_metre);
    put_be32(chunk + 12, per_metre);
    chunk[16] = 1;  // the unit is the metre
    // The checksum covers the type and the nine data bytes, but not the length field, so it starts
    // at offset 4.
    put_be32(chunk + 17, crc32(chunk + 4, 4 + 9));
    // PNG wants pHYs ahead of the image data, and a place right after the header meets that.
    png.insert(after_header, reinterpret_cast<const char*>(chunk), sizeof chunk);
}

}  // namespace

int pixels_of(double mm, double dots_per_inch) { return static_cast<int>(std::lround(mm / 25.4 * dots_per_inch)); }

bool pdf_document(const canvas& c, std::string& bytes, std::string& error) {
    bytes.clear();
    // PDF surfaces are measured in points of 1/72 inch, so 160 mm is about 453.5 points; the scale
    // below lets the shapes keep their millimetres.
    const double points_per_mm = 72 / 25.4;
    surface_ptr surface(
        cairo_pdf_surface_create_for_stream(append_bytes, &bytes, c.width * points_per_mm, c.height * points_per_mm));
    if (!surface_ok(surface.get(), error)) return false;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "CORVALE");
    if (!c.title.empty()) {
        // The title is set on the canvas directly and does not pass through draw_text, so it is
        // made valid UTF-8 here.
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, printable_text(c.title).c_str());
    }
    cairo_surface_set_fallback_resolution(surface.get(), png_dots_per_inch, png_dots_per_inch);
    context_ptr cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), points_per_mm, points_per_mm);
    if (!draw_all(cr.get(), c, error)) return false;
    cairo_show_page(cr.get());
    // The context is released before the surface is finished. Finishing writes the rest of the PDF
    // through append_bytes, so the bytes are complete, and a late error visible, just after it.
    cr.reset();
    cairo_surface_finish(surface.get());
    return surface_ok(surface.get(), error);
}

bool png_image(const canvas& c, double dots_per_inch, std::string& bytes, std::string& error) {
    bytes.clear();
    int width = pixels_of(c.width, dots_per_inch);
    int height = pixels_of(c.height, dots_per_inch);
    // Checked before cairo allocates anything. A length of 0.04 mm at 300 dpi rounds to 0 pixels
    // and is refused.
    if (width < 1 || height < 1 || width > 32767 || height > 32767) {
        error = "the image would be " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels: it must be 1 to 32767 each way";
        return false;
    }
    surface_ptr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (!surface_ok(surface.get(), error)) return false;
    context_ptr cr(cairo_create(surface.get()));
    // Scales by the exact resolution and not by the rounded pixel size, so a millimetre is equally
    // long both ways.
    cairo_scale(cr.get(), dots_per_inch / 25.4, dots_per_inch / 25.4);
    if (!draw_all(cr.get(), c, error)) return false;
    cr.reset();
    cairo_surface_flush(surface.get());
    cairo_status_t written = cairo_surface_write_to_png_stream(surface.get(), append_bytes, &bytes);
    if (written != CAIRO_STATUS_SUCCESS) {
        error = std::string("cairo could not write the PNG: ") + cairo_status_to_string(written);
        return false;
    }
    // Edits the finished bytes, so it has to come after the PNG is written in full.
    record_resolution(bytes, dots_per_inch);
    return true;
}

}  // namespace figure
