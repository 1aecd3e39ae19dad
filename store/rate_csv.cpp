// Incidence rates as CSV: one row per group (its name, events and person-time) under the header
// "group,events,person-time"; the unit of time and the multiplier on note lines ("years" and 1000
// when absent).
#include <cmath>
#include <cstring>

#include "stats/rates.h"
#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/rate_data.h"
#include "store/widths.h"

namespace store {
namespace {

// csv_of writes the notes under these names and from_csv looks them up by the same ones, so a
// change here stops files already exported from being read.
constexpr const char* unit_note = "time unit";
constexpr const char* per_note = "per";

using set_type = store::rate_data;

std::string quoted_cell(const csv_record& row, int column) {
    // Columns count from 1, as in the cell functions, and fields from 0.
    return "\"" + row.fields[static_cast<std::size_t>(column - 1)].text + "\"";
}

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::string csv = csv_header_line({"group", "events", "person-time"});
    for (int g = 0; g < set.groups; ++g)
        csv += csv_line({field_utf8(set.group_names[g]), real_cell(set.cells[rate_events_at(g)]),
                         real_cell(set.cells[rate_time_at(g)])});
    csv += csv_note_line(unit_note, field_utf8(set.time_unit));
    return csv + csv_note_line(per_note, count_cell(set.multiplier));
}

// Events: a whole number from 0 to 9,999,999.
bool events_from(const csv_record& row, char separator, double& events, csv_error& error) {
    // cell_real deals with text that is no number; the tests below see only a number it has read.
    if (!cell_real(row, 2, separator, false, events, error)) return false;
    std::string text = quoted_cell(row, 2);
    // The order decides the message: -0.5 is called negative, not a fraction. The greatest number
    // of events is itself allowed.
    if (events < 0) error.what = text + ": events cannot be negative";
    else if (events != std::floor(events)) error.what = text + " is not a whole number";
    else if (events > stats::max_rate_events) error.what = text + " is more than 9999999";
    // The result is taken from the message, so error.what must be empty on entry; an older message
    // would make a good cell fail.
    return error.what.empty();
}

// Person-time: within what its field holds, and above 0.
bool time_from(const csv_record& row, char separator, double& time, csv_error& error) {
    if (!cell_real(row, 3, separator, false, time, error, rate_time_field)) return false;
    // Written as a negation so that a NaN, for which every comparison is false, would be refused
    // as well.
    if (!(time > 0)) error.what = quoted_cell(row, 3) + ": the person-time must be above 0";
    return error.what.empty();
}

bool notes_from(set_type& set, const csv_table& table, csv_error& error) {
    const csv_record* unit = csv_note_named(table, unit_note);
    // A note that is absent leaves the value from rate_data_clear in place, here and for the
    // multiplier.
    if (unit != nullptr && !cell_name(*unit, 2, set.time_unit, store::name_width, error)) return false;
    const csv_record* per = csv_note_named(table, per_note);
    if (per == nullptr) return true;
    // Read into a local double first, so set.multiplier changes only once the value is known to be
    // one of those allowed.
    double multiplier = 0;
    if (!cell_real(*per, 2, table.separator, false, multiplier, error)) return false;
    if (!stats::allowed_rate_multiplier(multiplier)) {
        error.what = quoted_cell(*per, 2) + ": the rates are per 1, 100, 1000, 10000 or 100000";
        return false;
    }
    // The multipliers allowed are whole numbers of at most 100000, so the conversion loses
    // nothing.
    set.multiplier = static_cast<std::int32_t>(multiplier);
    return true;
}

// Returns false at the first fault, with the set already cleared and perhaps partly filled. The
// title comes from the caller, as the CSV does not carry one.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::rate_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    // The header needs three columns, but its words are not compared here. The limit on rows must
    // come before the loop, which uses the row number as an index into group_names and cells.
    if (!csv_notes_check(table, {unit_note, per_note}, error) || !csv_columns_check(*table.header, 3, error) ||
        !csv_rows_check(table, 1, store::rate_groups_most, "groups", error))
        return false;
    set.groups = static_cast<std::int32_t>(table.rows.size());
    for (int g = 0; g < set.groups; ++g) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(g)];
        // The tests run from left to right and stop at the first that fails, so the error tells of
        // the leftmost bad cell in the first bad row.
        if (!csv_columns_check(row, 3, error) || !cell_name(row, 1, set.group_names[g], store::name_width, error) ||
            !events_from(row, table.separator, set.cells[rate_events_at(g)], error) ||
            !time_from(row, table.separator, set.cells[rate_time_at(g)], error))
            return false;
    }
    // The notes come last, so a fault in a row is reported before one in a note's value.
    return notes_from(set, table, error);
}

}  // namespace

// The entries follow the order of data_kind's members, and those that take a void pointer cast it
// to rate_data. The last one runs rate_check on the set.
const data_kind rate_kind{"RAT",
                          "RAT.DAT",
                          kind_data<rate_data, &data_sets::rate>,
                          kind_clear<rate_data, rate_data_clear>,
                          kind_read<rate_data, rate_data_clear, rate_data_read>,
                          csv_of,
                          from_csv,
                          kind_write<rate_data, rate_data_write>,
                          [](void* data) { return rate_check(*static_cast<const rate_data*>(data)); }};

}  // namespace store
