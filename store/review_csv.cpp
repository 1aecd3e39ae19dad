// The study rows and the note lines of the mean-difference and published-estimate layouts.
#include "store/review_csv.h"

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/subgroup_csv.h"
#include "store/widths.h"

namespace store {
namespace {

// The order must match layout.name_notes and the names array in review_csv_of, since all three are
// indexed by the same k from 0 to 2.
char* name_field(store::review_head& head, int k) {
    char* fields[3] = {head.outcome_name, head.treatment_name, head.control_name};
    return fields[k];
}

// "yes" or "no" (or "y", "n"), in any case, as the Y/N field takes it; the note holds one value.
bool kind_from(const csv_record& note, std::int32_t& kind, csv_error& error) {
    // Works on a copy, so the error can quote the answer as it was typed. The note must have a
    // second field.
    std::string answer = note.fields[1].text;
    for (char& c : answer) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (answer == "yes" || answer == "y" || answer == "no" || answer == "n") {
        // The first letter is enough here, because only the four accepted words reach this line.
        kind = answer[0] == 'y' ? 1 : 0;
        return true;
    }
    error = {note.line, 2, "\"" + note.fields[1].text + "\" is not yes or no"};
    return false;
}

}  // namespace

// The number of rows comes from study_cells, not head.studies, and it indexes the head's names, so
// it must not exceed meta_studies. The inner vectors leave out the study's name, which is added
// here.
std::string review_csv_of(const store::review_head& head, const review_layout& layout,
                          const std::vector<std::vector<std::string>>& study_cells) {
    int studies = static_cast<int>(study_cells.size());
    bool subgroups = subgroups_named(head.subgroup_names, studies);
    std::vector<std::string> header(layout.header, layout.header + layout.columns);
    // The same flag adds the column to the header and a cell to each row, which keeps them equally
    // wide.
    if (subgroups) header.push_back(subgroup_header);
    std::string csv = csv_line(header);
    for (int s = 0; s < studies; ++s) {
        std::vector<std::string> cells{field_utf8(head.study_names[s])};
        cells.insert(cells.end(), study_cells[static_cast<std::size_t>(s)].begin(),
                     study_cells[static_cast<std::size_t>(s)].end());
        if (subgroups) cells.push_back(field_utf8(head.subgroup_names[s]));
        csv += csv_line(cells);
    }
    csv += csv_note_line(layout.kind_note, head.kind == 1 ? "yes" : "no");
    const char* names[3] = {head.outcome_name, head.treatment_name, head.control_name};
    for (int k = 0; k < 3; ++k) csv += csv_note_line(layout.name_notes[k], field_utf8(names[k]));
    return csv;
}

// The head is not cleared here: a kind or name without a note line keeps the value it had. A false
// return can leave the head and data partly filled.
bool review_head_from(store::review_head& head, const csv_table& table, const review_layout& layout,
                      bool (*row_from)(void* data, int study, const csv_record& row, char separator, csv_error& error),
                      void* data, csv_error& error) {
    // One width serves for the header and all the rows, so a file with the subgroup column needs
    // it throughout.
    int columns = columns_with_subgroup(*table.header, layout.columns);
    // The limit on the rows must hold before the loop, where s indexes the head's arrays of
    // meta_studies names.
    if (!csv_notes_check(table, {layout.kind_note, layout.name_notes[0], layout.name_notes[1], layout.name_notes[2]},
                         error) ||
        !csv_columns_check(*table.header, columns, error) ||
        !csv_rows_check(table, 1, store::meta_studies, "studies", error))
        return false;
    // The kind first: the checks of the rows depend on it.
    const csv_record* kind = csv_note_named(table, layout.kind_note);
    if (kind != nullptr && !kind_from(*kind, head.kind, error)) return false;
    head.studies = static_cast<std::int32_t>(table.rows.size());
    for (int s = 0; s < head.studies; ++s) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(s)];
        // The study's name is column 1 and the subgroup, if there is one, is the last. row_from
        // takes the cells between them and is given the study counted from 0.
        if (!csv_columns_check(row, columns, error) ||
            !cell_name(row, 1, head.study_names[s], store::name_width, error) ||
            !row_from(data, s, row, table.separator, error) ||
            (columns > layout.columns && !cell_name(row, columns, head.subgroup_names[s], store::name_width, error)))
            return false;
    }
    for (int k = 0; k < 3; ++k) {
        const csv_record* note = csv_note_named(table, layout.name_notes[k]);
        // Column 2 holds the value, since the note's own name is the first field.
        if (note != nullptr && !cell_name(*note, 2, name_field(head, k), store::name_width, error)) return false;
    }
    return true;
}

// Columns count from 1 and fields from 0, so column must be at least 1 and present in the row.
csv_error review_cell_fault(const csv_record& row, int column, const char* why) {
    return {row.line, column, "\"" + row.fields[static_cast<std::size_t>(column - 1)].text + "\": " + why};
}

}  // namespace store
