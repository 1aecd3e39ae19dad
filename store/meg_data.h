// The published-estimate data set in memory ("MEG%d.DAT"): the head, then each study's estimate
// with its 95% limits.
#pragma once

#include "store/data_check.h"
#include "store/review_head.h"
#include "store/widths.h"

namespace store {

inline constexpr int meg_file_size = review_head_size + stats::pooled_study_limit * 24;
static_assert(meg_file_size == 1091);

struct published_record {
    double estimate = 0, lower = 0, upper = 0;
};

struct meg_data {
    char title[store::title_width + 1] = {};  // kept in the catalogue only
    review_head head;                         // kind 1: ratios, pooled on the log scale; 0: differences
    published_record study[stats::pooled_study_limit];
};

// Whether the studies can be analysed: 1 to 30 studies with every number present, each
// estimate between its limits, which differ, and ratios and their limits above 0.
data_check meg_check(const meg_data& data);

}  // namespace store
