// The meta-analysis data set in memory: title, number of studies, the three names, the study
// names and the four counts of every study.
#pragma once
#include <cstdint>

#include "store/data_check.h"
#include "store/data_field.h"

#include "stats/meta_statistics.h"
#include "store/widths.h"

namespace store {

inline constexpr int meta_file_size = 442;

enum count_column { events_treated = 0, patients_treated = 1, events_control = 2, patients_control = 3 };

struct meta_data {
    char title[store::title_width + 1] = {};  // kept in the catalogue only
    std::int32_t studies = 0;
    char outcome_name[store::name_width + 1] = {};
    char treatment_name[store::name_width + 1] = {};
    char control_name[store::name_width + 1] = {};
    char study_names[stats::study_limit][store::name_width + 1] = {};
    std::int32_t counts[stats::study_limit][4] = {};
};

// The counts of the first `studies` studies as the statistics take them.
void meta_counts_of(const meta_data& data, stats::study_counts* out);

// Whether the studies can be analysed: 1 to 15 studies with every count present, patients in
// both groups and events between 0 and the patients.
data_check meta_check(const meta_data& data);

}  // namespace store
