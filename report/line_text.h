// Text put into the fixed columns of a report line: right-aligned to end at a column, or from a
// column on, over what the line holds there, the line lengthened with blanks where it is too
// short; and a line's text after its one leading blank.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace report {

// The text (its first width characters) from column start.
void put_left(std::string& line, std::string_view text, std::size_t start, std::size_t width = std::string::npos);

// The text ending at column end (starting at column 0 when it is longer than that).
void put_right(std::string& line, std::string_view text, std::size_t end);

inline void put_left(std::string& line, std::string_view text, int start) {
    put_left(line, text, static_cast<std::size_t>(start));
}
inline void put_left(std::string& line, std::string_view text, int start, int width) {
    put_left(line, text, static_cast<std::size_t>(start), static_cast<std::size_t>(width));
}
inline void put_right(std::string& line, std::string_view text, int end) {
    put_right(line, text, static_cast<std::size_t>(end));
}

// " " and the text, as test lines and notes start (appended rather than added to a literal,
// which GCC 12 at -O2 misreads as an overlapping copy).
std::string indented(std::string_view text);

}  // namespace report
