// Table analysis as CSV: the row variable and the column names as the header, one row per table
// row (its name, then its counts), the column variable on a note line.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/table_data.h"
#include "store/widths.h"

namespace store {
namespace {

// Converts a table to CSV text and back for table_kind. The header's first cell is the row
// variable, so the header and each row of the table have one cell more than the table has columns.
// Reading clears the set and fills it in place, and the first fault ends it, so a false result
// leaves the set partly filled. Both directions find a count through count_at.
constexpr const char* column_variable_note = "column variable";

using set_type = store::table_data;

// The step between columns is the grid's 10 cells, not the table's number of rows: row 2 of column
// 1 is cell 12, whatever the size of the table.
int count_at(int row, int column) { return store::counts_per_column * column + row; }

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::vector<std::string> cells{field_utf8(set.row_variable)};
    for (int c = 0; c < set.columns; ++c) cells.push_back(field_utf8(set.column_names[c]));
    std::string csv = csv_header_line(cells);
    for (int r = 0; r < set.rows; ++r) {
        cells = {field_utf8(set.row_names[r])};
        for (int c = 0; c < set.columns; ++c) cells.push_back(count_cell(set.counts[count_at(r, c)]));
        csv += csv_line(cells);
    }
    return csv + csv_note_line(column_variable_note, field_utf8(set.column_variable));
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    // Cells, names and counts outside the table's size keep the blank or missing values set here.
    // The title is blanked as well, so it is copied afterwards.
    store::table_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    // The cell of the row variable is not a column. The limits are tested before any column name
    // is stored, as column_names has room for five.
    int columns = static_cast<int>(header.fields.size()) - 1;
    if (columns < 2 || columns > store::table_limit) {
        error = {header.line, 0, std::to_string(columns) + " column names; a table has 2 to 5 columns"};
        return false;
    }
    // The number of rows must be checked before it becomes set.rows, because the loop below uses
    // it to index row_names and the counts.
    if (!csv_notes_check(table, {column_variable_note}, error) ||
        !csv_rows_check(table, 2, store::table_limit, "rows", error))
        return false;
    set.rows = static_cast<std::int32_t>(table.rows.size());
    set.columns = columns;
    if (!cell_name(header, 1, set.row_variable, store::name_width, error)) return false;
    for (int c = 0; c < columns; ++c)
        if (!cell_name(header, c + 2, set.column_names[c], store::name_width, error)) return false;
    for (int r = 0; r < set.rows; ++r) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(r)];
        // Makes sure of columns + 1 cells before they are read. Cells count from 1 and the first
        // is the row's name, so the count of column c is in cell c + 2.
        if (!csv_columns_check(row, columns + 1, error) ||
            !cell_name(row, 1, set.row_names[r], store::name_width, error))
            return false;
        for (int c = 0; c < columns; ++c)
            if (!cell_count(row, c + 2, set.counts[count_at(r, c)], error)) return false;
    }
    const csv_record* variable = csv_note_named(table, column_variable_note);
    // The note is optional, and without it the column variable stays blank. Its own name is cell
    // 1, the value cell 2.
    return variable == nullptr || cell_name(*variable, 2, set.column_variable, store::name_width, error);
}

}  // namespace

const data_kind table_kind{"TAB",
                           "TAB.DAT",
                           kind_data<table_data, &data_sets::table>,
                           kind_clear<table_data, table_data_clear>,
                           kind_read<table_data, table_data_clear, table_data_read>,
                           csv_of,
                           from_csv,
                           kind_write<table_data, table_data_write>,
                           [](void* data) { return table_check(*static_cast<const table_data*>(data)); }};

}  // namespace store
