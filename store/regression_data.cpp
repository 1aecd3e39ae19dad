// The regression data set: new values, and REGn.DAT with the complete pairs, counted.
#include "store/regression_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// Serves both as the number of rows and as the distance from a row's x to its y.
constexpr int rows = store::points_per_column;

}  // namespace

void regression_data_clear(regression_data& data) {
    title_blank(data.title);
    name_blank(data.x_name);
    name_blank(data.y_name);
    for (double& value : data.points) value = store::missing_real();
    data.count = 0;
}

// Ignores data.count and closes up gaps: pairs in rows 0 and 4 are written one after the other, in
// 24 + 32 = 56 bytes. The title is not written.
int regression_data_encode(const regression_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, data.x_name, store::name_width + 1);
    p = put_text(p, data.y_name, store::name_width + 1);
    // Two bytes are kept free here, since the count is known only after the loop.
    unsigned char* count_at = p;
    p += 2;
    std::int16_t count = 0;
    for (int r = 0; r < rows; ++r) {
        if (store::is_missing(data.points[r])) continue;
        p = put_f64(p, data.points[r]);
        p = put_f64(p, data.points[rows + r]);
        ++count;
    }
    put_i16(count_at, count);  // the number of pairs written, so the file always reads back whole
    return static_cast<int>(p - out);
}

int regression_data_decode(regression_data& data, const unsigned char* bytes, int size) {
    // Makes sure the count at bytes 22 and 23 can be read.
    if (size < regression_file_base) return -1;
    std::int16_t count = get_i16(bytes + 22);
    // A negative count needs its own test, as it would lower the size asked for. Three pairs need
    // 72 bytes; bytes beyond the last pair are ignored.
    if (count < 0 || count > rows || size < regression_file_base + 16 * count) return -1;
    for (int k = 0; k < 2 * count; ++k)
        if (!real_field_holds(point_field, get_f64(bytes + regression_file_base + 8 * k))) return -1;
    const unsigned char* p = get_text(bytes, data.x_name, store::name_width + 1);
    p = get_text(p, data.y_name, store::name_width + 1);
    p += 2;
    // Clears all the rows, so that no earlier pairs remain after the last one read.
    for (double& value : data.points) value = store::missing_real();
    // Each 16 bytes are split over the two columns: for r = 2, byte 56 goes to points[2] and byte
    // 64 to points[202].
    for (int r = 0; r < count; ++r, p += 16) {
        data.points[r] = get_f64(p);
        data.points[rows + r] = get_f64(p + 8);
    }
    data.count = count;
    return 0;
}

int regression_data_read(regression_data& data, const catalogue_record& record) {
    // The size given is the largest, 24 + 16 * 200 = 3224 bytes, because the file's length varies
    // with its pairs.
    return data_set_read<regression_file_limit>("REG", data, record, regression_data_decode, regression_data_clear);
}

int regression_data_write(const regression_data& data, catalogue_record& record) {
    return data_set_write<regression_file_limit>("REG", data, record, regression_data_encode);
}

}  // namespace store
