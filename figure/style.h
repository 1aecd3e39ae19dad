// The look every figure shares: black with a small palette that readers with colour-blindness can
// tell apart (Okabe and Ito, 2008), 8 pt text with 9 pt titles, thin lines, and page margins.
#pragma once
#include <cstddef>

#include "figure/canvas.h"

namespace figure {

inline constexpr colour black{0, 0, 0};
inline constexpr colour white{255, 255, 255};
inline constexpr colour grey{128, 128, 128};
inline constexpr colour light_grey{217, 217, 217};
inline constexpr colour blue{0, 114, 178};
inline constexpr colour vermillion{213, 94, 0};
inline constexpr colour bluish_green{0, 158, 115};
inline constexpr colour reddish_purple{204, 121, 167};
inline constexpr colour orange{230, 159, 0};
inline constexpr colour sky_blue{86, 180, 233};

// The colour of the i-th group, test or curve: black first, then the palette, round again.
colour series_colour(std::size_t i);
// A pale tint of c (a share of it over white), for bands drawn under the data.
colour tint(colour c, double share);

inline constexpr double text_size = 8;        // points
inline constexpr double title_size = 9;       // points
inline constexpr double line_width = 0.25;    // mm: data lines
inline constexpr double axis_width = 0.2;     // mm: axes and ticks
inline constexpr double tick_length = 1.0;    // mm
inline constexpr double margin = 3.0;         // mm round the page
inline constexpr double line_spacing = 1.45;  // a text line's pitch, in its size

// The pitch of lines of text of a size in points, in mm.
double line_pitch(double size_pt);
// Where the baseline of a line of text sits below the middle of its row, in mm: half the height of
// DejaVu's capitals, so text looks centred on a row.
double baseline_drop(double size_pt);

}  // namespace figure
