// Test support for the width of reports: the lines of a printed report that pass the line limit,
// the screen's frame (key bar, title rule, lower rule) as a results view leaves it, and the
// numbers a line holds.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "report/report_fit.h"
#include "tests/support/screen_shots.h"

namespace report_width_test {

// The characters of UTF-8 text (every byte that does not continue a character).
inline int characters(const std::string& utf8) {
    int count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The lines of CR LF text (UTF-8, as printed) wider than the line limit.
inline std::vector<std::string> wide_lines(const std::string& crlf) {
    std::vector<std::string> wide;
    std::size_t from = 0;
    for (std::size_t end = crlf.find("\r\n"); end != std::string::npos; end = crlf.find("\r\n", from)) {
        std::string line = crlf.substr(from, end - from);
        if (characters(line) > report::line_limit) wide.push_back(line);
        from = end + 2;
    }
    return wide;
}

// The first line of CR LF text, or row of a screen picture, holding text; "" when none does.
inline std::string line_with(const std::string& crlf, const std::string& text) {
    std::size_t at = crlf.find(text);
    if (at == std::string::npos) return "";
    std::size_t from = crlf.rfind('\n', at);
    from = from == std::string::npos ? 0 : from + 1;
    std::size_t end = crlf.find('\r', at);
    return crlf.substr(from, end == std::string::npos ? std::string::npos : end - from);
}
inline std::string row_with(const std::string& shot, const std::string& text) {
    for (int r = 0; r < 25; ++r) {
        std::string row = screen_test::shot_row(shot, r);
        if (row.find(text) != std::string::npos) return row;
    }
    return "";
}

// The numbers of the line after its first "=" (or from its start), read as strtod reads them.
inline std::vector<double> numbers_after_equals(const std::string& line) {
    std::vector<double> out;
    std::size_t at = line.find('=');
    const char* p = line.c_str() + (at == std::string::npos ? 0 : at + 1);
    while (*p != '\0') {
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end != p && (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9'))) {
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// Rows 0 and 1 as the key bar draws them (the hints, then the title in its rule) and row 23 the
// lower rule: what a report may not move or cover.
inline std::string frame_faults(const std::string& shot, const std::string& hints, const std::string& title) {
    std::string faults;
    std::string top = screen_test::shot_row(shot, 0);
    if (top.compare(0, hints.size(), hints) != 0) faults += "row 0: " + top + "\n";
    std::string rule = screen_test::shot_row(shot, 1);
    std::size_t at = rule.find(title);
    if (at == std::string::npos || static_cast<unsigned char>(rule[0]) != glyph::box_horizontal ||
        static_cast<unsigned char>(rule[79]) != glyph::box_horizontal)
        faults += "row 1: " + rule + "\n";
    if (screen_test::shot_row(shot, 23) != std::string(80, glyph::box_horizontal))
        faults += "row 23: " + screen_test::shot_row(shot, 23) + "\n";
    return faults;
}

}  // namespace report_width_test
