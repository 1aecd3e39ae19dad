// The 1091-byte layout of "MEG%d.DAT": the head, then 30 studies of 24 bytes: estimate, lower
// and upper limit.
#include "store/meg_data_file.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {

void meg_data_clear(meg_data& data) {
    store::title_blank(data.title);
    review_head_clear(data.head);
    for (published_record& s : data.study) s.estimate = s.lower = s.upper = store::missing_real();
}

int meg_data_encode(const meg_data& data, unsigned char* out) {
    unsigned char* p = put_review_head(out, data.head);
    for (const published_record& s : data.study) {
        p = store::put_f64(p, s.estimate);
        p = store::put_f64(p, s.lower);
        p = store::put_f64(p, s.upper);
    }
    return static_cast<int>(p - out);
}

int meg_data_decode(meg_data& data, const unsigned char* bytes, int size) {
    if (size < meg_file_size) return -1;
    meg_data d = data;
    const unsigned char* p = get_review_head(bytes, d.head);
    if (p == nullptr) return -1;
    for (published_record& s : d.study) {
        s.estimate = store::get_f64(p);
        s.lower = store::get_f64(p + 8);
        s.upper = store::get_f64(p + 16);
        p += 24;
        for (double value : {s.estimate, s.lower, s.upper})
            if (!store::real_field_holds(store::any_real_field, value)) return -1;
    }
    data = d;
    return 0;
}

int meg_data_read(meg_data& data, const store::catalogue_record& record) {
    return store::data_set_read<meg_file_size>("MEG", data, record, meg_data_decode, meg_data_clear);
}

int meg_data_write(const meg_data& data, store::catalogue_record& record) {
    return store::data_set_write<meg_file_size>("MEG", data, record, meg_data_encode);
}

}  // namespace store
