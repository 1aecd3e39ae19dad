// The random number generator of the randomization, and the drawing of a treatment from it.
#pragma once
#include <cstdint>

namespace trials {

inline constexpr std::int32_t generator_modulus = 2796203;  // prime
inline constexpr std::int32_t generator_multiplier = 125;
inline constexpr std::int32_t generator_seed = 100001;

// The generator state lives for the whole run of the program and starts at the seed.
extern std::int32_t generator_state;

// The next value of the generator, strictly between 0 and 1.
double random_uniform();

// A treatment 1 to n: skips as many values as the clock's minutes and then as its seconds
// rounded down to even, and scales the next value.
int randomize_treatment(int n);

// The state a fresh run of the program starts with (tests start runs with it).
void generator_restart();

}  // namespace trials
