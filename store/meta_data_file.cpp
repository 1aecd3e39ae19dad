// The 442-byte layout of "MET%d.DAT": studies, the three names, 15 study names, 15 x 4 counts.
#include "store/meta_data_file.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

bool counts_valid(const meta_data& d) {
    for (const auto& study : d.counts)
        for (std::int32_t c : study)
            if ((c < 0 && !store::is_missing(c)) || !store::integer_fits(c, store::count_width)) return false;
    return true;
}

bool studies_valid(std::int32_t studies) {
    return store::is_missing(studies) || (studies >= 1 && studies <= stats::study_limit);
}

}  // namespace

void meta_data_clear(meta_data& data) {
    store::title_blank(data.title);
    data.studies = store::missing_integer;
    store::name_blank(data.outcome_name);
    store::name_blank(data.treatment_name);
    store::name_blank(data.control_name);
    for (auto& name : data.study_names) store::name_blank(name);
    for (auto& study : data.counts)
        for (std::int32_t& c : study) c = store::missing_integer;
}

int meta_data_encode(const meta_data& data, unsigned char* out) {
    unsigned char* p = store::put_i32(out, data.studies);
    p = store::put_text(p, data.outcome_name, store::name_width + 1);
    p = store::put_text(p, data.treatment_name, store::name_width + 1);
    p = store::put_text(p, data.control_name, store::name_width + 1);
    for (const auto& name : data.study_names) p = store::put_text(p, name, store::name_width + 1);
    for (const auto& study : data.counts)
        for (std::int32_t c : study) p = store::put_i32(p, c);
    return static_cast<int>(p - out);
}

int meta_data_decode(meta_data& data, const unsigned char* bytes, int size) {
    if (size < meta_file_size) return -1;
    meta_data d = data;
    d.studies = store::get_i32(bytes);
    const unsigned char* p = bytes + 4;
    p = store::get_text(p, d.outcome_name, store::name_width + 1);
    p = store::get_text(p, d.treatment_name, store::name_width + 1);
    p = store::get_text(p, d.control_name, store::name_width + 1);
    for (auto& name : d.study_names) p = store::get_text(p, name, store::name_width + 1);
    for (auto& study : d.counts)
        for (std::int32_t& c : study) {
            c = store::get_i32(p);
            p += 4;
        }
    if (!studies_valid(d.studies) || !counts_valid(d)) return -1;
    data = d;
    return 0;
}

}  // namespace store

namespace store {

int meta_data_read(meta_data& data, const store::catalogue_record& record) {
    return store::data_set_read<meta_file_size>("MET", data, record, meta_data_decode, meta_data_clear);
}

int meta_data_write(const meta_data& data, store::catalogue_record& record) {
    return store::data_set_write<meta_file_size>("MET", data, record, meta_data_encode);
}

}  // namespace store
