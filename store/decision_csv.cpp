// Decision analysis as CSV: one row per input of the data set, its name and its value.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/decision_data.h"
#include "store/decision_file.h"

namespace store {
namespace {

using store::decision_data;
using set_type = store::decision_set;

// Each number is set to 0 when it is very small; a probability lies between 0 and 1.
struct input {
    const char* name;
    char (decision_data::*text)[store::decision_name_width + 1];  // a name of 20 characters, or nullptr for a number
    // Gives a reference, so the same accessor serves to write the value out and to store one read
    // in.
    double& (*number)(decision_data& record);
    // Chooses the check in value_from: the range 0 to 1 instead of the limits of utility_field.
    bool probability;
};

// The index is a template argument because the table holds plain function pointers, which cannot
// carry an index of their own.
template <int k>
double& utility(decision_data& record) {
    return record.utilities[k];
}
template <int k>
double& test_value(decision_data& record) {
    return record.test_values[k];
}
double& pretest(decision_data& record) { return record.pretest; }

// Rows are written in this order but read in any order, since they are found by name. Changing a
// name here makes from_csv refuse files that carry the old one.
const input inputs[] = {
    {"disease", &decision_data::disease, nullptr, false},
    {"test", &decision_data::test, nullptr, false},
    {"treatment", &decision_data::treatment, nullptr, false},
    {"pre-test probability", nullptr, pretest, true},
    {"sensitivity", nullptr, test_value<store::sensitivity>, true},
    {"specificity", nullptr, test_value<store::specificity>, true},
    {"utility of no disease", nullptr, utility<store::no_disease>, false},
    {"utility of disease untreated", nullptr, utility<store::disease_untreated>, false},
    {"utility of disease treated", nullptr, utility<store::disease_treated>, false},
    {"risk of test", nullptr, utility<store::test_risk>, false},
    {"risk of treatment", nullptr, utility<store::treatment_risk>, false},
};
constexpr int input_count = sizeof inputs / sizeof inputs[0];

std::string csv_of(const void* data) {
    decision_data record = static_cast<const set_type*>(data)->record;  // a copy: the accessors take it to change
    std::string csv = csv_line({"input", "value"});
    for (const input& in : inputs)
        csv += csv_line({in.name, in.text != nullptr ? field_utf8(record.*in.text) : real_cell(in.number(record))});
    return csv;
}

// The position found also indexes seen in from_csv; -1 stands for an unknown name and must be
// tested before it is used.
int input_index(const std::string& name) {
    for (int k = 0; k < input_count; ++k)
        if (name == inputs[k].name) return k;
    return -1;
}

// The value of one input with the checks of its entry field.
bool value_from(decision_data& record, const csv_record& row, const input& in, char separator, csv_error& error,
                std::vector<csv_error>& notices) {
    if (in.text != nullptr) return cell_name(row, 2, record.*in.text, store::decision_name_width, error);
    double& v = in.number(record);
    // A probability is read without field limits, so 1.5 gets past this line and is refused below
    // with the message that names the range. A utility or risk must lie above -1000000 and below
    // 10000000.
    if (!cell_real(row, 2, separator, false, v, error, in.probability ? any_real_field : utility_field)) return false;
    if (in.probability && (v < 0 || v > 1)) {
        error.what = "\"" + row.fields[1].text + "\": a probability is a number between 0 and 1";
        return false;
    }
    // Only values above 0 are rounded down; a negative utility is kept however near 0 it is. The
    // change goes into notices, not error, so the import carries on.
    if (v > 0 && v < store::very_small) {
        notices.push_back({row.line, 2, "\"" + row.fields[1].text + "\" is very small, and set to 0"});
        v = 0;
    }
    return true;
}

// Clears the set, stores each row through value_from, then looks for inputs that no row gave. The
// table must have come through csv_table_of with success, as its header is used without a test for
// nullptr.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error,
              std::vector<csv_error>& notices) {
    set_type& set = *static_cast<set_type*>(data);
    store::decision_data_clear(set);
    // Copied after the clear, which wipes the title too. The full size of the field is read, so
    // title must be padded to that length.
    std::memcpy(set.title, title, sizeof set.title);
    // The empty list of names makes any note line an error. The header needs two columns, but its
    // wording is not compared.
    if (!csv_notes_check(table, {}, error) || !csv_columns_check(*table.header, 2, error)) return false;
    // One slot per input, nullptr until its row comes: it shows up a repeated input in the loop
    // and a missing one after it.
    const csv_record* seen[input_count] = {};
    for (const csv_record* row : table.rows) {
        // Comes first because the name and value are then read from fields[0] and fields[1]
        // directly.
        if (!csv_columns_check(*row, 2, error)) return false;
        int k = input_index(row->fields[0].text);
        // The test of k has to stay on the left: it keeps seen[-1] from being read.
        if (k < 0 || seen[k] != nullptr) {
            error = {
                row->line, 1,
                "\"" + row->fields[0].text + (k < 0 ? "\" is not an input of decision analysis" : "\" is given twice")};
            return false;
        }
        seen[k] = row;
        if (!value_from(set.record, *row, inputs[k], table.separator, error, notices)) return false;
    }
    for (int k = 0; k < input_count; ++k) {
        if (seen[k] != nullptr || inputs[k].text != nullptr) continue;  // a name may be left blank
        error = {0, 0, std::string("the input \"") + inputs[k].name + "\" is missing"};
        return false;
    }
    return true;
}

}  // namespace

// The values are matched to the members of data_kind by position, so their order must follow that
// struct. The lambda only casts the untyped pointer to the type that decision_check takes.
const data_kind decision_kind{"DCS",
                              "DCS.DAT",
                              kind_data<decision_set, &data_sets::decision>,
                              kind_clear<decision_set, decision_data_clear>,
                              kind_read<decision_set, decision_data_clear, decision_data_read>,
                              csv_of,
                              from_csv,
                              kind_write<decision_set, decision_data_write>,
                              [](void* data) { return decision_check(*static_cast<const decision_set*>(data)); }};

}  // namespace store
