// The content of the pooled views as records, one a line: a label with an estimate and its
// limits, or with a test statistic and its P, or with the words that say why there is no number.
// How a record is laid out on the screen or in a file is the formatter's business.
#pragma once

#include "stats/pooling.h"

namespace report {

enum class line_kind {
    estimate,  // estimate, lower, upper
    interval,  // lower, upper
    value,     // estimate alone (I² in percent)
    test,      // statistic = value on df degrees of freedom, P; words, when not empty, follow P
    overall,   // the test of the estimate above it: "Test of overall effect z = value", t on df when df > 0
    words,     // no number: words says why
};

struct result_line {
    line_kind kind = line_kind::words;
    const char* label = "";
    double estimate = 0, lower = 0, upper = 0;  // ratios on their own scale, not the log scale
    const char* statistic = "";
    double value = 0, p = 1;
    int df = 0;
    const char* words = "";
};

inline constexpr int result_line_limit = 16;

struct result_lines {
    int count = 0;
    result_line line[result_line_limit];
};

inline constexpr const char* little_power = "(fewer than 10 studies: little power)";

// Means and published estimates: fixed effect, Q, I², DerSimonian-Laird, REML with normal and
// with Hartung-Knapp limits, the prediction interval, tau² with its limits, Egger's test; each
// pooled estimate followed by its test of overall effect (z, or t on k - 1 df for Hartung-Knapp).
// ratio: the effects are log ratios, shown as ratios.
result_lines pooled_view_lines(const stats::pooled_result& r, bool ratio);

// Two-by-two tables (odds ratios), beside the three views of the Mantel-Haenszel, Peto and
// DerSimonian-Laird analysis: REML with both limits, the prediction interval, tau², the
// Mantel-Haenszel risk ratio, Egger's test; the estimates each followed by its test.
result_lines random_effects_view_lines(const stats::pooled_result& r, const stats::pooled_estimate& risk_ratio);

// The label of the test of overall effect.
inline constexpr const char* overall_label = "Test of overall effect";

}  // namespace report
