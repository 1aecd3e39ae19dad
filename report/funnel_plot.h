// The funnel plot: each study's effect (horizontal; log scale for ratios) against its standard
// error (vertical, 0 at the top), the fixed-effect estimate as a vertical line and its pseudo 95%
// limits, estimate +/- z SE, as two slanting lines; the studies that trim-and-fill adds, when it
// adds some, marked apart. Twenty-one lines, screen rows 2 to 22: the title, the plot with its
// axes and scales in rows 3 to 21, the key to the signs.
#pragma once
#include <string>
#include <vector>

#include "stats/pooling.h"

namespace report {

inline constexpr int funnel_lines = 21;
inline constexpr int funnel_first_line = 1;  // line of SE 0 (screen row 3)
inline constexpr int funnel_last_line = 17;  // line of the largest SE (screen row 19)
inline constexpr int funnel_left = 10;       // column of the smallest effect shown
inline constexpr int funnel_right = 78;

struct funnel_input {
    const char* title = "";
    const char* effect_name = "";  // the horizontal axis, e.g. "Odds ratio"
    bool ratio = true;             // effects are log ratios, shown as ratios
    int studies = 0;
    const stats::study_effect* effects = nullptr;
    stats::pooled_estimate fixed;
    std::vector<stats::study_effect> filled;  // by trim-and-fill, drawn as '*'
};

// The plotting frame: the largest SE shown and the range of effects across the columns.
struct funnel_frame {
    bool drawn = false;  // false without a fixed-effect estimate
    double se_top = 1, low = 0, high = 1;
};

funnel_frame funnel_frame_of(const funnel_input& in);
int funnel_column(const funnel_frame& f, double y);
int funnel_line_of(const funnel_frame& f, double se);  // 1 to 17

// Line k (0 to 20) without trailing blanks.
std::string funnel_line(const funnel_input& in, int k);

}  // namespace report
