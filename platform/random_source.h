// The random bytes of the randomization: the operating system's generator (getrandom(2)), behind a
// source that tests can set, as platform/clock.h lets them set the clock.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// Fills out with size bytes from the source: the system's generator unless a test has set another.
// False when the generator cannot be read; nothing may be drawn from out then.
bool random_fill(void* out, std::size_t size);

// Tests: from now on the source gives a fixed sequence of bytes, the same one for the same seed
// (the 64-bit words of SplitMix64 from the seed, little-endian), so that a test can see the same
// allocations again; random_failing makes every fill fail; random_system goes back to the
// system's generator.
void random_fixed(std::uint64_t seed);
void random_failing();
void random_system();

}  // namespace platform
