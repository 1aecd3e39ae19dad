// named_label: a label's names cut to one common width until the label fits its columns.
#include "report/named_label.h"

#include <algorithm>

namespace report {
namespace {

// Only blanks at the end go. A name of nothing but blanks becomes empty.
std::string trimmed(const std::string& name) {
    std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// The search runs over the pattern alone, so a "{}" inside a name is not taken for a hole. Holes
// beyond the last name stay empty.
std::string filled(const std::string& pattern, const std::vector<std::string>& names, std::size_t cut) {
    std::string out;
    std::size_t next = 0, at = 0;
    for (;;) {
        std::size_t hole = pattern.find("{}", at);
        if (hole == std::string::npos) break;
        out += pattern.substr(at, hole - at);
        if (next < names.size()) out += names[next++].substr(0, cut);
        at = hole + 2;
    }
    return out + pattern.substr(at);
}

}  // namespace

std::string named_label(const std::string& pattern, const std::vector<std::string>& names, int width) {
    std::vector<std::string> whole;
    std::size_t longest = 0;
    for (const std::string& name : names) {
        whole.push_back(trimmed(name));
        longest = std::max(longest, whole.back().size());
    }
    std::size_t room = static_cast<std::size_t>(width);
    // Tries each width from the longest name down. With "b, {}: {}", names of 30 and 10 characters
    // and a width of 38, the cut stops at 23: 5 + 23 + 10 = 38.
    for (std::size_t cut = longest; cut > static_cast<std::size_t>(shortest_name); --cut) {
        std::string label = filled(pattern, whole, cut);
        if (label.size() <= room) return label;
    }
    return filled(pattern, whole, std::min<std::size_t>(longest, shortest_name));
}

}  // namespace report
