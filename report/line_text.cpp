// put_left, put_right and indented: text into the columns of a report line.
#include "report/line_text.h"

namespace report {

void put_left(std::string& line, std::string_view text, std::size_t start, std::size_t width) {
    text = text.substr(0, width);
    if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
    line.replace(start, text.size(), text);
}

void put_right(std::string& line, std::string_view text, std::size_t end) {
    put_left(line, text, end + 1 > text.size() ? end + 1 - text.size() : 0);
}

std::string indented(std::string_view text) {
    std::string line(1, ' ');
    line.append(text);
    return line;
}

}  // namespace report
