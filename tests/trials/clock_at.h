// Sets the clock to a local time of 1 January 2026 at 10 hours and the given minute and second.
#pragma once
#include <ctime>

#include "platform/clock.h"

namespace trials_test {

inline void clock_at(int minute, int second) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 10;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    platform::clock_set(std::mktime(&t));
}

}  // namespace trials_test
