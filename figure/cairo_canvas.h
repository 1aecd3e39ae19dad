// The PDF and PNG back ends, through cairo: a canvas as a one-page PDF with its text kept as text
// (DejaVu fonts embedded), or as a PNG image on a white page at a given resolution.
#pragma once
#include <string>

#include "figure/canvas.h"

namespace figure {

inline constexpr double png_dots_per_inch = 300;

// The bytes of the PDF of c; false with a message in error when cairo fails.
bool pdf_document(const canvas& c, std::string& bytes, std::string& error);

// The bytes of the PNG of c at dots_per_inch, which its pHYs chunk records; false with a message
// in error when cairo fails or the image would be larger than cairo can make.
bool png_image(const canvas& c, double dots_per_inch, std::string& bytes, std::string& error);

// The pixels across a length in mm at a resolution: 160 mm at 300 dpi is 1890.
int pixels_of(double mm, double dots_per_inch);

}  // namespace figure
