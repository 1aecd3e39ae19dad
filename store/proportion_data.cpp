// The proportion data set: new values, and PROn.DAT field by field.
#include "store/proportion_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// The file holds with and without for each group in turn; the grid keeps 10 cells per group.
int cell_index(int k) { return store::counts_per_column * (k / 2) + k % 2; }

// A missing number of groups is accepted, so a data set not yet filled in can be read back;
// proportion_check is what demands 1 to 5.
bool groups_valid(std::int32_t n) { return n == store::missing_integer || (n >= 1 && n <= table_limit); }

// The groups take 4 bytes, the proportion 8 and the seven names 11 each: 4 + 8 + 77 = 89. The ten
// counts of 4 bytes that follow bring the file to 129.
constexpr int counts_offset = 89;

}  // namespace

void proportion_data_clear(proportion_data& data) {
    title_blank(data.title);
    data.groups = store::missing_integer;
    data.hypothetical_proportion = 0.0;
    name_blank(data.event_name);
    name_blank(data.group_variable);
    for (char* name : data.group_names) name_blank(name);
    for (std::int32_t& cell : data.counts) cell = store::missing_integer;
}

int proportion_data_encode(const proportion_data& data, unsigned char* out) {
    unsigned char* p = put_i32(out, data.groups);
    p = put_f64(p, data.hypothetical_proportion);
    p = put_text(p, data.event_name, store::name_width + 1);
    p = put_text(p, data.group_variable, store::name_width + 1);
    for (const char* name : data.group_names) p = put_text(p, name, store::name_width + 1);
    // Only the first two cells of each group are stored: k = 0, 1, 2, 3 takes cells 0, 1, 10 and
    // 11. decode must use the same cell_index.
    for (int k = 0; k < 2 * table_limit; ++k) p = put_i32(p, data.counts[cell_index(k)]);
    return static_cast<int>(p - out);
}

int proportion_data_decode(proportion_data& data, const unsigned char* bytes, int size) {
    // Extra bytes at the end are accepted; only a shorter file is refused.
    if (size < proportion_file_size) return -1;
    std::int32_t groups = get_i32(bytes);
    double hypothetical = get_f64(bytes + 4);
    // The counts are checked while still in the buffer, so that nothing in data changes before the
    // whole file is accepted.
    if (!groups_valid(groups) || !proportion_fits(hypothetical) || !counts_fit(bytes + counts_offset, 2 * table_limit))
        return -1;
    data.groups = groups;
    data.hypothetical_proportion = hypothetical;
    const unsigned char* p = get_text(bytes + 12, data.event_name, store::name_width + 1);
    p = get_text(p, data.group_variable, store::name_width + 1);
    // After the last name p stands at counts_offset, where the counts begin.
    for (char* name : data.group_names) p = get_text(p, name, store::name_width + 1);
    for (int k = 0; k < 2 * table_limit; ++k, p += 4) data.counts[cell_index(k)] = get_i32(p);
    return 0;
}

int proportion_data_read(proportion_data& data, const catalogue_record& record) {
    return data_set_read<proportion_file_size>("PRO", data, record, proportion_data_decode, proportion_data_clear);
}

int proportion_data_write(const proportion_data& data, catalogue_record& record) {
    return data_set_write<proportion_file_size>("PRO", data, record, proportion_data_encode);
}

}  // namespace store
