// A diagnostic ROC curve as CSV: one row per patient, the status (1 or 0) and the values of one
// or two tests under a header of their names; a note line "# lower values,<test name>" for each
// test whose low values point to the condition. An empty cell of test B leaves the patient out of
// the comparison only. Values are kept to 4 decimals: more are rounded, and said in a notice.
#include <cmath>
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/roc_data.h"
#include "store/widths.h"

namespace store {
namespace {

constexpr const char* lower_note = "lower values";

using set_type = store::roc_data;

std::string quoted_cell(const csv_record& row, int column) {
    return "\"" + row.fields[static_cast<std::size_t>(column - 1)].text + "\"";
}

// A test's name as the header writes it: a blank name as "test A" or "test B", so that the note
// line of its direction has a name to give.
std::string header_name(const set_type& set, int test) {
    std::string name = field_utf8(set.test_names[test]);
    return name.empty() ? std::string("test ") + static_cast<char>('A' + test) : name;
}

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    int tests = set.tests == 2 ? 2 : 1;
    std::vector<std::string> header = {field_utf8(set.status_name)};
    for (int t = 0; t < tests; ++t) header.push_back(header_name(set, t));
    std::string csv = csv_header_line(header);
    for (int r = 0; r < roc_patients_most; ++r) {
        if (!roc_row_used(set, r)) continue;
        std::vector<std::string> cells;
        for (int c = 0; c <= tests; ++c) cells.push_back(real_cell(set.cells[roc_cell_at(c, r)]));
        csv += csv_line(cells);
    }
    for (int t = 0; t < tests; ++t) {
        bool named_before = t == 1 && roc_lower_positive(set, 0) && header_name(set, 0) == header_name(set, 1);
        if (roc_lower_positive(set, t) && !named_before) csv += csv_note_line(lower_note, header_name(set, t));
    }
    return csv;
}

// The values rounded to 4 decimals: the first one and how many.
struct rounding {
    csv_error first;
    double to = 0;
    int count = 0;
};

// A value of a test: a number its field holds, rounded to 4 decimals; empty (or NA) only for test B.
bool value_from(const csv_record& row, int column, char separator, bool missing_allowed, double& value,
                rounding& rounded, csv_error& error) {
    if (!missing_allowed && column <= static_cast<int>(row.fields.size()) &&
        cell_missing(row.fields[static_cast<std::size_t>(column - 1)].text)) {
        error = {row.line, column, "the value of test A is missing: only test B's may be left empty"};
        return false;
    }
    if (!cell_real(row, column, separator, missing_allowed, value, error, roc_value_field)) return false;
    if (is_missing(value)) return true;
    double kept = std::round(value * 1e4) / 1e4;
    if (kept != value && rounded.count++ == 0) {
        rounded.first = {row.line, column, quoted_cell(row, column)};
        rounded.to = kept;
    }
    value = kept;
    return true;
}

bool status_from(const csv_record& row, char separator, double& status, csv_error& error) {
    if (!row.fields.empty() && cell_missing(row.fields.front().text)) {
        error = {row.line, 1, "the status is missing: each patient's is 1 or 0"};
        return false;
    }
    if (!cell_real(row, 1, separator, false, status, error)) return false;
    if (status == 0 || status == 1) return true;
    error.what = quoted_cell(row, 1) + ": the status must be 0 or 1";
    return false;
}

// Each note names a test of the header, once; a name both tests share sets both.
bool directions_from(set_type& set, const csv_table& table, csv_error& error) {
    bool named[roc_tests_most] = {false, false};
    for (const csv_note& note : table.notes) {
        const csv_record& line = *note.record;
        if (note.name != lower_note) {
            error = {line.line, 0,
                     "\"#" + line.fields.front().text.substr(1) + "\" is not a line of this kind of data set"};
            return false;
        }
        if (line.fields.size() != 2) {
            error = {line.line, 0, std::string("the line \"# ") + lower_note + "\" must hold one test's name"};
            return false;
        }
        bool found = false;
        for (int t = 0; t < set.tests; ++t) {
            if (line.fields[1].text != header_name(set, t) && line.fields[1].text != field_utf8(set.test_names[t]))
                continue;
            if (named[t]) {
                error = {line.line, 2, quoted_cell(line, 2) + " is named on a line before"};
                return false;
            }
            named[t] = found = true;
            roc_direction_set(set, t, true);
        }
        if (!found) {
            error = {line.line, 2, quoted_cell(line, 2) + " is not a test of the header"};
            return false;
        }
    }
    return true;
}

bool patients_from(set_type& set, const csv_table& table, csv_error& error, std::vector<csv_error>& notices) {
    int cases = 0, controls = 0, second = 0;
    rounding rounded;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const csv_record& row = *table.rows[r];
        int k = static_cast<int>(r);
        double& status = set.cells[roc_cell_at(0, k)];
        if (!csv_columns_check(row, 1 + set.tests, error) || !status_from(row, table.separator, status, error) ||
            !value_from(row, 2, table.separator, false, set.cells[roc_cell_at(1, k)], rounded, error))
            return false;
        if (set.tests == 2 && !value_from(row, 3, table.separator, true, set.cells[roc_cell_at(2, k)], rounded, error))
            return false;
        (status == 1 ? cases : controls) += 1;
        second += set.tests == 2 && !is_missing(set.cells[roc_cell_at(2, k)]);
    }
    error = {0, 0, ""};
    if (cases == 0) error.what = "no patient has status 1: the condition must be present in some";
    else if (controls == 0) error.what = "no patient has status 0: the condition must be absent in some";
    else if (set.tests == 2 && second == 0) error.what = "test B has no values";
    if (!error.what.empty()) return false;
    if (rounded.count > 0) {
        char to[32];
        std::snprintf(to, sizeof to, "%.4f", rounded.to);
        rounded.first.what += std::string(" rounded to 4 decimals, ") + to;
        if (rounded.count > 1)
            rounded.first.what += "; " + std::to_string(rounded.count - 1) + " more values rounded likewise";
        notices.push_back(rounded.first);
    }
    return true;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error,
              std::vector<csv_error>& notices) {
    set_type& set = *static_cast<set_type*>(data);
    store::roc_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    int columns = static_cast<int>(header.fields.size());
    if (columns < 2 || columns > 1 + roc_tests_most) {
        error = {header.line, 0,
                 columns > 1 ? std::to_string(columns) + " columns: there can be at most 2 tests"
                             : std::string("1 column: the status and one or two tests are needed")};
        return false;
    }
    set.tests = columns - 1;
    if (!cell_name(header, 1, set.status_name, store::name_width, error)) return false;
    for (int t = 0; t < set.tests; ++t)
        if (!cell_name(header, t + 2, set.test_names[t], store::name_width, error)) return false;
    return directions_from(set, table, error) && csv_rows_check(table, 1, roc_patients_most, "patients", error) &&
           patients_from(set, table, error, notices);
}

}  // namespace

const data_kind roc_kind{"ROC",
                         "ROC.DAT",
                         kind_data<roc_data, &data_sets::roc>,
                         kind_clear<roc_data, roc_data_clear>,
                         kind_read<roc_data, roc_data_clear, roc_data_read>,
                         csv_of,
                         from_csv,
                         kind_write<roc_data, roc_data_write>,
                         [](void* data) { return roc_check(*static_cast<const roc_data*>(data)); }};

}  // namespace store
