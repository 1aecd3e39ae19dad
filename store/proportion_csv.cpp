// Proportion analysis as CSV: one row per group (its name, the counts with and without the
// event) under a header of the group variable; the event's name and, with one group, the
// hypothetical proportion on note lines.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/proportion_data.h"
#include "store/widths.h"

namespace store {
namespace {

constexpr const char* event_note = "event";
constexpr const char* hypothesis_note = "hypothetical proportion";

using set_type = store::proportion_data;

// With 10 cells to a group, group 2 has its count with the event at 20 and without it at 21.
int count_at(int group, int with_event) { return store::counts_per_column * group + (with_event ? 0 : 1); }

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::string csv = csv_header_line({field_utf8(set.group_variable), "with event", "without event"});
    for (int g = 0; g < set.groups; ++g)
        csv += csv_line({field_utf8(set.group_names[g]), count_cell(set.counts[count_at(g, 1)]),
                         count_cell(set.counts[count_at(g, 0)])});
    csv += csv_note_line(event_note, field_utf8(set.event_name));
    // Written only for one group, since hypothesis_from refuses the note with any other number and
    // the file could not be read back.
    if (set.groups == 1) csv += csv_note_line(hypothesis_note, real_cell(set.hypothetical_proportion));
    return csv;
}

bool hypothesis_from(set_type& set, const csv_table& table, csv_error& error) {
    const csv_record* note = csv_note_named(table, hypothesis_note);
    // Without the note the proportion stays at the 0.0 set by proportion_data_clear.
    if (note == nullptr) return true;
    if (set.groups != 1) {
        error = {note->line, 0, "a hypothetical proportion goes only with one group"};
        return false;
    }
    if (!cell_real(*note, 2, table.separator, false, set.hypothetical_proportion, error)) return false;
    // Both ends are allowed. The message below quotes fields[1], which is column 2 in the count
    // from 1 that the cell functions use.
    if (set.hypothetical_proportion >= 0.0 && set.hypothetical_proportion <= 1.0) return true;
    error.what = "\"" + note->fields[1].text + "\": the hypothetical proportion must be between 0.0 and 1.0";
    return false;
}

// Clears the set first, so whatever the file leaves out keeps its value for a new data set. The
// first fault ends the reading and gives false with the set partly filled, so the caller must not
// use it then.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::proportion_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    if (!csv_notes_check(table, {event_note, hypothesis_note}, error) || !csv_columns_check(header, 3, error) ||
        !csv_rows_check(table, 1, store::table_limit, "groups", error))
        return false;
    // The number of rows was limited to table_limit just above, which keeps g inside group_names
    // and counts. groups must be set before hypothesis_from, which tests it.
    set.groups = static_cast<std::int32_t>(table.rows.size());
    // The first header cell is data here, the name of the group variable, not a fixed heading.
    if (!cell_name(header, 1, set.group_variable, store::name_width, error)) return false;
    for (int g = 0; g < set.groups; ++g) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(g)];
        if (!csv_columns_check(row, 3, error) || !cell_name(row, 1, set.group_names[g], store::name_width, error) ||
            !cell_count(row, 2, set.counts[count_at(g, 1)], error) ||
            !cell_count(row, 3, set.counts[count_at(g, 0)], error))
            return false;
    }
    const csv_record* event = csv_note_named(table, event_note);
    // The event note may be absent, and the name then stays blank.
    if (event != nullptr && !cell_name(*event, 2, set.event_name, store::name_width, error)) return false;
    return hypothesis_from(set, table, error);
}

}  // namespace

// The entries go by position. The functions take the set as a void pointer and cast it to
// proportion_data, so each entry must be one made for that type.
const data_kind proportion_kind{
    "PRO",
    "PRO.DAT",
    kind_data<proportion_data, &data_sets::proportion>,
    kind_clear<proportion_data, proportion_data_clear>,
    kind_read<proportion_data, proportion_data_clear, proportion_data_read>,
    csv_of,
    from_csv,
    kind_write<proportion_data, proportion_data_write>,
    [](void* data) { return proportion_check(*static_cast<const proportion_data*>(data)); }};

}  // namespace store
