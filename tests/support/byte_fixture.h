// Test support for the byte layouts of the data files: each field of a fixture written by a named
// helper, so that a fixture reads as the layout it checks ("the count 3 as a 32-bit integer, the
// name Smoking in 10 characters") rather than as a hex blob.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "store/missing_values.h"
#include "store/widths.h"

namespace byte_fixture {

// One byte (a small count or code of the trial file), little-endian integers and IEEE doubles, as
// the data files store them.
inline std::string byte(unsigned v) { return std::string(1, static_cast<char>(v & 0xFF)); }
inline std::string i16(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
inline std::string i32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    std::string out;
    for (int k = 0; k < 4; ++k) out += static_cast<char>((u >> (8 * k)) & 0xFF);
    return out;
}
inline std::string f64(double v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    std::string out;
    for (int k = 0; k < 8; ++k) out += static_cast<char>((u >> (8 * k)) & 0xFF);
    return out;
}

// The stored values of an empty field.
inline std::string missing_i32() { return i32(store::missing_integer); }
inline std::string missing_f64() { return f64(store::missing_real()); }

// A text field of width characters: the text padded with blanks, then its NUL.
inline std::string text(const std::string& t, int width) {
    std::string out = t.substr(0, static_cast<std::size_t>(width));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out + '\0';
}
inline std::string name(const std::string& t) { return text(t, store::name_width); }
inline std::string title(const std::string& t) { return text(t, store::title_width); }

// The name fields of a list, blank ones after the names given, count in all.
inline std::string names(const std::vector<std::string>& given, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += name(k < static_cast<int>(given.size()) ? given[k] : "");
    return out;
}

// Repeated n times.
inline std::string times(int n, const std::string& bytes) {
    std::string out;
    for (int k = 0; k < n; ++k) out += bytes;
    return out;
}

}  // namespace byte_fixture
