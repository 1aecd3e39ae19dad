// The table data set: new values, and TABn.DAT field by field.
#include "store/table_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// The file holds cells column by column, 5 rows each; the grid keeps 10 cells per column.
int cell_index(int k) { return store::counts_per_column * (k / table_limit) + k % table_limit; }

// Missing is accepted as well as 2 to 5, so that a table whose size is not yet entered can be read
// back.
bool size_valid(std::int32_t n) { return n == store::missing_integer || (n >= 2 && n <= table_limit); }

// 8 bytes for the two sizes plus 12 names of 11 bytes. A field added before the counts moves this
// offset.
constexpr int counts_offset = 140;

}  // namespace

void table_data_clear(table_data& data) {
    title_blank(data.title);
    data.rows = store::missing_integer;
    data.columns = store::missing_integer;
    name_blank(data.row_variable);
    name_blank(data.column_variable);
    for (int k = 0; k < table_limit; ++k) {
        name_blank(data.row_names[k]);
        name_blank(data.column_names[k]);
    }
    for (std::int32_t& cell : data.counts) cell = store::missing_integer;
}

// All five names each way and all 25 counts are written, whatever the table's size, so the length
// never varies. The title is not among the bytes.
int table_data_encode(const table_data& data, unsigned char* out) {
    unsigned char* p = put_i32(out, data.rows);
    p = put_i32(p, data.columns);
    p = put_text(p, data.row_variable, store::name_width + 1);
    p = put_text(p, data.column_variable, store::name_width + 1);
    for (const char* name : data.row_names) p = put_text(p, name, store::name_width + 1);
    for (const char* name : data.column_names) p = put_text(p, name, store::name_width + 1);
    // For k = 7 the cell is row 2 of column 1: the eighth count in the file, but counts[12] in
    // memory.
    for (int k = 0; k < table_limit * table_limit; ++k) p = put_i32(p, data.counts[cell_index(k)]);
    return static_cast<int>(p - out);
}

int table_data_decode(table_data& data, const unsigned char* bytes, int size) {
    // Only too few bytes are refused here; bytes after the last count are not looked at.
    if (size < table_file_size) return -1;
    std::int32_t rows = get_i32(bytes);
    std::int32_t columns = get_i32(bytes + 4);
    // Sizes and counts are all tested on the raw bytes before anything is stored, so data is
    // unchanged when the result is -1.
    if (!size_valid(rows) || !size_valid(columns) || !counts_fit(bytes + counts_offset, table_limit * table_limit))
        return -1;
    data.rows = rows;
    data.columns = columns;
    // The order of the fields must stay that of table_data_encode, since p simply moves on from
    // one to the next and must reach counts_offset after the last name.
    const unsigned char* p = get_text(bytes + 8, data.row_variable, store::name_width + 1);
    p = get_text(p, data.column_variable, store::name_width + 1);
    for (char* name : data.row_names) p = get_text(p, name, store::name_width + 1);
    for (char* name : data.column_names) p = get_text(p, name, store::name_width + 1);
    for (int k = 0; k < table_limit * table_limit; ++k, p += 4) data.counts[cell_index(k)] = get_i32(p);
    return 0;
}

int table_data_read(table_data& data, const catalogue_record& record) {
    return data_set_read<table_file_size>("TAB", data, record, table_data_decode, table_data_clear);
}

int table_data_write(const table_data& data, catalogue_record& record) {
    return data_set_write<table_file_size>("TAB", data, record, table_data_encode);
}

}  // namespace store
