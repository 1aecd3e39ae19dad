// png_of_pixels: cairo's pixels written as a PNG by libpng, unfiltered and at deflate level 3.
#include "figure/png_encoding.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <vector>

namespace figure {
namespace {

// libpng calls this with each piece of output; the I/O pointer is the string that written hands to
// png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Given in place of a null pointer, for which libpng would use its own flush, meant for a FILE.
void nothing_to_flush(png_structp) {}

// Writes the image; false when libpng has given up (it jumps back here from its error handler).
bool written(png_structp png, png_infop info, const std::uint32_t* first_row, int width, int height, int stride,
             double dots_per_inch, std::string& bytes) {
    // Built before setjmp so that a jump back from libpng lands inside its lifetime and the early
    // return still frees it.
    std::vector<png_byte> row(3 * static_cast<std::size_t>(width));
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &bytes, append, nothing_to_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The pHYs chunk counts pixels per metre, and an inch is 0.0254 m: 300 dots per inch becomes
    // 11811.
    auto per_metre = static_cast<png_uint_32>(std::lround(dots_per_inch / 0.0254));
    png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    const auto* base = reinterpret_cast<const unsigned char*>(first_row);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed 4 * width, so rows are stepped through a byte
        // pointer before the cast back to pixels.
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        png_byte* out = row.data();
        for (int x = 0; x < width; ++x, out += 3) {
            std::uint32_t p = pixel[x];
            // Each cast keeps the low 8 bits: 0xFFD55E00 gives 0xD5, 0x5E, 0x00, and the unused
            // top byte is dropped.
            out[0] = static_cast<png_byte>(p >> 16);
            out[1] = static_cast<png_byte>(p >> 8);
            out[2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

// Anything already in bytes is discarded. After a failure it may hold the part written before
// libpng gave up, so use it only when the result is true; error is left alone on success.
bool png_of_pixels(const std::uint32_t* first_row, int width, int height, int stride, double dots_per_inch,
                   std::string& bytes, std::string& error) {
    bytes.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool ok = info != nullptr && written(png, info, first_row, width, height, stride, dots_per_inch, bytes);
    // Reached on success and failure alike, and accepts a null png or info when creating one of
    // them failed.
    png_destroy_write_struct(&png, &info);
    if (!ok) error = "the PNG could not be written";
    return ok;
}

}  // namespace figure
