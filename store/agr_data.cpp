// The agreement data set: new values, its check, and AGRn.DAT field by field.
#include "store/agr_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// The file holds the full 5 x 5 grid whatever the number of categories, so its size is fixed.
constexpr int cells = agr_categories_most * agr_categories_most;
// The counts end the file: 185 - 4 * 25 = 85 bytes of magic, categories and names come before
// them.
constexpr int counts_offset = agr_file_size - 4 * cells;

// agr_check loops up to this number, so the upper bound keeps its rows and columns inside the 5 x
// 5 grid.
bool categories_valid(std::int32_t n) { return n >= agr_categories_least && n <= agr_categories_most; }

// The file holds the 25 cells column by column, 5 rows each; the grid keeps 10 cells a column.
int cell_index(int k) { return store::counts_per_column * (k / agr_categories_most) + k % agr_categories_most; }

}  // namespace

void agr_data_clear(agr_data& data) {
    title_blank(data.title);
    data.categories = store::missing_integer;
    name_blank(data.row_variable);
    name_blank(data.column_variable);
    for (char* name : data.category_names) name_blank(name);
    // Covers rows 5 to 9 of each column too, which the file never holds and decode never sets.
    for (std::int32_t& cell : data.counts) cell = store::missing_integer;
}

// A missing count outranks a negative one, and a negative one outranks an empty table. Cells
// beyond the chosen categories are not looked at.
data_check agr_check(const agr_data& data) {
    if (!categories_valid(data.categories)) return {check_outcome::incomplete};
    // Only noted here, because a cell further on may still be missing and that is reported first.
    bool negative = false;
    // 25 counts near the 32-bit maximum would overflow a 32-bit sum.
    long long pairs = 0;
    for (int r = 0; r < data.categories; ++r) {
        for (int c = 0; c < data.categories; ++c) {
            std::int32_t n = agr_count(data, r, c);
            if (store::is_missing(n)) return {check_outcome::incomplete};
            if (n < 0) negative = true;
            pairs += n;
        }
    }
    // Must come before the test for 0: counts of 3 and -3 also add up to 0.
    if (negative) return {check_outcome::negative_count};
    if (pairs == 0) return {check_outcome::empty_table};
    return {};
}

// The layout is fixed by the order of these calls; decode takes the fields in the same order, so a
// change to one needs the same change in the other and in agr_file_size.
int agr_data_encode(const agr_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(agr_file_magic), 4);
    p = put_i32(p, data.categories);
    p = put_text(p, data.row_variable, store::name_width + 1);
    p = put_text(p, data.column_variable, store::name_width + 1);
    for (const char* name : data.category_names) p = put_text(p, name, store::name_width + 1);
    // k runs in file order: k = 7 is column 1, row 2, taken from counts[12].
    for (int k = 0; k < cells; ++k) p = put_i32(p, data.counts[cell_index(k)]);
    return static_cast<int>(p - out);
}

int agr_data_decode(agr_data& data, const unsigned char* bytes, int size) {
    // The size is compared first, so that no later read goes past the end of a short buffer.
    if (size != agr_file_size || std::memcmp(bytes, agr_file_magic, 4) != 0) return -1;
    std::int32_t categories = get_i32(bytes + 4);
    // A missing number of categories is accepted, so a data set still being entered can be read
    // back. Everything is checked before the first assignment, which keeps data unchanged on -1.
    if ((categories != store::missing_integer && !categories_valid(categories)) ||
        !counts_fit(bytes + counts_offset, cells))
        return -1;
    data.categories = categories;
    // The names start after 4 bytes of magic and 4 of categories; after the seven name fields p
    // stands at counts_offset.
    const unsigned char* p = get_text(bytes + 8, data.row_variable, store::name_width + 1);
    p = get_text(p, data.column_variable, store::name_width + 1);
    for (char* name : data.category_names) p = get_text(p, name, store::name_width + 1);
    for (int k = 0; k < cells; ++k, p += 4) data.counts[cell_index(k)] = get_i32(p);
    return 0;
}

// One byte more than the file's size is asked for, so that a longer file is seen as damaged.
int agr_data_read(agr_data& data, const catalogue_record& record) {
    return data_set_read<agr_file_size + 1>("AGR", data, record, agr_data_decode, agr_data_clear);
}

int agr_data_write(const agr_data& data, catalogue_record& record) {
    return data_set_write<agr_file_size>("AGR", data, record, agr_data_encode);
}

}  // namespace store
