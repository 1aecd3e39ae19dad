// Text as the screen and the reports hold it: UTF-8 written in a test, the line-drawing characters,
// the Greek letters and the signs as themselves, turned into code page 437 bytes, so that a row a
// test expects reads "┌──┐" instead of the codes of those glyphs.
#pragma once
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace screen_test {

// The code page 437 code of a character: itself below 128, else the code whose glyph it is (the
// glyphs of codes 1 to 31 and 127 to 255), or '?' when code page 437 has none.
inline char cp437_char(char32_t ch) {
    if (ch < 128) return static_cast<char>(ch);
    for (int code = 1; code < 256; ++code) {
        if (code >= 32 && code < 127) continue;
        if (platform::cp437_to_unicode(static_cast<std::uint8_t>(code)) == ch) return static_cast<char>(code);
    }
    return '?';
}

// The code page 437 bytes of UTF-8 text.
inline std::string cp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int more = lead < 128 ? 0 : lead >= 240 ? 3 : lead >= 224 ? 2 : 1;
        char32_t ch = more == 0 ? lead : lead & (63 >> more);
        for (int k = 1; k <= more && i + k < utf8.size(); ++k)
            ch = (ch << 6) | (static_cast<unsigned char>(utf8[i + k]) & 63);
        out += cp437_char(ch);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

}  // namespace screen_test
