// The layouts of "MEC%d.DAT". First, 1571 bytes: the head, then 30 studies of 40 bytes: patients,
// mean, SD treated; patients, mean, SD control. Second, 6245 bytes: the head of the second layout,
// then 100 studies: name, subgroup name and the same 40 bytes.
#include "store/mec_data_file.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Converts a set of studies to and from two fixed-size file layouts, a small one for 30 studies
// and a large one for 100 with names and subgroups. The encoder picks the layout from the head,
// and the decoder recognises it from the bytes, so both kinds of file load into the same struct.
// Each study's numbers take the same 40 bytes in either layout, so one pair of functions serves
// both. Decoding works on a copy that replaces the caller's data only at the end.
bool patients_valid(std::int32_t n) { return n >= 0 || store::is_missing(n); }

// Looser than the check before analysis: 0 or 1 patients pass here, though mec_check asks for at
// least 2, so unfinished work can still be loaded.
bool study_valid(const mean_sd_record& s) {
    for (double value : {s.mean_treated, s.sd_treated, s.mean_control, s.sd_control})
        if (!store::real_field_holds(store::any_real_field, value)) return false;
    return patients_valid(s.patients_treated) && patients_valid(s.patients_control);
}

void clear_study(mean_sd_record& s) {
    s.patients_treated = s.patients_control = store::missing_integer;
    s.mean_treated = s.sd_treated = s.mean_control = s.sd_control = store::missing_real();
}

unsigned char* put_study(unsigned char* p, const mean_sd_record& s) {
    p = store::put_i32(p, s.patients_treated);
    p = store::put_f64(p, s.mean_treated);
    p = store::put_f64(p, s.sd_treated);
    p = store::put_i32(p, s.patients_control);
    p = store::put_f64(p, s.mean_control);
    return store::put_f64(p, s.sd_control);
}

// The offsets follow the order of put_study: 4 bytes for a count and 8 for a number, so the fields
// start at 0, 4, 12, 20, 24 and 32 and end at 40. There is no length test here; mec_data_decode
// tests the whole size beforehand.
const unsigned char* get_study(const unsigned char* p, mean_sd_record& s) {
    s.patients_treated = store::get_i32(p);
    s.mean_treated = store::get_f64(p + 4);
    s.sd_treated = store::get_f64(p + 12);
    s.patients_control = store::get_i32(p + 20);
    s.mean_control = store::get_f64(p + 24);
    s.sd_control = store::get_f64(p + 32);
    return p + mec_record_size;
}

}  // namespace

void mec_data_clear(mec_data& data) {
    store::title_blank(data.title);
    review_head_clear(data.head);
    for (mean_sd_record& s : data.study) clear_study(s);
}

int mec_data_encode(const mec_data& data, unsigned char* out) {
    unsigned char* p = out;
    if (review_head_first_layout(data.head)) {
        p = put_review_head(p, data.head);
        // All 30 records are written however many studies are in use, which keeps the file at 1571
        // bytes, of which 30 * 40 = 1200 are studies.
        for (int i = 0; i < stats::pooled_study_limit; ++i) p = put_study(p, data.study[i]);
        return static_cast<int>(p - out);
    }
    p = put_review_head_second(p, "MEC", data.head);
    // The inner call writes the names and returns the place after them, where the 40 bytes of
    // numbers follow.
    for (int i = 0; i < meta_studies; ++i) p = put_study(put_study_names(p, data.head, i), data.study[i]);
    return static_cast<int>(p - out);
}

int mec_data_decode(mec_data& data, const unsigned char* bytes, int size) {
    mec_data d = data;
    int layout = store::layout_of(bytes, size, "MEC");
    if (layout == 0 || size < (layout == 2 ? mec_file_size_second : mec_file_size)) return -1;
    int studies = layout == 2 ? meta_studies : stats::pooled_study_limit;
    // The second layout opens with a mark that layout_of has already examined, so its head is read
    // from after the mark; the first has no mark and its head starts at byte 0.
    const unsigned char* p =
        layout == 2 ? get_review_head_second(bytes + meta_layout_mark_size, d.head) : get_review_head(bytes, d.head);
    if (p == nullptr) return -1;
    for (int i = 0; i < meta_studies; ++i) {
        // A file of the first layout ends after 30 studies. The other 70 are cleared because d
        // began as a copy of data and would otherwise keep its old numbers there.
        if (i >= studies) {
            clear_study(d.study[i]);
            continue;
        }
        if (layout == 2) p = get_study_names(p, d.head, i);
        p = get_study(p, d.study[i]);
        // Every stored record is tested, including those beyond the number of studies in the head.
        if (!study_valid(d.study[i])) return -1;
    }
    data = d;
    return 0;
}

int mec_data_read(mec_data& data, const store::catalogue_record& record) {
    // The limit is the size of the larger layout, so that a file of either one fits.
    return store::data_set_read<mec_file_size_second>("MEC", data, record, mec_data_decode, mec_data_clear);
}

int mec_data_write(const mec_data& data, store::catalogue_record& record) {
    return store::data_set_write<mec_file_size_second>("MEC", data, record, mec_data_encode);
}

}  // namespace store
