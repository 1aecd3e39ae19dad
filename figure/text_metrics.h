// The width of a line of text as the back ends set it, for laying figures out before they are
// written: the advance widths of the DejaVu fonts the figures name.
#pragma once
#include <string_view>

#include "figure/canvas.h"

namespace figure {

inline constexpr double mm_per_point = 25.4 / 72;

// Width in mm of text (UTF-8) set in the style's size, weight and family, without kerning (as
// cairo's text calls set it). "DejaVu Sans Mono" is measured as such; every other family as
// DejaVu Sans. Code points the tables do not hold count as a digit's width (combining marks as 0).
double text_width(std::string_view text, const text_style& style);

}  // namespace figure
