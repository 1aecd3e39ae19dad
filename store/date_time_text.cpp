// Formats the local date and time as the reports and the trial files write it.
#include "store/date_time_text.h"

#include <cstdio>
#include <cstring>

#include "platform/clock.h"

namespace store {
namespace {

// Writes a date and time as text of fixed width, with English names from its own tables.
const char* const day_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

char* date_time_text(const std::tm& t, char* out) {
    // A weekday or month out of range becomes entry 0, so the name tables are not read past their
    // ends.
    int day = t.tm_wday >= 0 && t.tm_wday < 7 ? t.tm_wday : 0;
    int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %4d", day_names[day], month_names[month], t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
    // The widths add up to 3+1+3+1+2+1+8+1+4 = 24; a longer text, as from a five-digit year, is
    // cut there.
    std::memcpy(out, text, date_time_length);
    out[date_time_length] = '\0';
    return out;
}

char* date_time_now(char* out) { return date_time_text(platform::clock_now(), out); }

}  // namespace store
