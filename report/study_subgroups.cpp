// Subgroup numbers from the studies' subgroup names.
#include "report/study_subgroups.h"

#include <algorithm>

namespace report {
namespace {

// Only trailing blanks go; leading ones stay. An empty or all-blank name comes back as "".
std::string trimmed(const char* name) {
    std::string s(name);
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

study_subgroups subgroups_of(const store::study_name* names, int studies) {
    study_subgroups s;
    for (int i = 0; i < studies; ++i) {
        std::string name = trimmed(names[i]);
        if (name.empty()) {
            s.number.push_back(-1);
            ++s.without;
            continue;
        }
        // An unknown name leaves at on end(), so its number is the index the name takes once
        // appended: A, B, A gives 0, 1, 0. The number is taken before push_back, which can
        // invalidate at.
        auto at = std::find(s.names.begin(), s.names.end(), name);
        s.number.push_back(static_cast<int>(at - s.names.begin()));
        if (at == s.names.end()) s.names.push_back(name);
    }
    return s;
}

std::string study_label(const char* name, int i) {
    std::string s = trimmed(name);
    return s.empty() ? "Study " + std::to_string(i + 1) : s;
}

}  // namespace report
