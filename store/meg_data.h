// The published-estimate data set in memory ("MEG%d.DAT"): the head, then each study's estimate
// with its 95% limits.
#pragma once

#include "store/data_check.h"
#include "store/review_head.h"
#include "store/widths.h"

namespace store {

// The file of the first layout, 30 studies: 1091 bytes; of the second, 100 studies with their
// names and subgroups: 4645.
inline constexpr int meg_record_size = 24;
inline constexpr int meg_file_size = review_head_size + stats::pooled_study_limit * meg_record_size;
inline constexpr int meg_file_size_second =
    review_head_size_second + meta_studies * (2 * (store::name_width + 1) + meg_record_size);
static_assert(meg_file_size == 1091 && meg_file_size_second == 4645);

struct published_record {
    double estimate = 0, lower = 0, upper = 0;
};

struct meg_data {
    char title[store::title_width + 1] = {};  // kept in the catalogue only
    review_head head;                         // kind 1: ratios, pooled on the log scale; 0: differences
    published_record study[meta_studies];
};

// Whether the studies can be analysed: 1 to 100 studies with every number present, each
// estimate between its limits, which differ, and ratios and their limits above 0.
data_check meg_check(const meg_data& data);

}  // namespace store
