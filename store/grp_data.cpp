// The data set of several groups: new values, its check, and GRPn.DAT with the present values of
// each group, counted.
#include "store/grp_data.h"

#include <cstring>
#include <memory>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Keeps the values of several groups in one fixed grid and turns them into a compact run of bytes
// and back. Only present values are written, so after a write and a read each group has the same
// values in the same order, though perhaps in other rows. Decoding takes only bytes that fit the
// layout to the last one. The read and write functions pass the decoder and encoder to shared
// templates along with the largest file size.
constexpr int rows = grp_values_most;

bool groups_valid(std::int32_t n) { return n >= grp_groups_least && n <= grp_groups_most; }

// The count, then every present value of group g in row order.
unsigned char* put_group(unsigned char* p, const grp_data& data, int g) {
    // The count's two bytes are skipped here and filled in after the loop. With 1.5 in row 0, a
    // gap in row 1 and 2.5 in row 2, the count is 2, the group takes 2 + 16 = 18 bytes, and
    // get_group later puts 2.5 in row 1.
    unsigned char* count_at = p;
    p += 2;
    std::int16_t count = 0;
    for (int r = 0; r < rows; ++r) {
        double value = grp_value(data, g, r);
        if (store::is_missing(value)) continue;
        p = put_f64(p, value);
        ++count;
    }
    put_i16(count_at, count);
    return p;
}

// The count at p and its values into rows 1 to count of group g; nullptr when damaged.
const unsigned char* get_group(const unsigned char* p, const unsigned char* end, grp_data& data, int g) {
    if (end - p < 2) return nullptr;
    std::int16_t count = get_i16(p);
    p += 2;
    if (count < 0 || count > rows || end - p < 8 * count) return nullptr;
    for (int r = 0; r < count; ++r, p += 8) {
        double value = get_f64(p);
        // put_group never writes a missing value, so one found here means damage; letting it in
        // would make the count differ from the values present.
        if (store::is_missing(value) || !real_field_holds(point_field, value)) return nullptr;
        grp_value(data, g, r) = value;
    }
    return p;
}

}  // namespace

int grp_values_of(const grp_data& data, int g, double* out) {
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        double value = grp_value(data, g, r);
        if (!store::is_missing(value)) out[n++] = value;
    }
    return n;
}

void grp_data_clear(grp_data& data) {
    title_blank(data.title);
    data.groups = store::missing_integer;
    name_blank(data.variable);
    for (char* name : data.group_names) name_blank(name);
    for (double& value : data.values) value = store::missing_real();
}

data_check grp_check(const grp_data& data) {
    if (!groups_valid(data.groups)) return {check_outcome::incomplete};
    for (int g = 0; g < data.groups; ++g) {
        int present = 0;
        // Stops at the second value found: with values in rows 0 and 4, only five cells are read.
        for (int r = 0; r < rows && present < grp_values_least; ++r)
            present += !store::is_missing(grp_value(data, g, r));
        if (present < grp_values_least) return {check_outcome::too_few_values, g};
    }
    return {};
}

int grp_data_encode(const grp_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(grp_file_magic), 4);
    p = put_i32(p, data.groups);
    p = put_text(p, data.variable, store::name_width + 1);
    for (const char* name : data.group_names) p = put_text(p, name, store::name_width + 1);
    for (int g = 0; g < data.groups && g < grp_groups_most; ++g) p = put_group(p, data, g);
    return static_cast<int>(p - out);
}

int grp_data_decode(grp_data& data, const unsigned char* bytes, int size) {
    if (size < grp_file_base || std::memcmp(bytes, grp_file_magic, 4) != 0) return -1;
    std::int32_t groups = get_i32(bytes + 4);
    if (!groups_valid(groups)) return -1;
    // Read into a copy (some 40 kilobytes, off the stack) so that data stay as they were on a fault.
    auto read = std::make_unique<grp_data>();
    // The title is not in the file, so it is carried over; the final assignment replaces the whole
    // struct.
    std::memcpy(read->title, data.title, sizeof read->title);
    read->groups = groups;
    const unsigned char* p = get_text(bytes + 8, read->variable, store::name_width + 1);
    for (char* name : read->group_names) p = get_text(p, name, store::name_width + 1);
    // make_unique leaves zeros, which would pass for real values. get_group fills only the rows
    // below its count, and groups past the last one are not touched at all.
    for (double& value : read->values) value = store::missing_real();
    const unsigned char* end = bytes + size;
    for (int g = 0; g < groups && p != nullptr; ++g) p = get_group(p, end, *read, g);
    // Catches both a damaged group, where p is null, and bytes left over. Three groups of two
    // values take 74 + 3 * 18 = 128 bytes, so a size of 129 is refused.
    if (p != end) return -1;
    data = *read;
    return 0;
}

int grp_data_read(grp_data& data, const catalogue_record& record) {
    return data_set_read<grp_file_limit>("GRP", data, record, grp_data_decode, grp_data_clear);
}

int grp_data_write(const grp_data& data, catalogue_record& record) {
    return data_set_write<grp_file_limit>("GRP", data, record, grp_data_encode);
}

}  // namespace store
