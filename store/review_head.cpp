// The common head of "MEC%d.DAT" and "MEG%d.DAT" in both layouts, field by field, little-endian.
#include "store/review_head.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// The bytes a name takes in the file, one more than its width: 11, so that the head of 33 names
// and two integers comes to 371.
constexpr int name_size = store::name_width + 1;

// Unlike the number of studies, the kind has no missing value, so review_head_clear sets it to 0.
bool kind_valid(std::int32_t kind) { return kind == 0 || kind == 1; }

// The limit depends on the layout: pooled_study_limit for the first, meta_studies for the second.
bool studies_valid(std::int32_t studies, int most) {
    return store::is_missing(studies) || (studies >= 1 && studies <= most);
}

// Both layouts use this order, and get_names must read in the same one.
unsigned char* put_names(unsigned char* p, const review_head& head) {
    p = store::put_text(p, head.outcome_name, name_size);
    p = store::put_text(p, head.treatment_name, name_size);
    return store::put_text(p, head.control_name, name_size);
}

const unsigned char* get_names(const unsigned char* p, review_head& head) {
    p = store::get_text(p, head.outcome_name, name_size);
    p = store::get_text(p, head.treatment_name, name_size);
    return store::get_text(p, head.control_name, name_size);
}

}  // namespace

void review_head_clear(review_head& head) {
    head.studies = store::missing_integer;
    head.kind = 0;
    store::name_blank(head.outcome_name);
    store::name_blank(head.treatment_name);
    store::name_blank(head.control_name);
    for (auto& name : head.study_names) store::name_blank(name);
    for (auto& name : head.subgroup_names) store::name_blank(name);
}

bool review_head_first_layout(const review_head& head) {
    // A missing number counts as 0 studies, so such a head fits the first layout whatever its
    // subgroup names hold.
    int studies = store::is_missing(head.studies) ? 0 : head.studies;
    return studies <= stats::pooled_study_limit && store::names_blank(head.subgroup_names, studies);
}

// Writes 30 study names whatever the number of studies, and no subgroups. Check
// review_head_first_layout before the call, or names past the thirtieth and all subgroups are
// lost.
unsigned char* put_review_head(unsigned char* out, const review_head& head) {
    unsigned char* p = store::put_i32(out, head.studies);
    p = put_names(store::put_i32(p, head.kind), head);
    for (int i = 0; i < stats::pooled_study_limit; ++i) p = store::put_text(p, head.study_names[i], name_size);
    return p;
}

const unsigned char* get_review_head(const unsigned char* in, review_head& head) {
    // Reading goes into a cleared copy that replaces head only at the end. This keeps head
    // unchanged on failure and leaves no old names in the places this layout does not fill.
    review_head h;
    review_head_clear(h);
    h.studies = store::get_i32(in);
    h.kind = store::get_i32(in + 4);
    if (!studies_valid(h.studies, stats::pooled_study_limit) || !kind_valid(h.kind)) return nullptr;
    const unsigned char* p = get_names(in + 8, h);
    for (int i = 0; i < stats::pooled_study_limit; ++i) p = store::get_text(p, h.study_names[i], name_size);
    head = h;
    return p;
}

unsigned char* put_review_head_second(unsigned char* out, const char* code, const review_head& head) {
    unsigned char* p = store::put_i32(store::put_layout_mark(out, code), head.studies);
    return put_names(store::put_i32(p, head.kind), head);
}

// Here in points past the mark, while put_review_head_second starts at the mark itself. Study and
// subgroup names already in head stay until get_study_names replaces them.
const unsigned char* get_review_head_second(const unsigned char* in, review_head& head) {
    std::int32_t studies = store::get_i32(in), kind = store::get_i32(in + 4);
    // Tested on local values, so a refusal leaves head unchanged.
    if (!studies_valid(studies, meta_studies) || !kind_valid(kind)) return nullptr;
    head.studies = studies;
    head.kind = kind;
    return get_names(in + 8, head);
}

// Takes 22 bytes, the study's name and then its subgroup. The study counts from 0 and is not
// checked against meta_studies.
unsigned char* put_study_names(unsigned char* out, const review_head& head, int study) {
    return store::put_text(store::put_text(out, head.study_names[study], name_size), head.subgroup_names[study],
                           name_size);
}

// Reads in the order put_study_names writes and gives the byte after the two names.
const unsigned char* get_study_names(const unsigned char* in, review_head& head, int study) {
    return store::get_text(store::get_text(in, head.study_names[study], name_size), head.subgroup_names[study],
                           name_size);
}

}  // namespace store
