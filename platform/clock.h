// The local date and time, behind a clock that tests can set.
#pragma once
#include <ctime>

namespace platform {

std::tm clock_now();            // local time, or the time a test has set
void clock_set(std::time_t t);  // tests: from now on the clock reads t (local time of t)
void clock_real();              // back to the real clock

}  // namespace platform
