// The clock: localtime(3) of the real time unless a test has fixed it.
#include "platform/clock.h"

namespace platform {
namespace {

bool fixed = false;
std::time_t fixed_time = 0;

}  // namespace

std::tm clock_now() {
    std::time_t t = fixed ? fixed_time : std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void clock_set(std::time_t t) {
    fixed = true;
    fixed_time = t;
}

void clock_real() { fixed = false; }

}  // namespace platform
