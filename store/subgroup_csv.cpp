// The subgroup column of the meta-analysis CSV layouts.
#include "store/subgroup_csv.h"

#include <cctype>
#include <string>

namespace store {

// Decides whether a meta-analysis CSV has the optional subgroup column, from the header cell when
// reading and from the study names when writing.
int columns_with_subgroup(const csv_record& header, int columns) {
    if (static_cast<int>(header.fields.size()) != columns + 1) return columns;
    std::string word = header.fields[static_cast<std::size_t>(columns)].text;
    // A cell of blanks only gives npos and is erased whole; the next line then erases from npos +
    // 1 = 0 of an empty string.
    word.erase(0, word.find_first_not_of(" \t"));
    word.erase(word.find_last_not_of(" \t") + 1);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == subgroup_header ? columns + 1 : columns;
}

bool subgroups_named(const study_name* subgroups, int studies) { return !names_blank(subgroups, studies); }

}  // namespace store
