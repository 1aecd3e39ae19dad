// The meta-analysis data set in memory: title, number of studies, the three names, and each
// study's name, subgroup name and four counts.
#pragma once
#include <cstdint>

#include "store/data_check.h"
#include "store/data_field.h"

#include "stats/meta_statistics.h"
#include "store/meta_layout.h"
#include "store/widths.h"

namespace store {

// The file of the first layout, 15 studies: 442 bytes; of the second, 100 studies: 3841.
inline constexpr int meta_file_size = 442;
inline constexpr int meta_study_size = 2 * (store::name_width + 1) + 4 * 4;  // name, subgroup, counts
inline constexpr int meta_file_size_second =
    meta_layout_mark_size + 4 + 3 * (store::name_width + 1) + meta_studies * meta_study_size;
static_assert(meta_file_size_second == 3841);

enum count_column { events_treated = 0, patients_treated = 1, events_control = 2, patients_control = 3 };

struct meta_data {
    char title[store::title_width + 1] = {};  // kept in the catalogue only
    std::int32_t studies = 0;
    char outcome_name[store::name_width + 1] = {};
    char treatment_name[store::name_width + 1] = {};
    char control_name[store::name_width + 1] = {};
    char study_names[meta_studies][store::name_width + 1] = {};
    char subgroup_names[meta_studies][store::name_width + 1] = {};  // blank: in no subgroup
    std::int32_t counts[meta_studies][4] = {};
};

// The counts of the first `studies` studies as the statistics take them.
void meta_counts_of(const meta_data& data, stats::study_counts* out);

// Whether the studies can be analysed: 1 to 100 studies with every count present, patients in
// both groups and events between 0 and the patients.
data_check meta_check(const meta_data& data);

}  // namespace store
