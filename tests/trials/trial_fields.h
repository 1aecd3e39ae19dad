// A text field of a trial record as its bytes.
#pragma once
#include <cstddef>
#include <string>

namespace trials_test {

// width characters of text padded with blanks, then NUL bytes up to size.
inline std::string field(const std::string& text, std::size_t width, std::size_t size) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    out.resize(size, '\0');
    return out;
}

}  // namespace trials_test
