// The layouts of "MET%d.DAT". First, 442 bytes: studies, the three names, 15 study names, 15 x 4
// counts. Second, 3841 bytes: "MET" and the version byte 2, studies, the three names, then 100
// studies of 38 bytes: name, subgroup name, the four counts.
#include "store/meta_data_file.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

constexpr int first_studies = stats::study_limit;
constexpr int name_size = store::name_width + 1;

// Looks at all 100 studies, not just those in use. A missing count, -1000000, is excused from the
// sign test but still has to pass integer_fits.
bool counts_valid(const meta_data& d) {
    for (const auto& study : d.counts)
        for (std::int32_t c : study)
            if ((c < 0 && !store::is_missing(c)) || !store::integer_fits(c, store::count_width)) return false;
    return true;
}

// An empty number of studies is valid, so an unfinished data set can be read back; 0 is not.
bool studies_valid(std::int32_t studies, int most) {
    return store::is_missing(studies) || (studies >= 1 && studies <= most);
}

// get_names reads in this same order; the two must change together.
unsigned char* put_names(unsigned char* p, const meta_data& d) {
    p = store::put_text(p, d.outcome_name, name_size);
    p = store::put_text(p, d.treatment_name, name_size);
    return store::put_text(p, d.control_name, name_size);
}

const unsigned char* get_names(const unsigned char* p, meta_data& d) {
    p = store::get_text(p, d.outcome_name, name_size);
    p = store::get_text(p, d.treatment_name, name_size);
    return store::get_text(p, d.control_name, name_size);
}

unsigned char* put_counts(unsigned char* p, const std::int32_t* counts) {
    for (int k = 0; k < 4; ++k) p = store::put_i32(p, counts[k]);
    return p;
}

// Advances 16 bytes, four counts of 4, as put_counts does.
const unsigned char* get_counts(const unsigned char* p, std::int32_t* counts) {
    for (int k = 0; k < 4; ++k, p += 4) counts[k] = store::get_i32(p);
    return p;
}

// The studies and subgroups a file of the first layout does not have, as a new data set has them.
void clear_studies(meta_data& d) {
    for (int i = 0; i < meta_studies; ++i) {
        store::name_blank(d.study_names[i]);
        store::name_blank(d.subgroup_names[i]);
        for (std::int32_t& c : d.counts[i]) c = store::missing_integer;
    }
}

// Names and counts lie in separate blocks here: 4 bytes for the number, 33 for three names, 165
// for 15 study names and 240 for 15 rows of counts make 442.
int decode_first(meta_data& d, const unsigned char* bytes, int size) {
    if (size < meta_file_size) return -1;
    // The file fills only 15 studies, and d begins as a copy of the caller's data, whose other
    // studies would otherwise remain.
    clear_studies(d);
    d.studies = store::get_i32(bytes);
    const unsigned char* p = get_names(bytes + 4, d);
    for (int i = 0; i < first_studies; ++i) p = store::get_text(p, d.study_names[i], name_size);
    for (int i = 0; i < first_studies; ++i) p = get_counts(p, d.counts[i]);
    // The number of studies can be tested last because no read above depends on it.
    return studies_valid(d.studies, first_studies) ? 0 : -1;
}

// Needs no clearing, as the loop overwrites all 100 studies. The mark, number and names take 41
// bytes, and 100 studies of 38 bring the total to 3841.
int decode_second(meta_data& d, const unsigned char* bytes, int size) {
    if (size < meta_file_size_second) return -1;
    d.studies = store::get_i32(bytes + meta_layout_mark_size);
    const unsigned char* p = get_names(bytes + meta_layout_mark_size + 4, d);
    for (int i = 0; i < meta_studies; ++i) {
        p = store::get_text(p, d.study_names[i], name_size);
        p = store::get_text(p, d.subgroup_names[i], name_size);
        p = get_counts(p, d.counts[i]);
    }
    return studies_valid(d.studies, meta_studies) ? 0 : -1;
}

}  // namespace

void meta_data_clear(meta_data& data) {
    store::title_blank(data.title);
    data.studies = store::missing_integer;
    store::name_blank(data.outcome_name);
    store::name_blank(data.treatment_name);
    store::name_blank(data.control_name);
    clear_studies(data);
}

bool meta_data_first_layout(const meta_data& data) {
    // An empty number counts as 0, so a new data set goes into the first layout. With 15 studies a
    // single named subgroup is enough to need the second.
    int studies = store::is_missing(data.studies) ? 0 : data.studies;
    return studies <= first_studies && store::names_blank(data.subgroup_names, studies);
}

int meta_data_encode(const meta_data& data, unsigned char* out) {
    unsigned char* p = out;
    if (meta_data_first_layout(data)) {
        p = put_names(store::put_i32(p, data.studies), data);
        // Writes 15 entries whatever number is in use, which keeps the length at 442.
        for (int i = 0; i < first_studies; ++i) p = store::put_text(p, data.study_names[i], name_size);
        for (int i = 0; i < first_studies; ++i) p = put_counts(p, data.counts[i]);
        return static_cast<int>(p - out);
    }
    // The nested calls run from the inside out: mark, number of studies, then the three names.
    p = put_names(store::put_i32(store::put_layout_mark(p, "MET"), data.studies), data);
    for (int i = 0; i < meta_studies; ++i) {
        p = store::put_text(p, data.study_names[i], name_size);
        p = store::put_text(p, data.subgroup_names[i], name_size);
        p = put_counts(p, data.counts[i]);
    }
    return static_cast<int>(p - out);
}

int meta_data_decode(meta_data& data, const unsigned char* bytes, int size) {
    // Works on a copy, so that a failure changes nothing and the title, absent from the file, is
    // kept.
    meta_data d = data;
    // A valid first-layout file cannot be taken for a marked one: its first byte is the low byte
    // of the number of studies, 1 to 15, or 0xC0 when that is missing, and never the letter M.
    int layout = store::layout_of(bytes, size, "MET");
    int result = layout == 2 ? decode_second(d, bytes, size) : layout == 1 ? decode_first(d, bytes, size) : -1;
    if (result != 0 || !counts_valid(d)) return -1;
    data = d;
    return 0;
}

int meta_data_read(meta_data& data, const store::catalogue_record& record) {
    return store::data_set_read<meta_file_size_second>("MET", data, record, meta_data_decode, meta_data_clear);
}

int meta_data_write(const meta_data& data, store::catalogue_record& record) {
    return store::data_set_write<meta_file_size_second>("MET", data, record, meta_data_encode);
}

}  // namespace store
