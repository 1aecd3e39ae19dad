// Decision analysis as CSV: one row per input of the data set, its name and its value.
#include <cstring>

#include "cli/csv_cells.h"
#include "cli/cp437_text.h"
#include "cli/data_kinds.h"
#include "decision/decision_data.h"
#include "decision/decision_entry.h"
#include "decision/decision_file.h"
#include "decision/decision_results.h"
#include "ui/field.h"

namespace cli {
namespace {

using set_type = decision::decision_data;


// Each number is set to 0 when it is very small; a probability lies between 0 and 1.
struct input {
    // Serves both ways: it is the first cell of the row written, and the first cell of a row read
    // must equal it.
    const char* name;
    // Just one of text and number is set in each entry of inputs. The code tests text and then
    // uses number without a test, so a new entry must keep to this.
    char (set_type::*text)[decision::name_width + 1];  // a name of 20 characters, or nullptr for a number
    double set_type::*number;
    bool probability;
};

// The order here is the order of the rows written; rows may be read in any order. The count, the
// export and the search for missing inputs all follow from this table.
const input inputs[] = {
    {"disease", &set_type::disease, nullptr, false},
    {"test", &set_type::test, nullptr, false},
    {"treatment", &set_type::treatment, nullptr, false},
    {"pre-test probability", nullptr, &set_type::pretest, true},
    {"sensitivity", nullptr, &set_type::sensitivity, true},
    {"specificity", nullptr, &set_type::specificity, true},
    {"utility of no disease", nullptr, &set_type::no_disease, false},
    {"utility of disease untreated", nullptr, &set_type::disease_untreated, false},
    {"utility of disease treated", nullptr, &set_type::disease_treated, false},
    {"risk of test", nullptr, &set_type::test_risk, false},
    {"risk of treatment", nullptr, &set_type::treatment_risk, false},
};
constexpr int input_count = sizeof inputs / sizeof inputs[0];

// The decision module reads and writes its own record: the data handed here is that record.
void* data_in(data_sets&) { return &decision::data; }

// The pointer is not used, because the decision module fills the record that data_in returns. That
// record is cleared first, so that no value of an earlier data set is left in it.
int read(void*, const shell::catalogue_record& record) {
    decision::decision_data_clear();
    // The size is that of the destination, so the record's title must hold at least as many bytes.
    std::memcpy(decision::title, record.title, sizeof decision::title);
    return decision::decision_data_read(record);
}

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::string csv = csv_line({"input", "value"});
    for (const input& in : inputs)
        csv += csv_line({in.name, in.text != nullptr ? field_utf8(set.*in.text) : real_cell(set.*in.number)});
    return csv;
}

// The match is exact, so "Sensitivity" is not found where "sensitivity" is.
int input_index(const std::string& name) {
    for (int k = 0; k < input_count; ++k)
        if (name == inputs[k].name) return k;
    return -1;
}

// The value of one input with the checks of its entry field.
bool value_from(set_type& set, const csv_record& row, const input& in, char separator, csv_error& error,
                std::vector<csv_error>& notices) {
    if (in.text != nullptr) return cell_name(row, 2, set.*in.text, decision::name_width, error);
    double& v = set.*in.number;
    if (!cell_real(row, 2, separator, false, v, error)) return false;
    // Both ends are allowed, since 0 and 1 are probabilities. Utilities and risks skip this test
    // and may be negative or above 1.
    if (in.probability && (v < 0 || v > 1)) {
        error.what = "\"" + row.fields[1].text + "\": a probability is a number between 0 and 1";
        return false;
    }
    // Only values above 0 are changed: a negative one is kept, and so is one equal to very_small.
    // The change goes into notices and not into error, so the import carries on.
    if (v > 0 && v < decision::very_small) {
        notices.push_back({row.line, 2, "\"" + row.fields[1].text + "\" is very small, and set to 0"});
        v = 0;
    }
    return true;
}

// The values are stored through data, while the clearing and arrays_from_record act on the
// module's own record. The two agree only because data_in returns that record, so no other pointer
// may be passed.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>& notices) {
    set_type& set = *static_cast<set_type*>(data);
    decision::decision_data_clear();
    std::memcpy(decision::title, title, sizeof decision::title);
    if (!csv_notes_check(table, {}, error) || !csv_columns_check(*table.header, 2, error)) return false;
    // Indexed like inputs and all null at first. An entry already set shows a repeated input, and
    // one still null at the end shows an absent input.
    const csv_record* seen[input_count] = {};
    for (const csv_record* row : table.rows) {
        // Checked before the row's two cells are read by index, here and in value_from.
        if (!csv_columns_check(*row, 2, error)) return false;
        int k = input_index(row->fields[0].text);
        if (k < 0 || seen[k] != nullptr) {
            error = {row->line, 1, "\"" + row->fields[0].text + (k < 0 ? "\" is not an input of decision analysis"
                                                                        : "\" is given twice")};
            return false;
        }
        seen[k] = row;
        if (!value_from(set, *row, inputs[k], table.separator, error, notices)) return false;
    }
    for (int k = 0; k < input_count; ++k) {
        // The three names may be absent but the eight numbers may not, so an accepted table has
        // from 8 to 11 rows.
        if (seen[k] != nullptr || inputs[k].text != nullptr) continue;  // a name may be left blank
        // Line and column are 0 because an absent row has no place in the file.
        error = {0, 0, std::string("the input \"") + inputs[k].name + "\" is missing"};
        return false;
    }
    // Called last, when all the numbers are in the record; a table that fails returns before it.
    decision::arrays_from_record();
    return true;
}

int write(void*, shell::catalogue_record& record) { return decision::decision_data_write(record); }

}  // namespace

const data_kind decision_kind{"DCS", "DCS.DAT", data_in, read, csv_of, from_csv, write, decision::decision_reports, &decision::decision_entry};

}  // namespace cli
