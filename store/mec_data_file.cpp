// The 1571-byte layout of "MEC%d.DAT": the head, then 30 studies of 40 bytes: patients, mean, SD
// treated; patients, mean, SD control.
#include "store/mec_data_file.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

bool patients_valid(std::int32_t n) { return n >= 0 || store::is_missing(n); }

bool study_valid(const mean_sd_record& s) {
    for (double value : {s.mean_treated, s.sd_treated, s.mean_control, s.sd_control})
        if (!store::real_field_holds(store::any_real_field, value)) return false;
    return patients_valid(s.patients_treated) && patients_valid(s.patients_control);
}

}  // namespace

void mec_data_clear(mec_data& data) {
    store::title_blank(data.title);
    review_head_clear(data.head);
    for (mean_sd_record& s : data.study) {
        s.patients_treated = s.patients_control = store::missing_integer;
        s.mean_treated = s.sd_treated = s.mean_control = s.sd_control = store::missing_real();
    }
}

int mec_data_encode(const mec_data& data, unsigned char* out) {
    unsigned char* p = put_review_head(out, data.head);
    for (const mean_sd_record& s : data.study) {
        p = store::put_i32(p, s.patients_treated);
        p = store::put_f64(p, s.mean_treated);
        p = store::put_f64(p, s.sd_treated);
        p = store::put_i32(p, s.patients_control);
        p = store::put_f64(p, s.mean_control);
        p = store::put_f64(p, s.sd_control);
    }
    return static_cast<int>(p - out);
}

int mec_data_decode(mec_data& data, const unsigned char* bytes, int size) {
    if (size < mec_file_size) return -1;
    mec_data d = data;
    const unsigned char* p = get_review_head(bytes, d.head);
    if (p == nullptr) return -1;
    for (mean_sd_record& s : d.study) {
        s.patients_treated = store::get_i32(p);
        s.mean_treated = store::get_f64(p + 4);
        s.sd_treated = store::get_f64(p + 12);
        s.patients_control = store::get_i32(p + 20);
        s.mean_control = store::get_f64(p + 24);
        s.sd_control = store::get_f64(p + 32);
        p += 40;
        if (!study_valid(s)) return -1;
    }
    data = d;
    return 0;
}

int mec_data_read(mec_data& data, const store::catalogue_record& record) {
    return store::data_set_read<mec_file_size>("MEC", data, record, mec_data_decode, mec_data_clear);
}

int mec_data_write(const mec_data& data, store::catalogue_record& record) {
    return store::data_set_write<mec_file_size>("MEC", data, record, mec_data_encode);
}

}  // namespace store
