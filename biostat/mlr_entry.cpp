// The multiple regression entry screen: the title, the model (logistic or linear, or chosen by the
// outcome), the names of the outcome and of up to 10 predictors, and the table of the data: 5,000
// rows of 11 columns of numbers or texts, on the data set's own cells.
#include <cstring>
#include <string>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/mlr_data.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/field_letter.h"
#include "ui/screen.h"
#include "ui/variable_grid.h"

namespace biostat {
namespace {

using store::mlr_data;

// The title, model, variable names and data table are edited in place in the data set, each by a
// box function that serves both editing and display. Names and table are linked: column 0 is the
// outcome, columns 1 to 10 are the predictors, and the names head the columns. The table's cursor
// is shared state outside the data set: showing the data resets it, editing carries it on, and
// mlr_complete moves it to a faulty row or column. mlr_complete builds the model from the data and
// turns a failed check into a message.
mlr_data& mlr_of(void* data) { return *static_cast<mlr_data*>(data); }

constexpr const char* help_file = "mlr.hlp";

// Where the table's cursor stands, kept between its edits while the screen is in use.
ui::variable_cursor data_cursor;

constexpr ui::variable_frame data_frame{7, 24, 22, 79, "Data"};
constexpr ui::cell model_label{7, 1};
constexpr ui::cell model_field{7, 17};

// The model as a letter: Y logistic, N linear, blank chosen by the outcome.
char model_letter(store::mlr_model_choice m) {
    return m == store::mlr_model_choice::logistic ? 'Y' : m == store::mlr_model_choice::linear ? 'N' : ' ';
}

platform::key model_box(mlr_data& d, int mode) {
    ui::cursor_to(model_label);
    ui::put_string("Logistic (Y/N):");
    for (;;) {
        // The letter is taken from the stored choice on each pass, so after a refused X the field
        // starts again from the last accepted answer.
        char letter = model_letter(d.model);
        platform::key key = ui::field_letter(&letter, model_field, help_file, mode);
        // Display and Esc return before the letter is interpreted, so neither can change the
        // model.
        if (mode == ui::mode_display || key == platform::key_esc) return key;
        if (letter == 'Y' || letter == 'y') d.model = store::mlr_model_choice::logistic;
        else if (letter == 'N' || letter == 'n') d.model = store::mlr_model_choice::linear;
        else if (letter == ' ') d.model = store::mlr_model_choice::by_outcome;
        else {
            ui::error_box("Please answer Y (logistic) or N (linear),", "or leave it blank for the outcome to decide.");
            continue;
        }
        // The field is drawn again from the stored choice, which turns a typed n into N.
        char shown = model_letter(d.model);
        ui::field_letter(&shown, model_field, help_file, ui::mode_display);
        return key;
    }
}

platform::key names_box(mlr_data& d, int line, int mode) {
    static const char* const labels[store::mlr_variable_limit] = {
        "Outcome:", "Pred. 1:", "Pred. 2:", "Pred. 3:", "Pred. 4:", "Pred. 5:",
        "Pred. 6:", "Pred. 7:", "Pred. 8:", "Pred. 9:", "Pred. 10:"};
    char* values[store::mlr_variable_limit];
    // The pointers lead into the data set itself, so the names are edited in place without copying
    // back.
    for (int c = 0; c < store::mlr_variable_limit; ++c) values[c] = d.names[c];
    return ui::field_text("Variable names", {9, 0}, store::mlr_variable_limit, store::mlr_cell_width, values, labels,
                          line, 0, mode);
}

// The table's headings: each name, or where it is blank what the column is for.
platform::key data_grid(mlr_data& d, int mode) {
    static const char* const unnamed[store::mlr_variable_limit] = {"(outcome)", "(pred. 1)", "(pred. 2)", "(pred. 3)",
                                                                   "(pred. 4)", "(pred. 5)", "(pred. 6)", "(pred. 7)",
                                                                   "(pred. 8)", "(pred. 9)", "(pred. 10)"};
    ui::variable_column columns[store::mlr_variable_limit];
    // The columns are described anew at each call, so headings follow the current names. Each
    // column starts at its own first cell, because the cells are stored by column and then by row,
    // and edits go directly into them.
    for (int c = 0; c < store::mlr_variable_limit; ++c)
        columns[c] = {store::mlr_text_blank(d.names[c]) ? unnamed[c] : d.names[c],
                      ui::variable_type::number_or_text,
                      store::mlr_cell_width,
                      0,
                      false,
                      0,
                      nullptr,
                      nullptr,
                      &d.cells[c][0][0]};
    const ui::variable_table table{columns, store::mlr_variable_limit, store::mlr_row_limit, help_file};
    return ui::variable_grid(table, data_frame, data_cursor, mode);
}

platform::key edit_title(void* data, int line) { return title_box(mlr_of(data).title, line, ui::mode_edit); }
platform::key edit_model(void* data, int) { return model_box(mlr_of(data), ui::mode_edit); }
platform::key edit_names(void* data, int line) {
    platform::key key = names_box(mlr_of(data), line, ui::mode_edit);
    // This happens after Esc too, so the headings match whatever names are now stored.
    data_grid(mlr_of(data), ui::mode_display);  // the table's headings are the names
    return key;
}
platform::key edit_data(void* data, int) {
    // A new data set is not shown before it is walked: its empty table starts at the first cell.
    mlr_data& d = mlr_of(data);
    bool empty = true;
    // The search stops at the first row with anything in it; only an empty table is read through
    // all 5,000 rows. With data present the cursor stays, including where mlr_complete put it.
    for (int r = 0; r < store::mlr_row_limit && empty; ++r) empty = store::mlr_row_empty(d, r);
    if (empty) data_cursor = {};
    return data_grid(d, ui::mode_edit);
}
// All 11 name lines are offered whatever the number of predictors in use, so the last is 10,
// counted from 0.
int last_name(const void*) { return store::mlr_variable_limit - 1; }

void show_title(void* data) { title_box(mlr_of(data).title, 0, ui::mode_display); }
void show_model(void* data) { model_box(mlr_of(data), ui::mode_display); }
void show_names(void* data) { names_box(mlr_of(data), 0, ui::mode_display); }
void show_data(void* data) {
    // Reset before drawing, so that a data set being shown does not start at the place left by
    // another.
    data_cursor = {};
    data_grid(mlr_of(data), ui::mode_display);
}

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_model, show_model, nullptr},
    {edit_names, show_names, last_name},
    {edit_data, show_data, nullptr},
};

const char* const cannot = "   The analysis cannot be performed.";

// The check's message; a fault of one row or one column puts the table's cursor there.
bool mlr_complete(void* data) {
    mlr_data& d = mlr_of(data);
    store::mlr_model model;
    store::mlr_model_of(d, model);
    // The meaning of check.study depends on the outcome: for some faults it is a row, for others a
    // column, both counted from 0.
    const store::data_check& check = model.check;
    const std::string row = "Row " + std::to_string(check.study + 1);
    // The name may be looked up only when study is a column: a row such as 4,999 would lie far
    // outside the 11 names.
    const bool of_a_column =
        check.outcome == store::check_outcome::duplicate_name || check.outcome == store::check_outcome::too_many_levels;
    const std::string name = of_a_column ? std::string(d.names[check.study]) : std::string();
    // Trailing blanks are cut: "Age" and three blanks has its last other character at 2, so 3
    // characters remain. For a name of blanks alone the search gives npos, and adding 1 wraps to
    // 0, an empty text.
    const std::string named = name.substr(0, name.find_last_not_of(' ') + 1);
    // The cursor is placed before any message. Faults of the outcome set both row and column 0,
    // while faults of a column leave the row as it was; a duplicate name does not move the cursor.
    switch (check.outcome) {
    case store::check_outcome::outcome_not_numeric:
    case store::check_outcome::outcome_not_binary:
        data_cursor.row = check.study;
        data_cursor.column = 0;
        break;
    case store::check_outcome::unnamed_variable:
    case store::check_outcome::too_many_levels: data_cursor.column = check.study; break;
    default: break;
    }
    switch (check.outcome) {
    case store::check_outcome::unnamed_variable:
        // Column 0 is the outcome, so study is already the predictor's number: 3 gives "Predictor
        // 3", with nothing added. The joined text is a temporary that lives until the call ends,
        // long enough for error_box.
        ui::error_box(check.study == 0
                          ? "The outcome has no name."
                          : ("Predictor " + std::to_string(check.study) + " has values but no name.").c_str(),
                      cannot);
        return false;
    case store::check_outcome::duplicate_name:
        ui::error_box(("Two variables are named " + named + ":").c_str(), "each needs a name of its own.", cannot);
        return false;
    case store::check_outcome::outcome_not_numeric:
        ui::error_box((row + ": the outcome is not a number;").c_str(), "a categorical outcome cannot be analysed.",
                      cannot);
        return false;
    case store::check_outcome::outcome_not_binary:
        ui::error_box((row + ": the outcome of a logistic model").c_str(), "must be 0 or 1.", cannot);
        return false;
    case store::check_outcome::too_many_levels:
        ui::error_box((named + " has more than 8 levels:").c_str(), "a categorical predictor has at most 8.", cannot);
        return false;
    case store::check_outcome::too_few_rows:
        // The analysis needs at least one complete row more than there are parameters: with 4
        // parameters, 4 rows are refused and 5 are asked for.
        ui::error_box((std::to_string(model.complete_rows) + " rows without a missing cell for " +
                       std::to_string(model.parameters) + " parameters:")
                          .c_str(),
                      ("at least " + std::to_string(model.parameters + 1) + " are needed.").c_str(), cannot);
        return false;
    // Success ends here too, along with the outcomes that have no message of their own above.
    default: return ui::check_passed(check);
    }
}

}  // namespace

const ui::entry_screen mlr_entry{"Multiple/Logistic Regression",       entry_key_hints, elements,
                                 sizeof elements / sizeof elements[0], mlr_complete,    ui::entry_digest_of<mlr_data>};

}  // namespace biostat
