// The subgroups of a data set's studies as the reports number them: each name that a study
// carries, in the order of its first study, and for each study the number of its subgroup.
#pragma once
#include <string>
#include <vector>

#include "store/meta_layout.h"

namespace report {

struct study_subgroups {
    std::vector<std::string> names;  // stored names without their trailing blanks
    std::vector<int> number;         // per study: its subgroup's index in names, -1 for none (a blank name)
    int without = 0;                 // studies in no subgroup
};

study_subgroups subgroups_of(const store::study_name* names, int studies);

// A stored name without its trailing blanks, or "Study <i + 1>" when it is blank: how the lines
// of the reports name study i.
std::string study_label(const char* name, int i);

}  // namespace report
