// The palette's order and the text measures of style.h.
#include "figure/style.h"

#include <cmath>

#include "figure/text_metrics.h"

namespace figure {

colour series_colour(std::size_t i) {
    static constexpr colour order[] = {black, blue, vermillion, bluish_green, reddish_purple, orange, sky_blue};
    return order[i % (sizeof order / sizeof order[0])];
}

colour tint(colour c, double share) {
    auto mix = [share](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(share * v + (1 - share) * 255.0));
    };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

double line_pitch(double size_pt) { return size_pt * mm_per_point * line_spacing; }

// DejaVu Sans capitals are 1493 units of 2048 high.
double baseline_drop(double size_pt) { return 0.5 * 1493.0 / 2048.0 * size_pt * mm_per_point; }

}  // namespace figure
