// The mean-difference data set in memory ("MEC%d.DAT"): the head, then patients, mean and SD in
// each group of each study.
#pragma once
#include <cstdint>

#include "store/review_head.h"
#include "store/widths.h"

namespace store {

inline constexpr int mec_file_size = review_head_size + stats::pooled_study_limit * 40;
static_assert(mec_file_size == 1571);

struct mean_sd_record {
    std::int32_t patients_treated = 0;
    double mean_treated = 0, sd_treated = 0;
    std::int32_t patients_control = 0;
    double mean_control = 0, sd_control = 0;
};

struct mec_data {
    char title[store::title_width + 1] = {};  // kept in the catalogue only
    review_head head;                         // kind 1: standardized mean difference (Hedges' g); 0: mean difference
    mean_sd_record study[stats::pooled_study_limit];
};

}  // namespace store
