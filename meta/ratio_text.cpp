// Ratios in five characters, and the columns of the forest plot's logarithmic scale.
#include <cmath>
#include <cstdio>

#include "meta/meta_report.h"

namespace meta {

std::string ratio_text(double ratio) {
    char text[32];
    if (ratio < 99.995) {
        std::snprintf(text, sizeof text, "%5.2f", ratio);
    } else if (ratio < 999.95) {
        std::snprintf(text, sizeof text, "%5.1f", ratio);
    } else if (ratio < 99999.5) {
        std::snprintf(text, sizeof text, "%5.0f", ratio);
    } else {
        std::snprintf(text, sizeof text, "%5s", ">1e5");
    }
    return text;
}

// Ratios outside the scale (and NaN) are put on its ends, so the column is always 11 to 55.
int forest_column(double v) {
    double ratio = v >= 0.1 ? (v <= 10 ? v : 10) : 0.1;
    return 33 + static_cast<int>(std::floor(22 * (std::log10(ratio) + 1) + 0.5));
}

}  // namespace meta
