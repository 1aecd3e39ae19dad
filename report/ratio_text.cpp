// Ratios in five characters.
#include <cstdio>

#include "report/meta_report.h"

namespace report {

// Decimals are dropped as the ratio grows, each limit lying where rounding would add a sixth
// character: 99.996 would print as 100.00, so it becomes 100.0.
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

}  // namespace report
