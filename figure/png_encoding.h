// The PNG file of an image in memory, written through libpng with the settings that suit a
// figure's mostly white page, rather than by cairo's PNG writer (the same library at its default
// settings, whose filter search and compression take three times as long): 8-bit RGB without
// interlace, every row unfiltered, deflated at level 3 (within a few per cent of the size at the
// default level), and a pHYs chunk giving the resolution.
#pragma once
#include <cstdint>
#include <string>

namespace figure {

// The PNG of height rows of width pixels, each row stride bytes after the one before it and each
// pixel a 32-bit word 0xXXRRGGBB in the machine's byte order (cairo's RGB24), at dots_per_inch.
// False with a message in error when libpng fails.
bool png_of_pixels(const std::uint32_t* first_row, int width, int height, int stride, double dots_per_inch,
                   std::string& bytes, std::string& error);

}  // namespace figure
