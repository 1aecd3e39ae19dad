// field_utf8, cp437_of_utf8 and field_from_utf8, on the platform's code page 437 table.
#include "store/cp437_text.h"

#include <cstring>

#include "platform/cp437.h"

namespace store {
namespace {

// One UTF-8 character from text at at, moving at past it; false when the bytes are not UTF-8.
bool next_char(std::string_view text, std::size_t& at, char32_t& ch) {
    // Reads text[at] without a test, so the caller must keep at below text.size().
    unsigned char lead = static_cast<unsigned char>(text[at]);
    int more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0) return false;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, more is 2 and the mask 0x0F:
    // ch starts as 2, becomes 0x82 after the second byte and 0x20AC after the third.
    ch = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
        if (at + static_cast<std::size_t>(k) >= text.size()) return false;
        unsigned char c = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) return false;
        ch = (ch << 6) | (c & 0x3F);
    }
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // A value below the least for its length is an overlong form: C0 80 decodes to 0, under 0x80.
    // Surrogates and values above 0x10FFFF are no characters either.
    if (ch < least[more] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
    at += static_cast<std::size_t>(more) + 1;
    return true;
}

// The code of ch in code page 437, from 32 up, or -1.
int cp437_code(char32_t ch) {
    for (int code = 32; code < 256; ++code)
        if (platform::cp437_to_unicode(static_cast<std::uint8_t>(code)) == ch) return code;
    return -1;
}

}  // namespace

std::string field_utf8(const char* field) {
    std::size_t n = std::strlen(field);
    while (n > 0 && field[n - 1] == ' ') --n;
    return platform::cp437_to_utf8(std::string_view(field, n));
}

bool cp437_of_utf8(std::string_view text, std::string& bytes) {
    // On failure bytes keeps what was converted before the bad character, so it counts only when
    // the result is true.
    bytes.clear();
    for (std::size_t at = 0; at < text.size();) {
        char32_t ch = 0;
        if (!next_char(text, at, ch)) return false;
        int code = cp437_code(ch);
        if (code < 0) return false;
        bytes += static_cast<char>(code);
    }
    return true;
}

bool field_from_utf8(std::string_view text, char* field, int width, std::string& message) {
    std::string bytes;
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    if (!cp437_of_utf8(text, bytes)) {
        message = quoted + " has a character outside code page 437";
        return false;
    }
    // The width is measured after conversion: an é takes two bytes in UTF-8 but one in the field.
    if (static_cast<int>(bytes.size()) > width) {
        message = quoted + " is longer than " + std::to_string(width) + " characters";
        return false;
    }
    // Both refusals come before this first write, so a failed call leaves field as it was.
    std::memset(field, ' ', static_cast<std::size_t>(width));
    std::memcpy(field, bytes.data(), bytes.size());
    field[width] = '\0';
    return true;
}

}  // namespace store
