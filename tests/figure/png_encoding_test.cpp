// The PNG of a figure read back by another decoder (cairo's, through libpng, which checks every
// chunk's CRC and the deflate stream): its size, resolution and pixels; and an image wider than
// one deflate buffer a row.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "figure/cairo_canvas.h"
#include "figure/png_encoding.h"
#include "figure/style.h"

namespace {

using namespace figure;

struct reading {
    const std::string* bytes;
    std::size_t at = 0;
};

cairo_status_t read_bytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<reading*>(closure);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy(r->bytes->begin() + static_cast<long>(r->at), r->bytes->begin() + static_cast<long>(r->at + length),
              data);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The decoded image's pixel (x, y) as 0xRRGGBB.
struct decoded {
    cairo_surface_t* surface = nullptr;
    explicit decoded(const std::string& png) {
        reading r{&png};
        surface = cairo_image_surface_create_from_png_stream(read_bytes, &r);
    }
    ~decoded() { cairo_surface_destroy(surface); }
    decoded(const decoded&) = delete;
    decoded& operator=(const decoded&) = delete;
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    std::uint32_t at(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
};

TEST(PngEncoding, AFigureDecodesToItsPixels) {
    canvas c;
    c.width = 20;
    c.height = 10;
    draw_rectangle(c, {0, 0}, 10, 10, filled(vermillion));
    draw_rectangle(c, {10, 5}, 10, 5, filled(blue));
    for (double dpi : {300.0, 72.0}) {
        std::string bytes, error;
        ASSERT_TRUE(png_image(c, dpi, bytes, error)) << error;
        decoded image(bytes);
        ASSERT_TRUE(image.ok()) << cairo_status_to_string(cairo_surface_status(image.surface));
        ASSERT_EQ(image.width(), pixels_of(20, dpi));
        ASSERT_EQ(image.height(), pixels_of(10, dpi));
        const int w = image.width(), h = image.height();
        EXPECT_EQ(image.at(w / 4, h / 2), 0xD55E00u) << dpi;          // vermillion
        EXPECT_EQ(image.at(3 * w / 4, 3 * h / 4), 0x0072B2u) << dpi;  // blue
        EXPECT_EQ(image.at(3 * w / 4, h / 4), 0xFFFFFFu) << dpi;      // the white page
        EXPECT_EQ(image.at(0, 0), 0xD55E00u) << dpi;
    }
}

TEST(PngEncoding, RowsLongerThanOneChunk) {
    // 30000 pixels of 3 bytes a row: each row is deflated over more than one 64 kB output buffer
    // when it does not compress (a pattern of every colour), so the IDAT chunks split it.
    const int width = 30000, height = 3;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::uint32_t state = 12345;
    for (std::uint32_t& p : pixels) {
        state = state * 1664525u + 1013904223u;
        p = state >> 8;
    }
    std::string bytes, error;
    ASSERT_TRUE(png_of_pixels(pixels.data(), width, height, width * 4, 300, bytes, error)) << error;
    EXPECT_GT(bytes.size(), 3u * width * height);  // random pixels do not compress
    decoded image(bytes);
    ASSERT_TRUE(image.ok());
    ASSERT_EQ(image.width(), width);
    for (int y = 0; y < height; ++y)
        for (int x : {0, 1, 12345, width - 1})
            EXPECT_EQ(image.at(x, y), pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu) << x << ", " << y;
}

}  // namespace
