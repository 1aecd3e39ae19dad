// The stratified data set: new values, its check, and STRn.DAT field by field.
#include "store/str_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Keeps the stratified data set in memory and converts it to and from a byte image of fixed size.
// str_data_encode and str_data_decode walk the fields in the same order, so a change to one needs
// the same change in the other. Reading and writing pass them to the shared templates
// data_set_read and data_set_write. Decoding accepts a missing number of strata, so an unfinished
// set can be stored; str_check is the separate test for whether it can be analysed.
constexpr int cells = str_strata_most * 4;
// The counts are the last 160 bytes: 304 - 4 * 40 = 144, which is also 12 bytes of magic, strata
// and design plus 12 names of 11 bytes.
constexpr int counts_offset = str_file_size - 4 * cells;

bool strata_valid(std::int32_t n) { return n >= str_strata_least && n <= str_strata_most; }
bool design_valid(std::int32_t d) { return d == str_cohort || d == str_case_control; }

}  // namespace

void str_data_clear(str_data& data) {
    title_blank(data.title);
    data.strata = store::missing_integer;
    data.design = str_cohort;
    name_blank(data.exposure_name);
    name_blank(data.outcome_name);
    for (char* name : data.stratum_names) name_blank(name);
    for (std::int32_t& n : data.counts) n = store::missing_integer;
}

// A missing count returns at once and so outranks the other results; a negative count outranks an
// empty stratum.
data_check str_check(const str_data& data) {
    if (!strata_valid(data.strata) || !design_valid(data.design)) return {check_outcome::incomplete};
    bool negative = false;
    int empty = -1;
    // Only the strata in use are looked at: with strata = 3, the cells of strata 3 to 9 have no
    // effect.
    for (int s = 0; s < data.strata; ++s) {
        bool all_zero = true;
        for (int c = 0; c < 4; ++c) {
            std::int32_t n = str_count(data, s, c);
            if (store::is_missing(n)) return {check_outcome::incomplete};
            // Only noted here, because a missing count further on must still give incomplete.
            if (n < 0) negative = true;
            all_zero = all_zero && n == 0;
        }
        if (all_zero && empty < 0) empty = s;
    }
    if (negative) return {check_outcome::negative_count};
    if (empty >= 0) return {check_outcome::empty_stratum, empty};
    return {};
}

int str_data_encode(const str_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(str_file_magic), 4);
    p = put_i32(p, data.strata);
    p = put_i32(p, data.design);
    p = put_text(p, data.exposure_name, store::name_width + 1);
    p = put_text(p, data.outcome_name, store::name_width + 1);
    for (const char* name : data.stratum_names) p = put_text(p, name, store::name_width + 1);
    // The file goes stratum by stratum, memory column by column: s = 1, c = 2 is counts[21] but
    // the seventh count of the file. All ten strata are written, which keeps the size fixed.
    for (int s = 0; s < str_strata_most; ++s)
        for (int c = 0; c < 4; ++c) p = put_i32(p, str_count(data, s, c));
    return static_cast<int>(p - out);
}

int str_data_decode(str_data& data, const unsigned char* bytes, int size) {
    if (size != str_file_size || std::memcmp(bytes, str_file_magic, 4) != 0) return -1;
    std::int32_t strata = get_i32(bytes + 4);
    std::int32_t design = get_i32(bytes + 8);
    // Every test comes before the first assignment, so that a refusal leaves data as it was.
    if ((strata != store::missing_integer && !strata_valid(strata)) || !design_valid(design) ||
        !counts_fit(bytes + counts_offset, cells))
        return -1;
    data.strata = strata;
    data.design = design;
    const unsigned char* p = get_text(bytes + 12, data.exposure_name, store::name_width + 1);
    p = get_text(p, data.outcome_name, store::name_width + 1);
    for (char* name : data.stratum_names) p = get_text(p, name, store::name_width + 1);
    for (int s = 0; s < str_strata_most; ++s)
        for (int c = 0; c < 4; ++c, p += 4) str_count(data, s, c) = get_i32(p);
    return 0;
}

// One byte more than the file's size is asked for, so that a longer file is seen as damaged.
int str_data_read(str_data& data, const catalogue_record& record) {
    return data_set_read<str_file_size + 1>("STR", data, record, str_data_decode, str_data_clear);
}

int str_data_write(const str_data& data, catalogue_record& record) {
    return data_set_write<str_file_size>("STR", data, record, str_data_encode);
}

}  // namespace store
