// The values that stand for a number left empty, as the data files store them and the editors
// give them: one for 32-bit integers, one for doubles (a fixed bit pattern).
#pragma once
#include <bit>
#include <cstdint>

namespace store {

// Compared for exact equality.
inline constexpr std::int32_t missing_integer = -1000000;
inline constexpr double missing_real_value = std::bit_cast<double>(std::uint64_t{0xC6393E5939A08CE4});
constexpr double missing_real() { return missing_real_value; }
constexpr bool is_missing(double value) { return value == missing_real_value; }
constexpr bool is_missing(std::int32_t value) { return value == missing_integer; }

// A small code (an event 1 or 0, say) left empty.
inline constexpr std::int8_t missing_code = -1;

}  // namespace store
