// The common head of "MEC%d.DAT" and "MEG%d.DAT", field by field, little-endian.
#include "store/review_head.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {

void review_head_clear(review_head& head) {
    head.studies = store::missing_integer;
    head.kind = 0;
    store::name_blank(head.outcome_name);
    store::name_blank(head.treatment_name);
    store::name_blank(head.control_name);
    for (auto& name : head.study_names) store::name_blank(name);
}

unsigned char* put_review_head(unsigned char* out, const review_head& head) {
    unsigned char* p = store::put_i32(out, head.studies);
    p = store::put_i32(p, head.kind);
    p = store::put_text(p, head.outcome_name, store::name_width + 1);
    p = store::put_text(p, head.treatment_name, store::name_width + 1);
    p = store::put_text(p, head.control_name, store::name_width + 1);
    for (const auto& name : head.study_names) p = store::put_text(p, name, store::name_width + 1);
    return p;
}

const unsigned char* get_review_head(const unsigned char* in, review_head& head) {
    review_head h;
    h.studies = store::get_i32(in);
    h.kind = store::get_i32(in + 4);
    bool studies_valid = store::is_missing(h.studies) || (h.studies >= 1 && h.studies <= stats::pooled_study_limit);
    if (!studies_valid || (h.kind != 0 && h.kind != 1)) return nullptr;
    const unsigned char* p = store::get_text(in + 8, h.outcome_name, store::name_width + 1);
    p = store::get_text(p, h.treatment_name, store::name_width + 1);
    p = store::get_text(p, h.control_name, store::name_width + 1);
    for (auto& name : h.study_names) p = store::get_text(p, name, store::name_width + 1);
    head = h;
    return p;
}

}  // namespace store
