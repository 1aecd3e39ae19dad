// Stratified 2 x 2 tables as CSV: one row per stratum, its name and its four counts (exposed
// with and without the outcome, unexposed with and without); the exposure's and the outcome's
// names and the design (cohort unless said) on note lines.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/str_data.h"
#include "store/widths.h"

namespace store {
namespace {

// Writes stratified tables as CSV text and reads them back; stratified_kind ties both directions
// to the other operations on the data set. Reading clears the set, checks the notes, the columns
// and the number of rows, and only then fills the strata, the names and the design. The first
// failure fills error and ends the reading with false. By then the set has been cleared and may be
// partly filled, so its contents count only after true.
constexpr const char* exposure_note = "exposure";
constexpr const char* outcome_note = "outcome";
constexpr const char* design_note = "design";
// design_from uses the design itself as the index, so the words must stand in the order of the
// values str_cohort and str_case_control.
constexpr const char* design_words[] = {"cohort", "case-control"};

using set_type = store::str_data;

std::string csv_of(const void* data) {
    // The pointer arrives untyped, so the caller must pass a str_data.
    const set_type& set = *static_cast<const set_type*>(data);
    std::string csv = csv_line({"stratum", "exposed with outcome", "exposed without outcome", "unexposed with outcome",
                                "unexposed without outcome"});
    for (int s = 0; s < set.strata; ++s) {
        std::vector<std::string> cells{field_utf8(set.stratum_names[s])};
        for (int c = 0; c < 4; ++c) cells.push_back(count_cell(str_count(set, s, c)));
        csv += csv_line(cells);
    }
    csv += csv_note_line(exposure_note, field_utf8(set.exposure_name));
    csv += csv_note_line(outcome_note, field_utf8(set.outcome_name));
    // Any design other than case-control, a missing one included, is written as cohort.
    return csv + csv_note_line(design_note, design_words[set.design == str_case_control ? 1 : 0]);
}

bool stratum_from(set_type& set, const csv_record& row, int s, csv_error& error) {
    if (!csv_columns_check(row, 5, error) || !cell_name(row, 1, set.stratum_names[s], store::name_width, error))
        return false;
    bool all_zero = true;
    for (int c = 0; c < 4; ++c) {
        // Cells are numbered from 1 and the name is cell 1, so count c is in cell c + 2: counts 0
        // to 3 come from cells 2 to 5.
        if (!cell_count(row, c + 2, str_count(set, s, c), error)) return false;
        // Stays true only while each count so far is 0: a stratum of 0, 0, 0, 5 is accepted, one
        // of four zeros is not.
        all_zero = all_zero && str_count(set, s, c) == 0;
    }
    if (!all_zero) return true;
    // Column 0 is no cell, as they are numbered from 1; the error concerns the row as a whole.
    error = {row.line, 0, "the four counts of the stratum are all 0"};
    return false;
}

bool design_from(set_type& set, const csv_table& table, csv_error& error) {
    const csv_record* note = csv_note_named(table, design_note);
    // The note is optional; without it the design stays as str_data_clear left it.
    if (note == nullptr) return true;
    const std::string& text = note->fields[1].text;
    for (std::int32_t d : {str_cohort, str_case_control}) {
        // The word must match exactly, capitals included.
        if (text == design_words[d]) {
            set.design = d;
            return true;
        }
    }
    error = {note->line, 2, "\"" + text + "\" is not a design: cohort or case-control"};
    return false;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::str_data_clear(set);
    // Copies the whole array and not just up to a terminator, so title must have at least sizeof
    // set.title readable bytes.
    std::memcpy(set.title, title, sizeof set.title);
    // The order matters: the number of rows is checked against the limits of the strata before the
    // loop below uses each row's number as an index into the set.
    if (!csv_notes_check(table, {exposure_note, outcome_note, design_note}, error) ||
        !csv_columns_check(*table.header, 5, error) ||
        !csv_rows_check(table, str_strata_least, str_strata_most, "strata", error))
        return false;
    set.strata = static_cast<std::int32_t>(table.rows.size());
    for (int s = 0; s < set.strata; ++s)
        if (!stratum_from(set, *table.rows[static_cast<std::size_t>(s)], s, error)) return false;
    // The names are optional too: an absent note leaves the name as clearing left it, while one
    // that cell_name refuses fails the whole reading.
    const csv_record* exposure = csv_note_named(table, exposure_note);
    const csv_record* outcome = csv_note_named(table, outcome_note);
    if (exposure != nullptr && !cell_name(*exposure, 2, set.exposure_name, store::name_width, error)) return false;
    if (outcome != nullptr && !cell_name(*outcome, 2, set.outcome_name, store::name_width, error)) return false;
    return design_from(set, table, error);
}

}  // namespace

// The entries are positional and share untyped signatures, so the templates and the lambda turn
// the pointer back into str_data before calling the typed functions.
const data_kind stratified_kind{"STR",
                                "STR.DAT",
                                kind_data<str_data, &data_sets::str>,
                                kind_clear<str_data, str_data_clear>,
                                kind_read<str_data, str_data_clear, str_data_read>,
                                csv_of,
                                from_csv,
                                kind_write<str_data, str_data_write>,
                                [](void* data) { return str_check(*static_cast<const str_data*>(data)); }};

}  // namespace store
