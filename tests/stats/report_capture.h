// Test support: running a report into a temporary file, the fixed clock, and comparing printed digits.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/glyphs.h"
#include "tests/support/report_file.h"

namespace stats_test {

// Mon Feb  1 14:05:09 1988 in UTC.
inline void fix_clock() {
    setenv("TZ", "UTC", 1);
    tzset();
    platform::clock_set(570722709);
}
inline constexpr const char* date_line = "                                                  Mon Feb  1 14:05:09 1988\n";

// What a report writes to a file, as the bytes on disk (CR LF line ends).
template <typename Report>
std::string file_text(Report report) {
    fix_clock();
    return report_test::file_bytes(report);
}

// The same text with every CR LF turned back into a line end, for readable expectations.
inline std::string lines(const std::string& crlf) {
    std::string out;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') continue;
        out.push_back(crlf[i]);
    }
    return out;
}

inline std::string printed(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// ours prints as the reference does; or the reference lies within rel of a rounding boundary of
// the format, where a value that good may fall on either side, and ours is within rel of it.
inline ::testing::AssertionResult prints_alike(const char* format, double ours, double reference, double rel) {
    std::string a = printed(format, ours), b = printed(format, reference);
    if (a == b) return ::testing::AssertionSuccess();
    double slack = rel * std::fabs(reference) + 1e-300;
    bool boundary = printed(format, reference - slack) != printed(format, reference + slack);
    if (boundary && std::fabs(ours - reference) <= slack) {
        std::printf("note: %.17g and the reference %.17g sit on a rounding boundary of %s: %s / %s\n", ours, reference,
                    format, a.c_str(), b.c_str());
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "prints " << a << ", the reference " << b << " (" << ours << " vs "
                                         << reference << ")";
}

// Relative closeness with a floor for values at zero.
inline ::testing::AssertionResult near_relative(double ours, double reference, double rel, double floor = 1e-300) {
    if (std::fabs(ours - reference) <= rel * std::fabs(reference) + floor) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ours << " vs " << reference << " (relative "
                                         << std::fabs(ours - reference) / std::fabs(reference) << ")";
}

}  // namespace stats_test

namespace stats_test {

// Expected report text written in UTF-8 for legibility, turned into the code page 437 bytes the
// reports write: the table rules, the Greek letters, the square sign.
inline std::string cp437(const std::string& utf8) {
    static const struct {
        const char* from;
        glyph::code to;
    } map[] = {{"│", glyph::box_vertical}, {"─", glyph::box_horizontal},
               {"┼", glyph::box_cross},    {"Γ", glyph::gamma},
               {"φ", glyph::phi},          {"µ", glyph::mu},
               {"σ", glyph::sigma},        {"²", glyph::squared}};
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        bool done = false;
        for (const auto& m : map) {
            std::string from = m.from;
            if (utf8.compare(i, from.size(), from) == 0) {
                out.push_back(static_cast<char>(m.to));
                i += from.size();
                done = true;
                break;
            }
        }
        if (!done) out.push_back(utf8[i++]);
    }
    return out;
}

}  // namespace stats_test
