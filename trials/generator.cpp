// Multiplicative congruential generator, state <- 125 state mod 2796203; the product stays below
// 2^31 because the state stays below the modulus. Values are state / 2796203, never 0 or 1.
#include "trials/generator.h"

#include <ctime>

#include "platform/clock.h"

namespace trials {

std::int32_t generator_state = generator_seed;

double random_uniform() {
    generator_state = (generator_multiplier * generator_state) % generator_modulus;
    return generator_state / static_cast<double>(generator_modulus);
}

int randomize_treatment(int n) {
    std::tm now = platform::clock_now();
    int minutes = now.tm_min;
    int seconds = now.tm_sec > 59 ? 58 : now.tm_sec & ~1;  // a two-second clock; a leap second reads 58
    for (int k = 0; k < minutes; ++k) random_uniform();
    for (int k = 0; k < seconds; ++k) random_uniform();
    double u = random_uniform();
    return static_cast<int>(n * u + 1.0);
}

void generator_restart() { generator_state = generator_seed; }

}  // namespace trials
