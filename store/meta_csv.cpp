// Meta-analysis as CSV: one row per study, its name, the events and patients of the treated
// group and of the control group, and its subgroup when a study has one; the outcome and the two
// groups' names on note lines.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/meta_data_file.h"
#include "store/subgroup_csv.h"
#include "store/widths.h"

namespace store {
namespace {

using store::events_control;
using store::events_treated;
using store::patients_control;
using store::patients_treated;

// csv_of writes these texts and from_csv looks them up, so a changed text would no longer match
// the notes in files exported earlier.
constexpr const char* outcome_note = "outcome";
constexpr const char* treatment_note = "treatment group";
constexpr const char* control_note = "control group";

using set_type = store::meta_data;

// Ties a note's text to the name it fills through a member pointer, so that export and import walk
// one table and cannot disagree.
struct name_note {
    const char* note;
    char (set_type::*field)[store::name_width + 1];
};
const name_note names[] = {{outcome_note, &set_type::outcome_name},
                           {treatment_note, &set_type::treatment_name},
                           {control_note, &set_type::control_name}};

// The pointer must be to a meta_data. When the number of studies is empty, -1000000, the row loop
// does not run.
std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    // Decided once for header and rows, so that both have 5 cells or both have 6; a study without
    // a subgroup still gets its cell.
    bool subgroups = subgroups_named(set.subgroup_names, set.studies);
    std::vector<std::string> header{"study", "events treated", "patients treated", "events control",
                                    "patients control"};
    if (subgroups) header.push_back(subgroup_header);
    std::string csv = csv_line(header);
    for (int s = 0; s < set.studies; ++s) {
        std::vector<std::string> cells{field_utf8(set.study_names[s])};
        // The order of count_column is the order of the header's columns.
        for (int c = 0; c < 4; ++c) cells.push_back(count_cell(set.counts[s][c]));
        if (subgroups) cells.push_back(field_utf8(set.subgroup_names[s]));
        csv += csv_line(cells);
    }
    for (const name_note& n : names) csv += csv_note_line(n.note, field_utf8(set.*n.field));
    return csv;
}

// The checks of the entry screen on one study's counts: patients in each group, events among them.
bool study_check(const csv_record& row, const std::int32_t* c, csv_error& error) {
    // Relies on count_column placing a group's patients right after its events: 0 and 1, 2 and 3.
    for (int events : {events_treated, events_control}) {
        int patients = events + 1;
        // The name is in column 1, so count k is in column k + 2: the control patients, k = 3, are
        // reported at column 5.
        if (c[patients] <= 0) {
            error = {row.line, patients + 2, "a group has no patients: the analysis cannot be performed"};
            return false;
        }
        if (c[events] > c[patients]) {
            error = {row.line, events + 2, "the number of events must lie between 0 and the number of patients"};
            return false;
        }
    }
    return true;
}

// Clears and fills the set in place, so after a false return it holds whatever was read before the
// error.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::meta_data_clear(set);
    // Copies the full array size, so title must point to a buffer that long, not to a shorter
    // string.
    std::memcpy(set.title, title, sizeof set.title);
    int columns = columns_with_subgroup(*table.header, 5);
    // These checks come first because the row limit keeps the loop below within the arrays of 100
    // studies.
    if (!csv_notes_check(table, {outcome_note, treatment_note, control_note}, error) ||
        !csv_columns_check(*table.header, columns, error) ||
        !csv_rows_check(table, 1, store::meta_studies, "studies", error))
        return false;
    set.studies = static_cast<std::int32_t>(table.rows.size());
    for (int s = 0; s < set.studies; ++s) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(s)];
        if (!csv_columns_check(row, columns, error) ||
            !cell_name(row, 1, set.study_names[s], store::name_width, error) ||
            (columns == 6 && !cell_name(row, 6, set.subgroup_names[s], store::name_width, error)))
            return false;
        // The four counts must all be read before study_check compares them.
        for (int c = 0; c < 4; ++c)
            if (!cell_count(row, c + 2, set.counts[s][c], error)) return false;
        if (!study_check(row, set.counts[s], error)) return false;
    }
    for (const name_note& n : names) {
        // A note that is absent leaves its name as meta_data_clear set it.
        const csv_record* note = csv_note_named(table, n.note);
        if (note != nullptr && !cell_name(*note, 2, set.*n.field, store::name_width, error)) return false;
    }
    return true;
}

}  // namespace

// The members are given by position, so their order must follow data_kind.
const data_kind meta_kind{"MET",
                          "MET.DAT",
                          kind_data<meta_data, &data_sets::meta>,
                          kind_clear<meta_data, meta_data_clear>,
                          kind_read<meta_data, meta_data_clear, meta_data_read>,
                          csv_of,
                          from_csv,
                          kind_write<meta_data, meta_data_write>,
                          [](void* data) { return meta_check(*static_cast<const meta_data*>(data)); }};

}  // namespace store
