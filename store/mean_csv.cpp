// Mean analysis as CSV: one column per group under a header of the group names, an empty cell a
// missing value; the hypothetical mean (one group) and the paired answer (two groups) on note
// lines.
#include <cstring>

#include "store/cp437_text.h"
#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/mean_data.h"
#include "store/missing_values.h"
#include "store/widths.h"

namespace store {
namespace {

// Turns a mean data set into CSV text and back, and offers both through mean_kind along with the
// check that precedes counting. On import the header row fixes the number of groups, and the rest
// depends on it: which note may appear, how many columns a row has and which groups need values.
// The import stops at the first fault, and since it fills the caller's data set directly, a failed
// import leaves that set cleared or partly filled.
constexpr const char* hypothesis_note = "hypothetical mean";
constexpr const char* paired_note = "paired";

using set_type = store::mean_data;

double value_at(const set_type& set, int group, int row) { return set.values[store::points_per_column * group + row]; }
double& value_at(set_type& set, int group, int row) { return set.values[store::points_per_column * group + row]; }

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    bool two = set.groups == 2;
    std::string csv = two ? csv_header_line({field_utf8(set.group_names[0]), field_utf8(set.group_names[1])})
                          : csv_header_line({field_utf8(set.group_names[0])});
    // The longer group sets the number of lines, and the shorter one ends in empty cells: counts
    // of 3 and 5 give five lines. A count stands for a number of rows only while the group's
    // values fill its first rows without gaps, as mean_data_decode leaves them.
    int rows = two && set.count2 > set.count1 ? set.count2 : set.count1;
    for (int r = 0; r < rows; ++r)
        csv += two ? csv_line({real_cell(value_at(set, 0, r)), real_cell(value_at(set, 1, r))})
                   : csv_line({real_cell(value_at(set, 0, r))});
    // Just one note is written, the one that belongs to this number of groups; notes_from would
    // refuse the other.
    if (two) return csv + csv_note_line(paired_note, field_utf8(set.paired_answer));
    return csv + csv_note_line(hypothesis_note, real_cell(set.hypothetical_mean));
}

// The notes that go with the number of groups, read as the entry screen reads its fields.
bool notes_from(set_type& set, const csv_table& table, csv_error& error) {
    bool two = set.groups == 2;
    const csv_record* hypothesis = csv_note_named(table, hypothesis_note);
    const csv_record* paired = csv_note_named(table, paired_note);
    if ((two && hypothesis != nullptr) || (!two && paired != nullptr)) {
        error = {(two ? hypothesis : paired)->line, 0,
                 two ? "a hypothetical mean goes only with one group" : "paired data need two groups"};
        return false;
    }
    // Tested ahead of cell_real so that a missing mean gets a message of its own. Columns count
    // from 1 in the calls and in the errors, so fields[1] is column 2; the size test covers a note
    // line that has a name but no value.
    if (hypothesis != nullptr && hypothesis->fields.size() > 1 && cell_missing(hypothesis->fields[1].text)) {
        error = {hypothesis->line, 2, "the hypothetical mean is missing: a t-test needs it"};
        return false;
    }
    if (hypothesis != nullptr &&
        !cell_real(*hypothesis, 2, table.separator, false, set.hypothetical_mean, error, hypothetical_mean_field))
        return false;
    // Without a paired note the set keeps what mean_data_clear gave it: the answer "No" and paired
    // 0. In the same way an absent hypothetical mean stays 0.0.
    if (paired == nullptr) return true;
    if (!cell_name(*paired, 2, set.paired_answer, store::name_width, error)) return false;
    // Only the first letter decides, so "Y" and "yes" both set paired to 1. The answer itself
    // stays in paired_answer, because the file stores that text and the decoder works paired out
    // from it again.
    switch (set.paired_answer[0]) {
    case 'Y':
    case 'y': set.paired = 1; return true;
    case 'N':
    case 'n': set.paired = 0; return true;
    default: error.what = "\"" + paired->fields[1].text + "\" is not yes or no"; return false;
    }
}

// Fills the grid row by row. An empty cell is let through and stays in its own row as a missing
// value, so a count can be smaller than the number of rows read. The row number indexes the grid
// directly, which is why from_csv first holds the table to points_per_column rows.
bool values_from(set_type& set, const csv_table& table, csv_error& error) {
    int counts[2] = {0, 0};
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const csv_record& row = *table.rows[r];
        int k = static_cast<int>(r);
        if (!csv_columns_check(row, set.groups, error)) return false;
        for (int g = 0; g < set.groups; ++g) {
            if (!cell_real(row, g + 1, table.separator, true, value_at(set, g, k), error, point_field)) return false;
            counts[g] += !store::is_missing(value_at(set, g, k));
        }
        // Writing the file closes up the gaps of each group separately, so a half-empty pair would
        // shift the later ones. With 4, 5, 6 in group 1 and 7, empty, 9 in group 2, the file would
        // hold 4, 5, 6 and 7, 9, and 5 would be paired with 9. A row empty in both groups does no
        // harm, as both close up alike.
        if (set.groups == 2 && set.paired == 1 &&
            store::is_missing(value_at(set, 0, k)) != store::is_missing(value_at(set, 1, k))) {
            error = {row.line, 0, "a pair has only one observation: a paired t-test cannot be computed"};
            return false;
        }
    }
    set.count1 = static_cast<std::int16_t>(counts[0]);
    set.count2 = static_cast<std::int16_t>(counts[1]);
    if (counts[0] > 0 && (set.groups == 1 || counts[1] > 0)) return true;
    error = {0, 0, "a group has no values"};
    return false;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::mean_data_clear(set);
    // Comes after the clear, which blanks the title. The full array is copied, so title must point
    // to at least title_width + 1 bytes.
    std::memcpy(set.title, title, sizeof set.title);
    const csv_record& header = *table.header;
    set.groups = static_cast<std::int32_t>(header.fields.size());
    if (set.groups > 2) {
        error = {header.line, 0, std::to_string(set.groups) + " group names; there must be one or two groups"};
        return false;
    }
    if (!csv_notes_check(table, {hypothesis_note, paired_note}, error) ||
        !csv_rows_check(table, 1, store::points_per_column, "rows of data points", error))
        return false;
    for (int g = 0; g < set.groups; ++g)
        if (!cell_name(header, g + 1, set.group_names[g], store::name_width, error)) return false;
    // The notes must be read first, because values_from tests set.paired to decide whether
    // half-empty pairs are a fault.
    return notes_from(set, table, error) && values_from(set, table, error);
}

}  // namespace

const data_kind mean_kind{"MEA",
                          "MEA.DAT",
                          kind_data<mean_data, &data_sets::mean>,
                          kind_clear<mean_data, mean_data_clear>,
                          kind_read<mean_data, mean_data_clear, mean_data_read>,
                          csv_of,
                          from_csv,
                          kind_write<mean_data, mean_data_write>,
                          [](void* data) {
                              // The counts are brought up to date only for a set that passes the
                              // check. mean_data_encode relies on count2 to know whether group 2
                              // has values to write.
                              store::data_check c = mean_check(*static_cast<mean_data*>(data));
                              if (c.complete()) mean_count(*static_cast<mean_data*>(data));
                              return c;
                          }};

}  // namespace store
