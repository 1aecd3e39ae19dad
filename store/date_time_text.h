// The date and time text of reports and patient records: "Mon Feb  1 14:05:09 1988", 24 characters.
#pragma once
#include <ctime>

namespace store {

inline constexpr int date_time_length = 24;

// Writes the text of t into out (at least 25 bytes) and gives out.
char* date_time_text(const std::tm& t, char* out);

// The text of the clock's current local time.
char* date_time_now(char* out);

}  // namespace store
