// Multiple regression data as CSV: a header of the variables' names (the outcome first, then 1 to
// 10 predictors), one row per patient, an empty cell or NA where a value is missing, and the
// model on the note line "# model" (linear or logistic; without it, logistic when the outcome is
// all 0 and 1). A predictor with a cell that is not a number is categorical, its levels in the
// order of their first rows.
#include <cstring>
#include <string>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/mlr_data.h"

namespace store {
namespace {

// Written by csv_of and looked up by model_from, so both sides share the one text.
constexpr const char* model_note = "model";

using set_type = store::mlr_data;

// A missing cell becomes NA, one of the two forms that cell_from reads back as missing.
std::string cell_text(const char* cell) { return mlr_cell_missing(cell) ? "NA" : field_utf8(cell); }

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    // Header and rows use this one list, so their columns agree. Unused columns are left out, and
    // the used ones close up.
    std::vector<int> columns = mlr_columns_used(set);
    std::vector<std::string> names;
    for (int c : columns) names.push_back(field_utf8(set.names[c]));
    std::string csv = csv_header_line(names);
    for (int r = 0; r < mlr_row_limit; ++r) {
        // Empty rows are dropped, so filled rows 1, 2 and 4 return from the CSV as rows 1, 2 and
        // 3.
        if (mlr_row_empty(set, r)) continue;
        std::vector<std::string> cells;
        for (int c : columns) cells.push_back(cell_text(set.cells[c][r]));
        csv += csv_line(cells);
    }
    // No note is written while the choice is left to the outcome; a note would fix the model on
    // reading.
    if (set.model != mlr_model_choice::by_outcome)
        csv += csv_note_line(model_note, set.model == mlr_model_choice::logistic ? "logistic" : "linear");
    return csv;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Strips spaces only, not tabs. For two spaces, "ab" and a space, from is 2 and to is 3, which
// gives a length of 2. Text of spaces alone gives an empty string.
std::string trimmed(const std::string& text) {
    std::size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

// The note "# model,linear" or "# model,logistic"; any other note is refused.
bool model_from(set_type& set, const csv_table& table, csv_error& error) {
    if (!csv_notes_check(table, {model_note}, error)) return false;
    const csv_record* note = csv_note_named(table, model_note);
    // Without the note the model stays as mlr_data_clear set it.
    if (note == nullptr) return true;
    std::string model = trimmed(note->fields[1].text);
    // The match is exact apart from outer spaces, so "Linear" is refused.
    if (model != "linear" && model != "logistic") {
        error = {note->line, 2, quoted(note->fields[1].text) + " is not a model: linear or logistic"};
        return false;
    }
    set.model = model == "linear" ? mlr_model_choice::linear : mlr_model_choice::logistic;
    return true;
}

bool names_from(set_type& set, const csv_record& header, int columns, csv_error& error) {
    for (int c = 0; c < columns; ++c) {
        if (!cell_name(header, c + 1, set.names[c], mlr_cell_width, error)) return false;
        if (mlr_text_blank(set.names[c])) {
            error = {header.line, c + 1, c == 0 ? "the outcome has no name" : "the predictor has no name"};
            return false;
        }
        // Compares with the earlier columns only, so the error falls on the later of two equal
        // names and cites the earlier one.
        for (int k = 0; k < c; ++k)
            if (std::memcmp(set.names[k], set.names[c], mlr_cell_width) == 0) {
                error = {header.line, c + 1,
                         quoted(field_utf8(set.names[c])) + " is the name of column " + std::to_string(k + 1) + " too"};
                return false;
            }
    }
    return true;
}

// A cell as the entry grid keeps it: missing (empty or NA) left empty; a number with a decimal
// comma (semicolon separators) written with a point; at most 10 characters of code page 437.
bool cell_from(const csv_record& row, int column, char separator, char* cell, csv_error& error) {
    const std::string& raw = row.fields[static_cast<std::size_t>(column - 1)].text;
    // Returns without touching the cell, which relies on mlr_data_clear having emptied it.
    if (cell_missing(raw)) return true;
    std::string text = trimmed(raw);
    // Tested before the comma is replaced, so that with semicolon separators 1,5 becomes 1.5 while
    // a level's text keeps its commas.
    bool number = cell_is_number(text, separator);
    if (number && separator == ';')
        for (char& ch : text)
            if (ch == ',') ch = '.';
    // The place is filled in before the outcome is known, so error has meaning only after a false
    // return.
    error = {row.line, column, ""};
    if (number && static_cast<int>(text.size()) > mlr_cell_width) {
        error.what = quoted(raw) + " is longer than the 10 characters of a cell";
        return false;
    }
    return field_from_utf8(text, cell, mlr_cell_width, error.what);
}

bool rows_from(set_type& set, const csv_table& table, int columns, csv_error& error) {
    // True only if the note asked for it, so model_from must have run. With the choice left open,
    // an outcome of 0, 1 and 2 is accepted here.
    const bool logistic = set.model == mlr_model_choice::logistic;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const csv_record& row = *table.rows[k];
        const int r = static_cast<int>(k);
        if (!csv_columns_check(row, columns, error)) return false;
        for (int c = 0; c < columns; ++c)
            if (!cell_from(row, c + 1, table.separator, set.cells[c][r], error)) return false;
        const char* outcome = set.cells[0][r];
        double y = 0;
        // A missing outcome is allowed; enough_rows later counts the complete rows.
        if (mlr_cell_missing(outcome)) continue;
        // Reads the stored cell, where a decimal comma is already a point.
        if (!mlr_cell_number(outcome, y)) {
            error = {row.line, 1, quoted(row.fields[0].text) + " is not a number: the outcome cannot be categorical"};
            return false;
        }
        // Compares values, not text, so an outcome written as 1.0 counts as 1.
        if (logistic && y != 0 && y != 1) {
            error = {row.line, 1, quoted(row.fields[0].text) + " is not 0 or 1, as the outcome of a logistic model is"};
            return false;
        }
    }
    return true;
}

// A categorical predictor (a cell that is not a number) has at most 8 levels: the error is on the
// row of the ninth.
bool levels_check(const set_type& set, const csv_table& table, int columns, csv_error& error) {
    const int rows = static_cast<int>(table.rows.size());
    // Starts at 1 because column 0 is the outcome, where rows_from has already refused text.
    for (int c = 1; c < columns; ++c) {
        bool categorical = false;
        // One cell of text makes the whole column categorical. Its numbers then count as levels
        // too: 1, 2 and x are three.
        for (int r = 0; r < rows && !categorical; ++r) {
            double value = 0;
            categorical = !mlr_cell_missing(set.cells[c][r]) && !mlr_cell_number(set.cells[c][r], value);
        }
        if (!categorical) continue;
        std::vector<std::string> levels;
        for (int r = 0; r < rows; ++r) {
            const char* cell = set.cells[c][r];
            if (mlr_cell_missing(cell)) continue;
            // Levels are compared as trimmed text, so 1 and 1.0 are two different levels.
            std::string level = trimmed(cell);
            bool known = false;
            for (const std::string& l : levels) known = known || l == level;
            if (known) continue;
            // Reached only by a level not seen before: with 8 in the list, a repeat of one of them
            // has already been passed over. Index r also finds the CSV row, since rows_from stored
            // table row k in cell row k.
            if (static_cast<int>(levels.size()) == mlr_level_limit) {
                const csv_record& row = *table.rows[static_cast<std::size_t>(r)];
                error = {row.line, c + 1,
                         quoted(trimmed(row.fields[static_cast<std::size_t>(c)].text)) + " is a ninth level of " +
                             field_utf8(set.names[c]) + ": a categorical predictor has at most 8"};
                return false;
            }
            levels.push_back(level);
        }
    }
    return true;
}

// Builds the model to learn its parameters and complete rows, and reports only a shortage of rows;
// 4 parameters need at least 5 complete rows. The error is placed at 0, 0 because no single row is
// at fault.
bool enough_rows(const set_type& set, csv_error& error) {
    mlr_model model;
    mlr_model_of(set, model);
    if (model.check.outcome != check_outcome::too_few_rows) return true;
    error = {0, 0,
             std::to_string(model.complete_rows) + (model.complete_rows == 1 ? " row" : " rows") +
                 " without a missing cell for " + std::to_string(model.parameters) + " parameters; at least " +
                 std::to_string(model.parameters + 1) + " are needed"};
    return false;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    mlr_data_clear(set);
    // Copies the array's full size, so title must be a buffer of that length.
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    const int columns = static_cast<int>(header.fields.size());
    if (columns < 2 || columns > mlr_variable_limit) {
        error = {header.line, 0,
                 std::to_string(columns) + (columns == 1 ? " column name" : " column names") +
                     "; there must be 2 to 11: the outcome and 1 to 10 predictors"};
        return false;
    }
    // The order matters: the model is needed by rows_from, the row limit protects the cell arrays,
    // and the last two checks read the cells that rows_from stored. The chain stops at the first
    // failure, so its error is the one returned.
    return model_from(set, table, error) && csv_rows_check(table, 1, mlr_row_limit, "rows", error) &&
           names_from(set, header, columns, error) && rows_from(set, table, columns, error) &&
           levels_check(set, table, columns, error) && enough_rows(set, error);
}

}  // namespace

// Filled by position in the order of data_kind's members. The last one casts the untyped pointer
// back, so it must be given an mlr_data.
const data_kind mlr_kind{"MLR",
                         "MLR.DAT",
                         kind_data<mlr_data, &data_sets::mlr>,
                         kind_clear<mlr_data, mlr_data_clear>,
                         kind_read<mlr_data, mlr_data_clear, mlr_data_read>,
                         csv_of,
                         from_csv,
                         kind_write<mlr_data, mlr_data_write>,
                         [](void* data) { return mlr_check(*static_cast<const mlr_data*>(data)); }};

}  // namespace store
