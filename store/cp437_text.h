// Names and titles between the CSV's UTF-8 and the fixed-width code page 437 fields of the data
// files.
#pragma once
#include <string>
#include <string_view>

namespace store {

// The field's bytes (up to the NUL) without their trailing blanks, as UTF-8.
std::string field_utf8(const char* field);

// The UTF-8 text as code page 437 bytes; false when it is not UTF-8 or holds a character that
// code page 437 has not (or only as a control code, below 32).
bool cp437_of_utf8(std::string_view text, std::string& bytes);

// Puts text into a field of width characters (width + 1 bytes), padded with blanks; false with
// a message naming the text when it is not code page 437 or longer than width.
bool field_from_utf8(std::string_view text, char* field, int width, std::string& message);

}  // namespace store
