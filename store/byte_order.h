// Little-endian fields of the data files: 16- and 32-bit signed integers and IEEE doubles,
// put into and taken from byte buffers one byte at a time.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace store {

inline unsigned char* put_u64(unsigned char* out, std::uint64_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out[k] = static_cast<unsigned char>(value >> (8 * k));
    return out + bytes;
}

inline std::uint64_t get_u64(const unsigned char* in, int bytes) {
    std::uint64_t value = 0;
    for (int k = 0; k < bytes; ++k) value |= std::uint64_t{in[k]} << (8 * k);
    return value;
}

inline unsigned char* put_i16(unsigned char* out, std::int16_t v) {
    return put_u64(out, static_cast<std::uint16_t>(v), 2);
}
inline unsigned char* put_i32(unsigned char* out, std::int32_t v) {
    return put_u64(out, static_cast<std::uint32_t>(v), 4);
}
inline unsigned char* put_f64(unsigned char* out, double v) { return put_u64(out, std::bit_cast<std::uint64_t>(v), 8); }
inline unsigned char* put_text(unsigned char* out, const char* text, int size) {
    std::memcpy(out, text, static_cast<std::size_t>(size));
    return out + size;
}

inline std::int16_t get_i16(const unsigned char* in) { return static_cast<std::int16_t>(get_u64(in, 2)); }
inline std::int32_t get_i32(const unsigned char* in) { return static_cast<std::int32_t>(get_u64(in, 4)); }
inline double get_f64(const unsigned char* in) { return std::bit_cast<double>(get_u64(in, 8)); }

// A text field of size bytes; the last byte is made a NUL whatever the file holds there, so the
// text always ends inside its field.
inline const unsigned char* get_text(const unsigned char* in, char* text, int size) {
    std::memcpy(text, in, static_cast<std::size_t>(size));
    text[size - 1] = '\0';
    return in + size;
}

}  // namespace store
