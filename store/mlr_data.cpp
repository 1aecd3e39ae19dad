// The multiple regression data set: new values, the cells read as numbers or levels, the model's
// data and check, and MLRn.DAT with the rows that are not empty.
#include "store/mlr_data.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_io.h"

namespace store {
namespace {

constexpr unsigned char magic[3] = {'M', 'L', 'R'};

// A cell or name without the blanks around it.
std::string_view trimmed(const char* text) {
    // The view points into the caller's buffer, so it is valid only as long as that buffer stays
    // unchanged.
    std::string_view t(text, std::strlen(text));
    std::size_t from = t.find_first_not_of(' ');
    // A text of blanks only has no first character, and substr from npos would throw, so an empty
    // view is given instead.
    if (from == std::string_view::npos) return {};
    return t.substr(from, t.find_last_not_of(' ') - from + 1);
}

// A name without its trailing blanks, as the reports show it.
std::string name_of(const char* name) {
    std::string n(name);
    // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the name
    // becomes empty.
    n.resize(n.find_last_not_of(' ') + 1);
    return n;
}

// Looks at the 10 characters only, not at the byte after them. A NUL among them would end the text
// early for the functions here that stop at one.
bool text_field_valid(const unsigned char* field) {
    for (int k = 0; k < mlr_cell_width; ++k)
        if (field[k] == '\0') return false;
    return true;
}

}  // namespace

void mlr_data_clear(mlr_data& data) {
    title_blank(data.title);
    data.model = mlr_model_choice::by_outcome;
    for (auto& name : data.names) field_blank(name, mlr_cell_width);
    for (auto& column : data.cells)
        for (auto& cell : column) field_blank(cell, mlr_cell_width);
}

bool mlr_text_blank(const char* text) {
    for (int k = 0; k < mlr_cell_width && text[k] != '\0'; ++k)
        if (text[k] != ' ') return false;
    return true;
}

bool mlr_row_empty(const mlr_data& data, int row) {
    for (const auto& column : data.cells)
        if (!mlr_text_blank(column[row])) return false;
    return true;
}

bool mlr_cell_missing(const char* cell) {
    std::string_view t = trimmed(cell);
    return t.empty() || t == "NA";
}

bool mlr_cell_number(const char* cell, double& value) {
    std::string_view t = trimmed(cell);
    // from_chars does not skip blanks, hence the trimmed view. It must use up the whole text:
    // "1e3" is read as 1000, while "1,5" stops at the comma and is refused, and "inf" and "nan"
    // are turned away by isfinite. On failure value is left alone, which mlr_model_of relies on to
    // keep its NaN marks.
    if (t.empty()) return false;
    double read = 0;
    auto [stop, fault] = std::from_chars(t.data(), t.data() + t.size(), read, std::chars_format::general);
    if (fault != std::errc{} || stop != t.data() + t.size() || !std::isfinite(read)) return false;
    value = read;
    return true;
}

std::vector<int> mlr_columns_used(const mlr_data& data) {
    // The initializer sets only element 0; the others start false and are decided in the loop.
    bool used[mlr_variable_limit] = {true};
    for (int c = 1; c < mlr_variable_limit; ++c) {
        used[c] = !mlr_text_blank(data.names[c]);
        // The cells are searched only when the name is blank, and the search ends at the first one
        // filled in.
        for (int r = 0; r < mlr_row_limit && !used[c]; ++r) used[c] = !mlr_text_blank(data.cells[c][r]);
    }
    std::vector<int> columns;
    for (int c = 0; c < mlr_variable_limit; ++c)
        if (used[c]) columns.push_back(c);
    return columns;
}

void mlr_model_of(const mlr_data& data, mlr_model& model) {
    // Starts from a fresh model, since rows, columns and the counts below are added to and a
    // reused model would keep its old ones. The checks then run in order and the first to fail
    // returns, so later members may still be unset.
    model = mlr_model{};
    for (int r = 0; r < mlr_row_limit; ++r)
        if (!mlr_row_empty(data, r)) model.rows.push_back(r);
    std::vector<int> columns = mlr_columns_used(data);
    // A data set with nothing entered is reported as incomplete; without this test the loop below
    // would complain that the outcome has no name.
    if (columns.size() == 1 && mlr_text_blank(data.names[0]) && model.rows.empty()) {
        model.check = {check_outcome::incomplete};
        return;
    }
    for (int c : columns) {
        if (mlr_text_blank(data.names[c])) {
            model.check = {check_outcome::unnamed_variable, c};
            return;
        }
    }
    model.columns = std::move(columns);
    if (model.columns.size() < 2) {
        model.check = {check_outcome::incomplete};
        return;
    }
    // Each name is compared with those before it, so the later column is the one reported: with
    // the same name in columns 2 and 5, the study is 5. Blanks around a name do not count, but
    // upper and lower case differ.
    for (std::size_t k = 1; k < model.columns.size(); ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (trimmed(data.names[model.columns[k]]) == trimmed(data.names[model.columns[j]])) {
                model.check = {check_outcome::duplicate_name, model.columns[k]};
                return;
            }

    // The outcome: numbers only; logistic when asked for, or when they are all 0 or 1.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // From here i counts the rows that are not empty, while model.rows[i] is the row of the entry
    // grid, and the check reports the latter. With rows 0, 3 and 4 filled, a fault at i = 1 is
    // reported as row 3.
    const std::size_t n = model.rows.size();
    std::vector<double> outcome(n, none);
    // The first row whose outcome is neither 0 nor 1; -1 means that none was found.
    int not_binary = -1;
    bool any_value = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char* cell = data.cells[0][model.rows[i]];
        if (mlr_cell_missing(cell)) continue;
        if (!mlr_cell_number(cell, outcome[i])) {
            model.check = {check_outcome::outcome_not_numeric, model.rows[i]};
            return;
        }
        any_value = true;
        if (not_binary < 0 && outcome[i] != 0 && outcome[i] != 1) not_binary = model.rows[i];
    }
    // any_value keeps an outcome with all its cells missing from counting as binary; by_outcome
    // then gives the linear model.
    model.logistic = data.model == mlr_model_choice::logistic ||
                     (data.model == mlr_model_choice::by_outcome && any_value && not_binary < 0);
    // Only an explicit choice of logistic can fail here, because by_outcome takes logistic only
    // when not_binary is still -1.
    if (model.logistic && not_binary >= 0) {
        model.check = {check_outcome::outcome_not_binary, not_binary};
        return;
    }

    // The predictors: numeric when every cell present is a number, else categorical.
    std::vector<stats::regression_predictor> predictors;
    std::vector<bool> complete(n, true);
    for (std::size_t i = 0; i < n; ++i) complete[i] = !std::isnan(outcome[i]);
    model.parameters = 1;
    for (std::size_t k = 1; k < model.columns.size(); ++k) {
        const int c = model.columns[k];
        std::vector<double> values(n, none);
        bool numeric = true;
        // The first text that is not a number ends the loop, and the values read so far are
        // dropped. A column with all its cells missing stays numeric, all NaN, so it leaves no
        // complete row and ends as too_few_rows.
        for (std::size_t i = 0; i < n && numeric; ++i) {
            const char* cell = data.cells[c][model.rows[i]];
            if (!mlr_cell_missing(cell)) numeric = mlr_cell_number(cell, values[i]);
        }
        if (numeric) {
            for (std::size_t i = 0; i < n; ++i) complete[i] = complete[i] && !std::isnan(values[i]);
            predictors.push_back(stats::numeric_predictor(name_of(data.names[c]), std::move(values)));
            ++model.parameters;
            continue;
        }
        // The column is read again as text, with an empty string for a missing cell. Numbers in
        // such a column are texts too, so "1" and "1.0" are passed on as different cells.
        std::vector<std::string> cells(n);
        for (std::size_t i = 0; i < n; ++i) {
            const char* cell = data.cells[c][model.rows[i]];
            if (!mlr_cell_missing(cell)) cells[i] = std::string(trimmed(cell));
            complete[i] = complete[i] && !cells[i].empty();
        }
        stats::regression_predictor p = stats::categorical_predictor(name_of(data.names[c]), cells);
        if (static_cast<int>(p.levels.size()) > mlr_level_limit) {
            model.check = {check_outcome::too_many_levels, c};
            return;
        }
        // The first level is the reference and takes no parameter, so three levels add two.
        model.parameters += static_cast<int>(p.levels.size()) - 1;
        predictors.push_back(std::move(p));
    }
    for (bool whole : complete) model.complete_rows += whole ? 1 : 0;
    // An intercept, one numeric predictor and a predictor of three levels make 4 parameters, so at
    // least 5 complete rows are needed.
    if (model.complete_rows < model.parameters + 1) {
        model.check = {check_outcome::too_few_rows};
        return;
    }
    model.data.outcome = std::move(outcome);
    model.data.predictors = std::move(predictors);
}

data_check mlr_check(const mlr_data& data) {
    mlr_model model;
    mlr_model_of(data, model);
    return model.check;
}

int mlr_data_encode(const mlr_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(magic), 3);
    *p++ = mlr_file_version;
    *p++ = static_cast<unsigned char>(data.model);
    for (const auto& name : data.names) p = put_text(p, name, mlr_text_bytes);
    // The place of the count is kept open, as the number of rows is known only after the empty
    // ones have been skipped.
    unsigned char* count_at = p;
    p += 2;
    std::int16_t count = 0;
    for (int r = 0; r < mlr_row_limit; ++r) {
        // Gaps are not stored: rows 0 and 3 of the grid come back from decode as rows 0 and 1.
        if (mlr_row_empty(data, r)) continue;
        for (const auto& column : data.cells) p = put_text(p, column[r], mlr_text_bytes);
        ++count;
    }
    put_i16(count_at, count);  // the rows written, so that the file always reads back whole
    return static_cast<int>(p - out);
}

int mlr_data_decode(mlr_data& data, const unsigned char* bytes, int size) {
    // The size is tested first so that the bytes compared after it exist. The limit of 2 on the
    // model byte makes the cast to mlr_model_choice below give one of its three values.
    if (size < mlr_file_base || std::memcmp(bytes, magic, 3) != 0 || bytes[3] != mlr_file_version || bytes[4] > 2)
        return -1;
    const unsigned char* names = bytes + 5;
    for (int c = 0; c < mlr_variable_limit; ++c)
        if (!text_field_valid(names + c * mlr_text_bytes)) return -1;
    const unsigned char* p = names + mlr_variable_limit * mlr_text_bytes;
    std::int16_t count = get_i16(p);
    p += 2;
    // The size must match the count exactly: the base is 128 bytes and a row 121, so 3 rows need
    // 491. This also keeps the reads below within the buffer.
    if (count < 0 || count > mlr_row_limit || size != mlr_file_base + mlr_row_bytes * count) return -1;
    for (int r = 0; r < count; ++r) {
        bool empty = true;
        for (int c = 0; c < mlr_variable_limit; ++c) {
            const unsigned char* cell = p + mlr_row_bytes * r + mlr_text_bytes * c;
            if (!text_field_valid(cell)) return -1;
            for (int k = 0; k < mlr_cell_width; ++k) empty = empty && cell[k] == ' ';
        }
        // encode skips empty rows, so one in the file means that it was not written by encode.
        if (empty) return -1;
    }
    // Everything has been checked by now, so a refused file leaves data as it was. The title is
    // not in these bytes and mlr_data_clear blanks it, so it is set aside and put back.
    char title[sizeof data.title];
    std::memcpy(title, data.title, sizeof title);
    mlr_data_clear(data);
    std::memcpy(data.title, title, sizeof title);
    data.model = static_cast<mlr_model_choice>(bytes[4]);
    for (int c = 0; c < mlr_variable_limit; ++c) get_text(names + c * mlr_text_bytes, data.names[c], mlr_text_bytes);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < mlr_variable_limit; ++c)
            get_text(p + mlr_row_bytes * r + mlr_text_bytes * c, data.cells[c][r], mlr_text_bytes);
    return 0;
}

int mlr_data_read(mlr_data& data, const catalogue_record& record) {
    return data_set_read<mlr_file_limit>("MLR", data, record, mlr_data_decode, mlr_data_clear);
}

int mlr_data_write(const mlr_data& data, catalogue_record& record) {
    return data_set_write<mlr_file_limit>("MLR", data, record, mlr_data_encode);
}

}  // namespace store
