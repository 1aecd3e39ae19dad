// The optional last column of the meta-analysis CSV layouts: each study's subgroup, under the
// header "subgroup"; an empty cell puts the study in no subgroup.
#pragma once

#include "store/csv_table.h"
#include "store/meta_layout.h"

namespace store {

inline constexpr const char* subgroup_header = "subgroup";

// The columns of the rows: columns, or columns + 1 when the header has one more cell and it is
// "subgroup" (in any case, blanks around it ignored).
int columns_with_subgroup(const csv_record& header, int columns);

// Whether a study of the first `studies` has a subgroup: the CSV then has the column.
bool subgroups_named(const study_name* subgroups, int studies);

}  // namespace store
