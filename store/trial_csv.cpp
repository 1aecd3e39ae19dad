// The clinical trial as CSV. Import reads a definition: a header "treatment,weight" and one row per
// treatment (2 to 9, a weight of 1 to 9 each); the note lines "# method,simple" (or blocks or
// minimization; simple when there is none), "# block sizes,4,6" (with blocks: 1 to 4 sizes, each a
// multiple of the sum of the weights, at most 99) and "# factor,<name>,<level>,<level>..." for each
// of 0 to 3 strata factors of 2 to 6 levels. Export writes the log of the allocations:
// "sequence,patient,chart number,treatment,<factor names...>,time,hash", the treatment and levels
// by name, the hash in 64 hex digits (empty for a trial of the old layout).
#include <cstring>
#include <string>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/missing_values.h"
#include "store/trial_data.h"
#include "store/trial_hash.h"
#include "store/trial_save.h"

namespace store {
namespace {

// Note names are compared after lower_trimmed has been over them, so these must stay in lower case
// and without outer blanks: "# Block Sizes,4" is found, but a capital in one of these constants
// would match nothing.
constexpr const char* method_note = "method";
constexpr const char* block_note = "block sizes";
constexpr const char* factor_note = "factor";

// Trims blanks only, not tabs, and lowers only the letters A to Z, so the bytes of accented UTF-8
// text pass unchanged. Text of nothing but blanks gives an empty string, and that early return
// means both searches below it find a character.
std::string lower_trimmed(const std::string& text) {
    std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    std::string out = text.substr(from, text.find_last_not_of(' ') - from + 1);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A name cell read into its field, never blank: what names it (a treatment, a factor, a level).
bool name_read(const csv_record& row, int column, char* field, const char* what, csv_error& error) {
    if (!cell_name(row, column, field, name_width, error)) return false;
    // A name counts as given once one of the name_width characters is not a blank. This relies on
    // the field being padded with blanks, for a NUL among them would pass as a character.
    for (int k = 0; k < name_width; ++k)
        if (field[k] != ' ') return true;
    error = {row.line, column, std::string(what) + " needs a name"};
    return false;
}

// Treatments and levels are numbered from 1 and the name arrays from 0, hence the subtractions. A
// treatment of an old trial may lie above treatment_count, but its name is still among the nine
// places, so the lookup goes by the array and not by the count. The ranges were tested when the
// file was read.
std::string csv_of(const void* data) {
    const trial_data& trial = *static_cast<const trial_data*>(data);
    const trial_definition& d = trial.definition;
    std::vector<std::string> header = {"sequence", "patient", "chart number", "treatment"};
    // One column per factor, in the order in which each row later adds its level names; the two
    // loops must keep the same order and the same bound.
    for (int f = 0; f < d.factor_count; ++f) header.push_back(field_utf8(d.factors[f].name));
    header.push_back("time");
    header.push_back("hash");
    std::string csv = csv_header_line(header);
    for (const trial_allocation& a : trial.allocations) {
        std::vector<std::string> row = {std::to_string(a.sequence), field_utf8(a.patient_name),
                                        field_utf8(a.chart_number), field_utf8(d.treatment_names[a.treatment - 1])};
        for (int f = 0; f < d.factor_count; ++f) row.push_back(field_utf8(d.factors[f].levels[a.levels[f] - 1]));
        row.push_back(a.time);
        // Old records carry no hash; an empty field keeps their rows as wide as the header.
        row.push_back(trial.layout == trial_layout::chained ? trial_hash_hex(a.hash) : "");
        csv += csv_line(row);
    }
    return csv;
}

bool header_read(const csv_record& header, csv_error& error) {
    const char* const names[2] = {"treatment", "weight"};
    for (int k = 0; k < 2; ++k) {
        // The size is tested before the field is touched, so a header of one column gives the
        // error at column 2 instead of reading past the fields. Case and outer blanks do not
        // matter.
        bool right = static_cast<int>(header.fields.size()) > k &&
                     lower_trimmed(header.fields[static_cast<std::size_t>(k)].text) == names[k];
        if (!right) {
            error = {header.line, k + 1, "the header must be \"treatment,weight\""};
            return false;
        }
    }
    return csv_columns_check(header, 2, error);
}

// Each row becomes the treatment of its place, so the order of the rows fixes the treatment
// numbers the log will use. The row count is held to 2 to 9 before anything is stored, because it
// becomes treatment_count and the arrays have nine places.
bool treatments_read(trial_definition& d, const csv_table& table, csv_error& error) {
    if (!csv_rows_check(table, trial_treatment_least, trial_treatment_most, "treatments", error)) return false;
    d.treatment_count = static_cast<std::int32_t>(table.rows.size());
    for (int t = 0; t < d.treatment_count; ++t) {
        const csv_record& row = *table.rows[static_cast<std::size_t>(t)];
        if (!csv_columns_check(row, 2, error) || !name_read(row, 1, d.treatment_names[t], "a treatment", error))
            return false;
        // The stored fields are compared, not the cells' text, over the same name_width bytes as
        // same_name in trial_data.cpp, so import and the check of the definition agree on what a
        // repeated name is. The error points at the later row.
        for (int u = 0; u < t; ++u) {
            if (std::memcmp(d.treatment_names[u], d.treatment_names[t], name_width) == 0) {
                error = {row.line, 1, quoted(row.fields[0].text) + " is the name of an earlier treatment"};
                return false;
            }
        }
        if (!cell_count(row, 2, d.weights[t], error)) return false;
        if (d.weights[t] < 1 || d.weights[t] > trial_weight_most) {
            error = {row.line, 2, quoted(row.fields[1].text) + " is not a weight of 1 to 9"};
            return false;
        }
    }
    return true;
}

// The first field of a note is its own name, so "# method,simple" has two fields and the value
// stands in column 2. Without such a line the method stays the simple one that trial_data_clear
// has set.
bool method_read(trial_definition& d, const csv_record& note, csv_error& error) {
    if (note.fields.size() != 2) {
        error = {note.line, 0, "the line \"# method\" must hold one value: simple, blocks or minimization"};
        return false;
    }
    std::string method = lower_trimmed(note.fields[1].text);
    if (method == "simple") d.method = trial_method::simple;
    else if (method == "blocks") d.method = trial_method::blocks;
    else if (method == "minimization") d.method = trial_method::minimization;
    else {
        error = {note.line, 2, quoted(note.fields[1].text) + " is not a method: simple, blocks or minimization"};
        return false;
    }
    return true;
}

// The sizes, checked against the weights once every note is read.
bool block_sizes_read(trial_definition& d, const csv_record& note, csv_error& error) {
    // "# block sizes,4,6" has three fields and so two sizes. The upper limit keeps the loop inside
    // the four places; the places after the last size keep the missing integer from
    // trial_data_clear, which is where block_sizes_checked stops.
    int n = static_cast<int>(note.fields.size()) - 1;
    if (n < 1 || n > trial_block_size_count) {
        error = {note.line, 0, "the line \"# block sizes\" must hold 1 to 4 sizes"};
        return false;
    }
    for (int k = 0; k < n; ++k)
        if (!cell_count(note, k + 2, d.block_sizes[k], error)) return false;
    return true;
}

// Runs after the last note because the notes may come in any order: the method line can follow the
// sizes. The note pointer is null when there was no such line, and otherwise gives the line for
// the error.
bool block_sizes_checked(const trial_definition& d, const csv_record* note, csv_error& error) {
    // Sizes under another method are refused rather than dropped. This includes a file with sizes
    // and no method line, since its method is simple.
    if (d.method != trial_method::blocks) {
        if (note == nullptr) return true;
        error = {note->line, 0, "block sizes go only with the method blocks"};
        return false;
    }
    if (note == nullptr) {
        error = {0, 0, "permuted blocks need their sizes: a line \"# block sizes,4,6\""};
        return false;
    }
    // The weights have been read as 1 or more by now, so the sum is never 0 in the remainder
    // below. With weights 2 and 1 the sum is 3: a size of 6 passes, while 4 leaves 1 and is
    // refused.
    int sum = trial_weight_sum(d);
    for (int k = 0; k < trial_block_size_count && !is_missing(d.block_sizes[k]); ++k) {
        std::int32_t size = d.block_sizes[k];
        if (size < 1 || size > trial_block_size_most || size % sum != 0) {
            error = {note->line, k + 2,
                     "block size " + std::to_string(size) + " is not a multiple of " + std::to_string(sum) +
                         ", the sum of the weights" + (size > trial_block_size_most ? ", of at most 99" : "")};
            return false;
        }
    }
    return true;
}

// Unlike the other two notes this one may be repeated, and each call fills the next free place of
// d.factors. The limit is tested first because factor_count is the index of that place.
bool factor_read(trial_definition& d, const csv_record& note, csv_error& error) {
    if (d.factor_count == trial_factor_most) {
        error = {note.line, 0, "a fourth factor: a trial has at most 3 strata factors"};
        return false;
    }
    // Two fields are not levels: the note's name and the factor's. "# factor,sex,male,female" has
    // four fields and so two levels; a bare "# factor" gives -1, which the message shows as 0.
    int levels = static_cast<int>(note.fields.size()) - 2;
    if (levels < trial_level_least || levels > trial_level_most) {
        error = {note.line, 0, "a factor has 2 to 6 levels, this one " + std::to_string(levels < 0 ? 0 : levels)};
        return false;
    }
    trial_factor& factor = d.factors[d.factor_count];
    if (!name_read(note, 2, factor.name, "a factor", error)) return false;
    for (int f = 0; f < d.factor_count; ++f) {
        if (std::memcmp(d.factors[f].name, factor.name, name_width) == 0) {
            error = {note.line, 2, quoted(note.fields[1].text) + " is the name of an earlier factor"};
            return false;
        }
    }
    // Level l stands in column l + 3, counted from 1, which is fields[l + 2], counted from 0.
    // Repeats are looked for within this factor only, so two factors may both have a level "yes".
    for (int l = 0; l < levels; ++l) {
        if (!name_read(note, l + 3, factor.levels[l], "a level", error)) return false;
        for (int m = 0; m < l; ++m) {
            if (std::memcmp(factor.levels[m], factor.levels[l], name_width) == 0) {
                error = {
                    note.line, l + 3,
                    quoted(note.fields[static_cast<std::size_t>(l + 2)].text) + " is a level of this factor already"};
                return false;
            }
        }
    }
    // The factor is counted only once all of it is accepted, so the loop over earlier factors
    // above never meets the new one.
    factor.level_count = levels;
    ++d.factor_count;
    return true;
}

bool notes_read(trial_definition& d, const csv_table& table, csv_error& error) {
    const csv_record* method = nullptr;
    const csv_record* blocks = nullptr;
    for (const csv_note& note : table.notes) {
        const csv_record& record = *note.record;
        std::string name = lower_trimmed(note.name);
        // Points at the variable that remembers the line of a note allowed once, and is null for a
        // factor or an unknown name. A variable already set means a second line, even if both say
        // the same.
        const csv_record** once = name == method_note ? &method : name == block_note ? &blocks : nullptr;
        if (once != nullptr && *once != nullptr) {
            error = {record.line, 0, "a second \"# " + name + "\" line"};
            return false;
        }
        if (once != nullptr) *once = &record;
        // An unknown name takes the last branch, a comma expression that fills the error and gives
        // false. It quotes the field as written, less its leading #, not the lowered name.
        bool read = name == method_note   ? method_read(d, record, error)
                    : name == block_note  ? block_sizes_read(d, record, error)
                    : name == factor_note ? factor_read(d, record, error)
                                          : (error = {record.line, 0,
                                                      "\"#" + record.fields.front().text.substr(1) +
                                                          "\" is not a line of a trial: method, block sizes or factor"},
                                             false);
        if (!read) return false;
    }
    return block_sizes_checked(d, blocks, error);
}

// Clearing comes first, as the notes rely on its defaults and a second import must not keep
// earlier factors or allocations. Treatments come before notes because block sizes are checked
// against the weights. The title must be a full buffer of title_width + 1 bytes, all of which are
// copied. A refused import leaves the trial partly filled.
bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    trial_data& trial = *static_cast<trial_data*>(data);
    trial_data_clear(trial);
    std::memcpy(trial.title, title, sizeof trial.title);
    trial_definition& d = trial.definition;
    if (!header_read(*table.header, error) || !treatments_read(d, table, error) || !notes_read(d, table, error))
        return false;
    // The rules are tested once more as a whole, by the check the trial file's reader also uses.
    // No cell is known for a fault found here, so line and column are 0.
    if (trial_definition_checked(d).fault == trial_fault::none) return true;
    error = {0, 0, "the definition breaks one of its rules"};
    return false;
}

}  // namespace

// The entries go by position, and each casts its void pointer to trial_data, so all of them must
// be given the same type of data set.
const data_kind trial_kind{"CLI",
                           trial_catalogue,
                           kind_data<trial_data, &data_sets::trial>,
                           kind_clear<trial_data, trial_data_clear>,
                           kind_read<trial_data, trial_data_clear, trial_data_read>,
                           csv_of,
                           from_csv,
                           kind_write<trial_data, trial_data_write>,
                           [](void* data) { return trial_check(*static_cast<trial_data*>(data)); }};

}  // namespace store
