// Decision analysis as CSV: one row per input of the data set, its name and its value.
#include <cstring>

#include "cli/csv_cells.h"
#include "cli/cp437_text.h"
#include "cli/data_kinds.h"
#include "decision/decision_data.h"
#include "decision/decision_file.h"
#include "ui/field.h"

namespace cli {
namespace {

using decision::data;

constexpr double very_small = 0.00011;  // below it (and above 0) the entry screen sets a value to 0

// Each number is set to 0 when it is very small; a probability lies between 0 and 1.
struct input {
    const char* name;
    char* text;  // a name of 20 characters, or nullptr for a number
    double* number;
    bool probability;
};

const input inputs[] = {
    {"disease", data.disease, nullptr, false},
    {"test", data.test, nullptr, false},
    {"treatment", data.treatment, nullptr, false},
    {"pre-test probability", nullptr, &data.pretest, true},
    {"sensitivity", nullptr, &data.sensitivity, true},
    {"specificity", nullptr, &data.specificity, true},
    {"utility of no disease", nullptr, &data.no_disease, false},
    {"utility of disease untreated", nullptr, &data.disease_untreated, false},
    {"utility of disease treated", nullptr, &data.disease_treated, false},
    {"risk of test", nullptr, &data.test_risk, false},
    {"risk of treatment", nullptr, &data.treatment_risk, false},
};
constexpr int input_count = sizeof inputs / sizeof inputs[0];

int read(const shell::catalogue_record& record) {
    decision::decision_data_clear();
    return decision::decision_data_read(record);
}

std::string csv_of() {
    std::string csv = csv_line({"input", "value"});
    for (const input& in : inputs)
        csv += csv_line({in.name, in.text != nullptr ? field_utf8(in.text) : real_cell(*in.number)});
    return csv;
}

int input_index(const std::string& name) {
    for (int k = 0; k < input_count; ++k)
        if (name == inputs[k].name) return k;
    return -1;
}

// The value of one input with the checks of its entry field.
bool value_from(const csv_record& row, const input& in, char separator, csv_error& error,
                std::vector<csv_error>& notices) {
    if (in.text != nullptr) return cell_name(row, 2, in.text, decision::name_width, error);
    if (!cell_real(row, 2, separator, false, *in.number, error)) return false;
    double& v = *in.number;
    if (in.probability && (v < 0 || v > 1)) {
        error.what = "\"" + row.fields[1].text + "\": a probability is a number between 0 and 1";
        return false;
    }
    if (v > 0 && v < very_small) {
        notices.push_back({row.line, 2, "\"" + row.fields[1].text + "\" is very small, and set to 0"});
        v = 0;
    }
    return true;
}

bool from_csv(const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>& notices) {
    decision::decision_data_clear();
    std::memcpy(decision::title, title, sizeof decision::title);
    if (!csv_notes_check(table, {}, error) || !csv_columns_check(*table.header, 2, error)) return false;
    const csv_record* seen[input_count] = {};
    for (const csv_record* row : table.rows) {
        if (!csv_columns_check(*row, 2, error)) return false;
        int k = input_index(row->fields[0].text);
        if (k < 0 || seen[k] != nullptr) {
            error = {row->line, 1, "\"" + row->fields[0].text + (k < 0 ? "\" is not an input of decision analysis"
                                                                        : "\" is given twice")};
            return false;
        }
        seen[k] = row;
        if (!value_from(*row, inputs[k], table.separator, error, notices)) return false;
    }
    for (int k = 0; k < input_count; ++k) {
        if (seen[k] != nullptr || inputs[k].text != nullptr) continue;  // a name may be left blank
        error = {0, 0, std::string("the input \"") + inputs[k].name + "\" is missing"};
        return false;
    }
    decision::arrays_from_record();
    return true;
}

int write(shell::catalogue_record& record) { return decision::decision_data_write(record); }

}  // namespace

const data_kind decision_kind{"DCS", "DCS.DAT", read, csv_of, from_csv, write};

}  // namespace cli
