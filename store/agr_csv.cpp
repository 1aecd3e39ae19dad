// Agreement analysis as CSV, in the layout of table analysis: the first rating's name and the
// category names as the header, one row per category (its name, then its counts across the
// second rating's categories), the second rating's name on a note line. The table is square and
// its rows take the header's categories in the header's order.
#include <cstring>

#include "store/agr_data.h"
#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/widths.h"

namespace store {
namespace {

constexpr const char* column_variable_note = "column variable";

using set_type = store::agr_data;

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::vector<std::string> cells{field_utf8(set.row_variable)};
    for (int c = 0; c < set.categories; ++c) cells.push_back(field_utf8(set.category_names[c]));
    std::string csv = csv_header_line(cells);
    for (int r = 0; r < set.categories; ++r) {
        cells = {field_utf8(set.category_names[r])};
        for (int c = 0; c < set.categories; ++c) cells.push_back(count_cell(agr_count(set, r, c)));
        csv += csv_line(cells);
    }
    return csv + csv_note_line(column_variable_note, field_utf8(set.column_variable));
}

// As many rows as the header has categories.
bool square_check(const csv_table& table, int categories, csv_error& error) {
    int rows = static_cast<int>(table.rows.size());
    if (rows == categories) return true;
    std::string what = std::to_string(rows) + " rows under " + std::to_string(categories) +
                       " categories: the table of paired ratings must be square";
    error = {rows > categories ? table.rows[static_cast<std::size_t>(categories)]->line : 0, 0, what};
    return false;
}

// Row r's name, which must be the header's category r.
bool row_name(const csv_record& row, int r, set_type& set, csv_error& error) {
    char name[store::name_width + 1];
    if (!cell_name(row, 1, name, store::name_width, error)) return false;
    if (std::memcmp(name, set.category_names[r], sizeof name) == 0) return true;
    // Built by appends: GCC 12 at -O2 takes a literal plus a string for an overlap (its bug 105329).
    std::string what = "\"";
    what.append(field_utf8(name)).append("\" is not the category \"").append(field_utf8(set.category_names[r]));
    what.append("\" of column ").append(std::to_string(r + 2));
    what.append(": the rows take the columns' categories in the same order");
    error = {row.line, 1, what};
    return false;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::agr_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    int categories = static_cast<int>(header.fields.size()) - 1;
    if (categories < agr_categories_least || categories > agr_categories_most) {
        error = {header.line, 0, std::to_string(categories) + " category names; a table of paired ratings has 2 to 5"};
        return false;
    }
    if (!csv_notes_check(table, {column_variable_note}, error) || !square_check(table, categories, error)) return false;
    set.categories = categories;
    if (!cell_name(header, 1, set.row_variable, store::name_width, error)) return false;
    for (int c = 0; c < categories; ++c)
        if (!cell_name(header, c + 2, set.category_names[c], store::name_width, error)) return false;
    long long pairs = 0;
    for (int r = 0; r < categories; ++r) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(r)];
        if (!csv_columns_check(row, categories + 1, error) || !row_name(row, r, set, error)) return false;
        for (int c = 0; c < categories; ++c) {
            if (!cell_count(row, c + 2, agr_count(set, r, c), error)) return false;
            pairs += agr_count(set, r, c);
        }
    }
    if (pairs == 0) {
        error = {0, 0, "every count is 0: the table holds no pairs"};
        return false;
    }
    const csv_record* variable = csv_note_named(table, column_variable_note);
    return variable == nullptr || cell_name(*variable, 2, set.column_variable, store::name_width, error);
}

}  // namespace

const data_kind agreement_kind{"AGR",
                               "AGR.DAT",
                               kind_data<agr_data, &data_sets::agr>,
                               kind_clear<agr_data, agr_data_clear>,
                               kind_read<agr_data, agr_data_clear, agr_data_read>,
                               csv_of,
                               from_csv,
                               kind_write<agr_data, agr_data_write>,
                               [](void* data) { return agr_check(*static_cast<const agr_data*>(data)); }};

}  // namespace store
