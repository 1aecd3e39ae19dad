// terminal_safe and the lines on standard error.
#include "cli/messages.h"

#include <cstdio>

#include "cli/commands.h"

namespace cli {
namespace {

// The length of the printable UTF-8 character at text[at], or 0 when the bytes there are a
// control or not UTF-8.
std::size_t utf8_length(std::string_view text, std::size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead < 0x20 || lead == 0x7F ? 0 : 1;
    std::size_t more = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (more == 0 || at + more >= text.size()) return 0;
    char32_t ch = lead & (0x3F >> more);
    for (std::size_t k = 1; k <= more; ++k) {
        unsigned char c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xC0) != 0x80) return 0;
        ch = (ch << 6) | (c & 0x3F);
    }
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (ch < least[more] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF) || (ch >= 0x80 && ch <= 0x9F)) return 0;
    return more + 1;
}

void escape(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

}  // namespace

std::string terminal_safe(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = utf8_length(text, at);
        if (length == 0) {
            // A C1 control is two bytes of UTF-8: both are shown.
            unsigned char lead = static_cast<unsigned char>(text[at]);
            bool c1 = lead == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                      static_cast<unsigned char>(text[at + 1]) <= 0x9F;
            escape(out, lead);
            if (c1) escape(out, static_cast<unsigned char>(text[at + 1]));
            at += c1 ? 2 : 1;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

void say(std::string_view message) {
    std::string line = "corvale: " + terminal_safe(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int fault(std::string_view message) {
    say(message);
    return exit_fault;
}

}  // namespace cli
