// The mean-difference data set in memory ("MEC%d.DAT"): the head, then patients, mean and SD in
// each group of each study.
#pragma once
#include <cstdint>

#include "store/data_check.h"
#include "store/review_head.h"
#include "store/widths.h"

namespace store {

// The file of the first layout, 30 studies: 1571 bytes; of the second, 100 studies with their
// names and subgroups: 6245.
inline constexpr int mec_record_size = 40;
inline constexpr int mec_file_size = review_head_size + stats::pooled_study_limit * mec_record_size;
inline constexpr int mec_file_size_second =
    review_head_size_second + meta_studies * (2 * (store::name_width + 1) + mec_record_size);
static_assert(mec_file_size == 1571 && mec_file_size_second == 6245);

struct mean_sd_record {
    std::int32_t patients_treated = 0;
    double mean_treated = 0, sd_treated = 0;
    std::int32_t patients_control = 0;
    double mean_control = 0, sd_control = 0;
};

struct mec_data {
    char title[store::title_width + 1] = {};  // kept in the catalogue only
    review_head head;                         // kind 1: standardized mean difference (Hedges' g); 0: mean difference
    mean_sd_record study[meta_studies];
};

// Whether the studies can be analysed: 1 to 100 studies with every number present, 2 patients
// or more in each group and each SD above 0.
data_check mec_check(const mec_data& data);

}  // namespace store
