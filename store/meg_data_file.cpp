// The layouts of "MEG%d.DAT". First, 1091 bytes: the head, then 30 studies of 24 bytes: estimate,
// lower and upper limit. Second, 4645 bytes: the head of the second layout, then 100 studies:
// name, subgroup name and the same 24 bytes.
#include "store/meg_data_file.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Stores the three doubles in the order get_study reads them and returns the position after them,
// so that calls can be chained. The two functions and meg_record_size must change together.
unsigned char* put_study(unsigned char* p, const published_record& s) {
    p = store::put_f64(p, s.estimate);
    p = store::put_f64(p, s.lower);
    return store::put_f64(p, s.upper);
}

const unsigned char* get_study(const unsigned char* p, published_record& s) {
    s.estimate = store::get_f64(p);
    s.lower = store::get_f64(p + 8);
    s.upper = store::get_f64(p + 16);
    // The step is the record's 24 bytes, three doubles of 8.
    return p + meg_record_size;
}

}  // namespace

void meg_data_clear(meg_data& data) {
    store::title_blank(data.title);
    review_head_clear(data.head);
    for (published_record& s : data.study) s.estimate = s.lower = s.upper = store::missing_real();
}

int meg_data_encode(const meg_data& data, unsigned char* out) {
    unsigned char* p = out;
    // The head decides the layout. The first one stores 30 studies whatever number is in use, so
    // its length stays 1091.
    if (review_head_first_layout(data.head)) {
        p = put_review_head(p, data.head);
        for (int i = 0; i < stats::pooled_study_limit; ++i) p = put_study(p, data.study[i]);
        return static_cast<int>(p - out);
    }
    p = put_review_head_second(p, "MEG", data.head);
    for (int i = 0; i < meta_studies; ++i) p = put_study(put_study_names(p, data.head, i), data.study[i]);
    return static_cast<int>(p - out);
}

int meg_data_decode(meg_data& data, const unsigned char* bytes, int size) {
    // Decoding goes into a copy: a failure leaves data untouched, and the title, which the file
    // does not hold, carries over.
    meg_data d = data;
    int layout = store::layout_of(bytes, size, "MEG");
    // The size is settled before the readers run, since they are given no length. Extra bytes at
    // the end are accepted.
    if (layout == 0 || size < (layout == 2 ? meg_file_size_second : meg_file_size)) return -1;
    int studies = layout == 2 ? meta_studies : stats::pooled_study_limit;
    const unsigned char* p =
        layout == 2 ? get_review_head_second(bytes + meta_layout_mark_size, d.head) : get_review_head(bytes, d.head);
    if (p == nullptr) return -1;
    // Runs over all 100 entries: after a file of 30 studies the other 70 are set to missing, or
    // the copy would keep the caller's old numbers there.
    for (int i = 0; i < meta_studies; ++i) {
        published_record& s = d.study[i];
        if (i >= studies) {
            s.estimate = s.lower = s.upper = store::missing_real();
            continue;
        }
        if (layout == 2) p = get_study_names(p, d.head, i);
        p = get_study(p, s);
        // Tests stored studies beyond the number in use too, so one refused value rejects the
        // whole file.
        for (double value : {s.estimate, s.lower, s.upper})
            if (!store::real_field_holds(store::any_real_field, value)) return -1;
    }
    data = d;
    return 0;
}

int meg_data_read(meg_data& data, const store::catalogue_record& record) {
    return store::data_set_read<meg_file_size_second>("MEG", data, record, meg_data_decode, meg_data_clear);
}

int meg_data_write(const meg_data& data, store::catalogue_record& record) {
    return store::data_set_write<meg_file_size_second>("MEG", data, record, meg_data_encode);
}

}  // namespace store
