// What the mean-difference and published-estimate data sets share: the number of studies, the
// kind of effect, the three names, and each study's name and subgroup name. The first layout of
// their files starts with the head of 30 study names (371 bytes); the second (store/meta_layout.h)
// with the mark, the studies, the kind and the three names, each study's names then with its
// numbers.
#pragma once
#include <cstdint>

#include "stats/pooling.h"
#include "store/meta_layout.h"
#include "store/widths.h"

namespace store {

inline constexpr int review_head_size = 4 + 4 + (3 + stats::pooled_study_limit) * (store::name_width + 1);
inline constexpr int review_head_size_second = meta_layout_mark_size + 4 + 4 + 3 * (store::name_width + 1);

struct review_head {
    std::int32_t studies = 0;                       // 1 to 100, or missing
    std::int32_t kind = 0;                          // 0 or 1: standardized (means), ratios (published estimates)
    char outcome_name[store::name_width + 1] = {};  // the measure for published estimates ("Hazard rat")
    char treatment_name[store::name_width + 1] = {};
    char control_name[store::name_width + 1] = {};
    char study_names[meta_studies][store::name_width + 1] = {};
    char subgroup_names[meta_studies][store::name_width + 1] = {};  // blank: in no subgroup
};

// Studies missing, kind 0, the names and subgroups blanks.
void review_head_clear(review_head& head);

// Whether the first layout holds the head: at most 30 studies, none in a named subgroup.
bool review_head_first_layout(const review_head& head);

// The first layout: puts the head at out and gives the byte after it; get gives nullptr (head
// unchanged) when the number of studies (above 30) or the kind is out of range, and leaves
// studies 31 to 100 and the subgroups blank.
unsigned char* put_review_head(unsigned char* out, const review_head& head);
const unsigned char* get_review_head(const unsigned char* in, review_head& head);

// The second layout's head: the mark of code ("MEC", "MEG"), the studies, the kind and the three
// names; get (after the mark) gives nullptr when the studies (above 100) or the kind are out of
// range. The study names and subgroups go with each study (put_study_names, get_study_names).
unsigned char* put_review_head_second(unsigned char* out, const char* code, const review_head& head);
const unsigned char* get_review_head_second(const unsigned char* in, review_head& head);
unsigned char* put_study_names(unsigned char* out, const review_head& head, int study);
const unsigned char* get_study_names(const unsigned char* in, review_head& head, int study);

}  // namespace store
