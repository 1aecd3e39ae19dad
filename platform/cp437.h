// Code page 437 as Unicode: every one of the 256 codes, the glyphs of codes 1 to 31 included.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

char32_t cp437_to_unicode(std::uint8_t code);
std::string utf8_of(char32_t ch);
std::string cp437_to_utf8(std::string_view bytes);

}  // namespace platform
