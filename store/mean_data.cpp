// The mean data set: new values, and MEAn.DAT with the present values of each group, counted.
#include "store/mean_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// Sets up an empty mean data set and converts one to and from the bytes of its file. The bytes
// hold the number of groups, the hypothetical mean, three text fields and then, for each of two
// groups, a count and the values present. The paired flag is not among them and is worked out from
// the stored answer. Decoding fills a copy and hands it over only after the last test, so a failed
// decode leaves the caller's data as they were.
constexpr int rows = store::points_per_column;

// A missing number of groups is accepted too, so a data set in which it has not been entered yet
// can be stored and read back.
bool groups_valid(std::int32_t n) { return n == store::missing_integer || n == 1 || n == 2; }

// The count, then every present value of group g in row order; the count written is the number
// of values written, so the file always reads back whole.
unsigned char* put_group(unsigned char* p, const mean_data& data, int g) {
    unsigned char* count_at = p;
    p += 2;
    std::int16_t count = 0;
    for (int r = 0; r < rows; ++r) {
        double value = data.values[rows * g + r];
        if (store::is_missing(value)) continue;
        p = put_f64(p, value);
        ++count;
    }
    put_i16(count_at, count);
    return p;
}

// The count at p and its values into rows 1 to count of group g; nullptr when damaged.
const unsigned char* get_group(const unsigned char* p, const unsigned char* end, mean_data& data, int g,
                               std::int16_t& count) {
    if (end - p < 2) return nullptr;
    count = get_i16(p);
    p += 2;
    if (count < 0 || count > rows || end - p < 8 * count) return nullptr;
    // The copy being filled still holds the caller's earlier values, so the whole column is
    // emptied first; otherwise old values would remain in the rows after count.
    for (int r = 0; r < rows; ++r) data.values[rows * g + r] = store::missing_real();
    for (int r = 0; r < count; ++r, p += 8) {
        double value = get_f64(p);
        if (!real_field_holds(point_field, value)) return nullptr;
        data.values[rows * g + r] = value;
    }
    return p;
}

void paired_from_answer(mean_data& data) {
    char first = data.paired_answer[0];
    if (first == 'Y' || first == 'y') data.paired = 1;
    if (first == 'N' || first == 'n') data.paired = 0;
}

}  // namespace

void mean_data_clear(mean_data& data) {
    title_blank(data.title);
    data.groups = store::missing_integer;
    data.hypothetical_mean = 0.0;
    for (char* name : data.group_names) name_blank(name);
    name_blank(data.paired_answer);
    // Copies two characters without the end byte, so the blanks after them stay and the field
    // keeps its full width.
    std::memcpy(data.paired_answer, "No", 2);
    data.paired = 0;
    for (double& value : data.values) value = store::missing_real();
    data.count1 = 0;
    data.count2 = 0;
}

int mean_data_encode(const mean_data& data, unsigned char* out) {
    unsigned char* p = put_i32(out, data.groups);
    p = put_f64(p, data.hypothetical_mean);
    p = put_text(p, data.group_names[0], store::name_width + 1);
    p = put_text(p, data.group_names[1], store::name_width + 1);
    p = put_text(p, data.paired_answer, store::name_width + 1);
    p = put_group(p, data, 0);
    // count2, not the grid, decides whether group 2 is written, so it must be current before
    // encoding; values_from and mean_count set it. Group 1 is counted afresh by put_group whatever
    // count1 says.
    if (data.count2 == 0) {
        p = put_i16(p, 0);
    } else {
        p = put_group(p, data, 1);
    }
    return static_cast<int>(p - out);
}

int mean_data_decode(mean_data& data, const unsigned char* bytes, int size) {
    // The fixed fields take 4 + 8 + 3 * 11 = 45 bytes and the two counts 4 more, so with 49 bytes
    // the reads before the first group stay within size. get_group tests the rest as it goes.
    if (size < mean_file_base) return -1;
    std::int32_t groups = get_i32(bytes);
    if (!groups_valid(groups)) return -1;
    // Starting from data keeps the title, which the file does not hold.
    mean_data read = data;
    read.groups = groups;
    read.hypothetical_mean = get_f64(bytes + 4);
    if (!real_field_holds(hypothetical_mean_field, read.hypothetical_mean)) return -1;
    const unsigned char* p = get_text(bytes + 12, read.group_names[0], store::name_width + 1);
    p = get_text(p, read.group_names[1], store::name_width + 1);
    p = get_text(p, read.paired_answer, store::name_width + 1);
    paired_from_answer(read);
    const unsigned char* end = bytes + size;
    p = get_group(p, end, read, 0, read.count1);
    if (p != nullptr) p = get_group(p, end, read, 1, read.count2);
    if (p == nullptr) return -1;
    data = read;
    return 0;
}

int mean_data_read(mean_data& data, const catalogue_record& record) {
    return data_set_read<mean_file_limit>("MEA", data, record, mean_data_decode, mean_data_clear);
}

int mean_data_write(const mean_data& data, catalogue_record& record) {
    return data_set_write<mean_file_limit>("MEA", data, record, mean_data_encode);
}

}  // namespace store
