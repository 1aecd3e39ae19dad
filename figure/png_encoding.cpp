// png_of_pixels: the signature, IHDR, pHYs, the image data deflated a row at a time into IDAT
// chunks, and IEND (PNG, ISO/IEC 15948:2003), each chunk with its CRC-32 from zlib.
#include "figure/png_encoding.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace figure {
namespace {

void put_be32(std::string& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    out.append(bytes, 4);
}

// A chunk of the type with its data, its length before it and its CRC after.
void put_chunk(std::string& out, const char* type, const unsigned char* data, std::size_t size) {
    put_be32(out, static_cast<std::uint32_t>(size));
    std::size_t start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
    uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(size + 4));
    put_be32(out, static_cast<std::uint32_t>(crc));
}

void put_be32(unsigned char* at, std::uint32_t v) {
    at[0] = static_cast<unsigned char>(v >> 24);
    at[1] = static_cast<unsigned char>(v >> 16);
    at[2] = static_cast<unsigned char>(v >> 8);
    at[3] = static_cast<unsigned char>(v);
}

}  // namespace

bool png_of_pixels(const std::uint32_t* first_row, int width, int height, int stride, double dots_per_inch,
                   std::string& bytes, std::string& error) {
    bytes.assign("\x89PNG\r\n\x1a\n", 8);
    unsigned char header[13];
    put_be32(header, static_cast<std::uint32_t>(width));
    put_be32(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;   // bits a sample
    header[9] = 2;   // truecolour
    header[10] = 0;  // deflate
    header[11] = 0;  // the adaptive filters
    header[12] = 0;  // no interlace
    put_chunk(bytes, "IHDR", header, sizeof header);
    unsigned char resolution[9];
    auto per_metre = static_cast<std::uint32_t>(std::lround(dots_per_inch / 0.0254));
    put_be32(resolution, per_metre);
    put_be32(resolution + 4, per_metre);
    resolution[8] = 1;  // the unit is the metre
    put_chunk(bytes, "pHYs", resolution, sizeof resolution);

    z_stream z{};
    if (deflateInit2(&z, 3, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "zlib could not start the PNG's compression";
        return false;
    }
    const std::size_t row_size = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<unsigned char> row(row_size);
    std::vector<unsigned char> deflated(1 << 16);
    bool ok = true;
    // Each full buffer of deflated data is an IDAT chunk of its own.
    auto drain = [&](int flush) {
        do {
            z.next_out = deflated.data();
            z.avail_out = static_cast<uInt>(deflated.size());
            int status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            std::size_t made = deflated.size() - z.avail_out;
            if (made > 0) put_chunk(bytes, "IDAT", deflated.data(), made);
        } while (z.avail_out == 0);
    };
    const auto* base = reinterpret_cast<const unsigned char*>(first_row);
    for (int y = 0; y < height && ok; ++y) {
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        row[0] = 0;  // no filter
        unsigned char* out = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = pixel[x];
            out[0] = static_cast<unsigned char>(p >> 16);
            out[1] = static_cast<unsigned char>(p >> 8);
            out[2] = static_cast<unsigned char>(p);
            out += 3;
        }
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row_size);
        drain(Z_NO_FLUSH);
    }
    if (ok) drain(Z_FINISH);
    deflateEnd(&z);
    if (!ok) {
        error = "zlib could not compress the PNG";
        return false;
    }
    put_chunk(bytes, "IEND", nullptr, 0);
    return true;
}

}  // namespace figure
