// The number texts of the figures: figure_number, figure_estimate and figure_weight.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"

namespace cli {

std::string figure_number(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e5 || (v != 0 && std::fabs(v) < 1e-4)) return report::estimate_number(v);
    char text[32];
    if (v != 0 && std::fabs(v) < 0.1) {
        // Two significant digits: as many decimals as the first digit's place needs, and one more.
        int first = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        std::snprintf(text, sizeof text, "%.*f", 1 - first, v);
        // 0.0995 rounds up to 0.10: that has its two digits with two decimals.
        if (std::fabs(std::atof(text)) >= 0.1) std::snprintf(text, sizeof text, "%.2f", v);
    } else {
        std::snprintf(text, sizeof text, "%.2f", v);
    }
    std::string s = text;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string figure_estimate(double estimate, double lower, double upper) {
    return figure_number(estimate) + " (" + figure_number(lower) + ", " + figure_number(upper) + ")";
}

std::string figure_weight(double percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", percent);
    return text;
}

}  // namespace cli
