// What the mean-difference and published-estimate data sets share: the number of studies, the
// kind of effect, the three names and the study names, the first 371 bytes of their files.
#pragma once
#include <cstdint>

#include "stats/pooling.h"
#include "store/widths.h"

namespace store {

inline constexpr int review_head_size = 4 + 4 + (3 + stats::pooled_study_limit) * (store::name_width + 1);

struct review_head {
    std::int32_t studies = 0;                       // 1 to 30, or missing
    std::int32_t kind = 0;                          // 0 or 1: standardized (means), ratios (published estimates)
    char outcome_name[store::name_width + 1] = {};  // the measure for published estimates ("Hazard rat")
    char treatment_name[store::name_width + 1] = {};
    char control_name[store::name_width + 1] = {};
    char study_names[stats::pooled_study_limit][store::name_width + 1] = {};
};

// Studies missing, kind 0, the names blanks.
void review_head_clear(review_head& head);

// Puts the head at out and gives the byte after it; get gives nullptr (head unchanged) when the
// number of studies or the kind is out of range.
unsigned char* put_review_head(unsigned char* out, const review_head& head);
const unsigned char* get_review_head(const unsigned char* in, review_head& head);

}  // namespace store
