// The one timing of the benchmarks: the mean time of one call of a function, after a call to warm
// up (caches, fonts loaded once), over enough calls to last a span of time and at least a few.
#pragma once
#include <chrono>

namespace bench {

template <typename Run>
double microseconds_per_call(Run run, std::chrono::milliseconds span = std::chrono::milliseconds(200), long least = 3) {
    using clock = std::chrono::steady_clock;
    run();
    long calls = 0;
    auto start = clock::now();
    auto elapsed = clock::duration::zero();
    while (elapsed < span || calls < least) {
        run();
        ++calls;
        elapsed = clock::now() - start;
    }
    return std::chrono::duration<double, std::micro>(elapsed).count() / static_cast<double>(calls);
}

template <typename Run>
double milliseconds_per_call(Run run, std::chrono::milliseconds span = std::chrono::milliseconds(200), long least = 3) {
    return microseconds_per_call(run, span, least) / 1000.0;
}

}  // namespace bench
