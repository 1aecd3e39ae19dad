// Several groups as CSV: one column per group under a header of the group names, an empty cell
// (or NA) a missing value; the variable's name on the note line "# variable" (Value without it).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/grp_data.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// Turns a set of groups into CSV text and back, and offers both through grp_kind. Writing puts out
// the names, then rows down to the end of the longest group, then the note. Reading clears the set
// and checks the header, notes and rows before it takes names and values, because values_from
// relies on set.groups and indexes the set by table row. A false return can leave the set cleared
// or half filled.
constexpr const char* variable_note = "variable";

using set_type = store::grp_data;

// The last row (from 0) of group g that holds a value, or -1.
int last_row(const set_type& set, int g) {
    // Searching from the end keeps gaps: values in rows 0 and 2 give 2, so the missing row 1 is
    // still written.
    for (int r = grp_values_most - 1; r >= 0; --r)
        if (!store::is_missing(grp_value(set, g, r))) return r;
    return -1;
}

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    // A group count out of range is taken as 0, which keeps the loops below inside the arrays.
    int groups = set.groups >= grp_groups_least && set.groups <= grp_groups_most ? set.groups : 0;
    std::vector<std::string> cells;
    for (int g = 0; g < groups; ++g) cells.push_back(field_utf8(set.group_names[g]));
    std::string csv = csv_line(cells);
    int rows = 0;
    // An empty group gives -1 + 1 = 0 rows; groups ending at rows 4 and 6 give 7 rows, the shorter
    // one filled up with missing values.
    for (int g = 0; g < groups; ++g) rows = std::max(rows, last_row(set, g) + 1);
    for (int r = 0; r < rows; ++r) {
        for (int g = 0; g < groups; ++g) cells[static_cast<std::size_t>(g)] = real_cell(grp_value(set, g, r));
        csv += csv_line(cells);
    }
    return csv + csv_note_line(variable_note, field_utf8(set.variable));
}

bool values_from(set_type& set, const csv_table& table, csv_error& error) {
    int counts[grp_groups_most] = {};
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const csv_record& row = *table.rows[r];
        if (!csv_columns_check(row, set.groups, error)) return false;
        for (int g = 0; g < set.groups; ++g) {
            // The cell is read straight into the set, so values before a bad cell stay there.
            double& value = grp_value(set, g, static_cast<int>(r));
            if (!cell_real(row, g + 1, table.separator, true, value, error, point_field)) return false;
            counts[g] += !store::is_missing(value);
        }
    }
    // Columns may differ in length, so the least count is tested only after the last row; the
    // first group that falls short is reported at its header cell.
    for (int g = 0; g < set.groups; ++g) {
        if (counts[g] >= grp_values_least) continue;
        std::string name = field_utf8(set.group_names[g]);
        error = {table.header->line, g + 1,
                 (name.empty() ? "group " + std::to_string(g + 1) : "the group \"" + name + "\"") + " has " +
                     std::to_string(counts[g]) + (counts[g] == 1 ? " value" : " values") +
                     "; each group needs at least " + std::to_string(grp_values_least)};
        return false;
    }
    return true;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::grp_data_clear(set);
    // Copies the full size of set.title, so title must point to a whole title field, not to a
    // shorter string.
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    int groups = static_cast<int>(header.fields.size());
    if (groups < grp_groups_least || groups > grp_groups_most) {
        error = {header.line, 0,
                 std::to_string(groups) + (groups == 1 ? " group name" : " group names") + "; there must be " +
                     std::to_string(grp_groups_least) + " to " + std::to_string(grp_groups_most) + " groups"};
        return false;
    }
    set.groups = groups;
    if (!csv_notes_check(table, {variable_note}, error) ||
        !csv_rows_check(table, 0, grp_values_most, "rows of values", error))
        return false;
    for (int g = 0; g < groups; ++g)
        if (!cell_name(header, g + 1, set.group_names[g], store::name_width, error)) return false;
    const csv_record* variable = csv_note_named(table, variable_note);
    // Copies five letters without a NUL; the rest of the field stays as grp_data_clear left it.
    if (variable == nullptr) std::memcpy(set.variable, "Value", 5);
    else if (!cell_name(*variable, 2, set.variable, store::name_width, error)) return false;
    return values_from(set, table, error);
}

}  // namespace

// The entries take void pointers and cast them unchecked, so the data handed to csv_of, from_csv
// and the check must be a grp_data.
const data_kind grp_kind{"GRP",
                         "GRP.DAT",
                         kind_data<grp_data, &data_sets::groups>,
                         kind_clear<grp_data, grp_data_clear>,
                         kind_read<grp_data, grp_data_clear, grp_data_read>,
                         csv_of,
                         from_csv,
                         kind_write<grp_data, grp_data_write>,
                         [](void* data) { return grp_check(*static_cast<grp_data*>(data)); }};

}  // namespace store
