// Survival data as CSV: a header of the three variables' names (time, event, group), one row per
// patient, and the times at which the survival is reported on the note line "# survival at".
// Groups keep the order of their first rows; the first is the reference.
#include <cmath>
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/sur_data.h"

namespace store {
namespace {

// Converts a survival data set to CSV text and back for sur_kind. Reading clears the set, then
// checks and stores in one pass, so a false result leaves it partly filled, with the line, column
// and reason in the error. The note line comes first, then the number of rows, the header names
// and the rows, and the first failure ends the work. Times are written and checked with the
// functions of the data set itself, so both directions share one notion of a time.
constexpr const char* times_note = "survival at";

using set_type = store::sur_data;

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::string csv = csv_line({field_utf8(set.time_name), field_utf8(set.event_name), field_utf8(set.group_name)});
    for (int r = 0; r < sur_row_limit; ++r) {
        // Empty rows leave no line, so the rows close up: entries in grid rows 0 and 5 come back
        // as rows 0 and 1.
        if (sur_row_empty(set, r)) continue;
        // A row filled only in part is still written, with an empty cell for a missing event;
        // event_from refuses such a cell on reading.
        std::string event = set.event[r] == missing_code ? "" : std::to_string(set.event[r]);
        csv += csv_line({sur_time_text(set.time[r]), event, field_utf8(set.group[r])});
    }
    std::string times;
    // Each time brings its own leading comma, so 12, missing, 24.5 gives "# survival at,12,24.5".
    // Missing times leave no gap, and with no time at all there is no note line.
    for (double t : set.times)
        if (!is_missing(t)) times.append(",").append(sur_time_text(t));
    if (!times.empty()) csv.append("# ").append(times_note).append(times).append("\n");
    return csv;
}

// Columns count from 1, as in the error messages, and fields from 0. The column must exist:
// nothing here checks it.
std::string quoted(const csv_record& row, int column) {
    return "\"" + row.fields[static_cast<std::size_t>(column - 1)].text + "\"";
}

// A time of the rows or of the note: a number, not below 0, with at most 4 decimals, that the
// 10 characters of the entry grid hold.
bool time_from(const csv_record& row, int column, char separator, double& time, csv_error& error) {
    if (!cell_real(row, column, separator, false, time, error)) return false;
    // The order picks the message. sur_time_fits repeats the first two tests, so it has to come
    // last to speak of the length: -5 is negative, 1.23456 has too many decimals, and 123456.1234
    // has 11 characters.
    const char* fault = time < 0                       ? " is a negative time"
                        : !sur_time_decimals_fit(time) ? " has more than 4 decimals"
                        : !sur_time_fits(time)         ? " is longer than the 10 characters of a time"
                                                       : nullptr;
    if (fault == nullptr) return true;
    error = {row.line, column, quoted(row, column) + fault};
    return false;
}

std::string trimmed(const csv_record& row, int column) {
    const std::string& text = row.fields[static_cast<std::size_t>(column - 1)].text;
    std::size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
    // Without the test for npos, substr would throw on a cell that is empty or all blanks. Only
    // spaces are trimmed, not tabs.
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

bool event_from(const csv_record& row, int column, std::int8_t& event, csv_error& error) {
    std::string text = trimmed(row, column);
    // The text is compared, not its value, so "1.0" and "01" are refused.
    if (text == "0" || text == "1") {
        event = static_cast<std::int8_t>(text[0] - '0');
        return true;
    }
    error = {row.line, column,
             text.empty() ? std::string("the event is missing")
                          : quoted(row, column) + " is not an event: 1 (the event) or 0 (censored)"};
    return false;
}

bool rows_from(set_type& set, const csv_table& table, csv_error& error) {
    // Holds pointers to the names inside set.group, not copies, so a row's name must not change
    // once it stands for a group.
    sur_groups groups;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const csv_record& row = *table.rows[k];
        int r = static_cast<int>(k);
        // The number of columns is checked first, because the cell functions after it index the
        // fields directly. The row number r relies on from_csv having limited the rows to
        // sur_row_limit.
        if (!csv_columns_check(row, 3, error) || !time_from(row, 1, table.separator, set.time[r], error) ||
            !event_from(row, 2, set.event[r], error))
            return false;
        // A group is its name without the blanks around it, so that "A" and " A" are one group.
        error = {row.line, 3, ""};
        // field_from_utf8 is handed only the text of the error, which is why the line and column
        // are set before it.
        if (!field_from_utf8(trimmed(row, 3), set.group[r], store::name_width, error.what)) return false;
        if (sur_name_blank(set.group[r])) {
            error = {row.line, 3, "the group is missing"};
            return false;
        }
        // Known names are passed over before the limit is tested, so a file with five groups may
        // go on for further rows and only a new sixth name is refused.
        if (sur_group_index(groups, set.group[r]) >= 0) continue;
        if (groups.count == sur_group_limit) {
            error = {row.line, 3, quoted(row, 3) + " is a sixth group; at most 5 groups can be compared"};
            return false;
        }
        groups.names[groups.count++] = set.group[r];
    }
    return true;
}

// The note "# survival at" with 1 to 5 times, in the order given; any other note is refused.
bool times_from(set_type& set, const csv_table& table, csv_error& error) {
    // The survival note is left out of this copy, so that csv_notes_check, given an empty list of
    // names, can judge all the others.
    csv_table others = table;
    others.notes.clear();
    const csv_record* note = nullptr;
    for (const csv_note& n : table.notes) {
        if (n.name != times_note) {
            others.notes.push_back(n);
        } else if (note != nullptr) {
            error = {n.record->line, 0, std::string("a second \"# ") + times_note + "\" line"};
            return false;
        } else {
            note = n.record;
        }
    }
    if (!csv_notes_check(others, {}, error)) return false;
    // The note is optional: without it the reporting times stay missing, as sur_data_clear left
    // them.
    if (note == nullptr) return true;
    // Field 0 is the note's name, so "# survival at,12,24" has three fields and two times, in
    // columns 2 and 3.
    int given = static_cast<int>(note->fields.size()) - 1;
    if (given < 1 || given > sur_time_limit) {
        error = {note->line, 0, std::string("the line \"# ") + times_note + "\" must hold 1 to 5 times"};
        return false;
    }
    for (int k = 0; k < given; ++k)
        if (!time_from(*note, k + 2, table.separator, set.times[k], error)) return false;
    return true;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    // Clearing comes before the title is copied, since it blanks the title too. It also leaves
    // every row after the last one of the file empty.
    sur_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    int names = static_cast<int>(header.fields.size());
    // Checked before the names are read, so that columns 1 to 3 exist for cell_name.
    if (names != 3) {
        error = {header.line, 0, std::to_string(names) + " column names; there must be three: time, event and group"};
        return false;
    }
    return times_from(set, table, error) && csv_rows_check(table, 1, sur_row_limit, "rows", error) &&
           cell_name(header, 1, set.time_name, store::name_width, error) &&
           cell_name(header, 2, set.event_name, store::name_width, error) &&
           cell_name(header, 3, set.group_name, store::name_width, error) && rows_from(set, table, error);
}

}  // namespace

const data_kind sur_kind{"SUR",
                         "SUR.DAT",
                         kind_data<sur_data, &data_sets::sur>,
                         kind_clear<sur_data, sur_data_clear>,
                         kind_read<sur_data, sur_data_clear, sur_data_read>,
                         csv_of,
                         from_csv,
                         kind_write<sur_data, sur_data_write>,
                         [](void* data) { return sur_check(*static_cast<const sur_data*>(data)); }};

}  // namespace store
