// Test support for reports: what a report writes to a file, as the bytes on disk.
#pragma once
#include <cstdio>
#include <string>

#include "report/report_sinks.h"
#include "ui/screen_sink.h"

namespace report_test {

// Runs report(out) with out a file sink on a temporary file, and gives back the file's bytes
// (CR LF line ends).
template <typename Report>
std::string file_bytes(Report report) {
    std::FILE* file = std::tmpfile();
    report::report_target target;
    report(report::file_sink(target, file));
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// Whether text is well-formed UTF-8: every sequence complete, none longer than it need be, no
// surrogates.
inline bool utf8_valid(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t length = b < 0x80             ? 1
                             : (b & 0xE0) == 0xC0 ? 2
                             : (b & 0xF0) == 0xE0 ? 3
                             : (b & 0xF8) == 0xF0 ? 4
                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t ch = length == 1 ? b : b & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            ch = (ch << 6) | (c & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ch < least[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// The control bytes of text (below 32, and 127) other than the CR LF of its line ends, in hex.
inline std::string stray_controls(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        bool line_end =
            (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') || (b == '\n' && i > 0 && text[i - 1] == '\r');
        if ((b < 32 || b == 127) && !line_end) {
            char hex[32];
            std::snprintf(hex, sizeof hex, "%02X@%zu ", b, i);
            out += hex;
        }
    }
    return out;
}

// The screen sink, for reports drawn in a test.
inline report::sink screen_sink() {
    static report::report_target target;
    return ui::screen_sink(target);
}

}  // namespace report_test
