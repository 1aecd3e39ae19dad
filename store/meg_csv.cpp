// Published estimates as CSV: one row per study, its name, the estimate and its lower and upper
// limit; ratios or not, the measure and the two groups' names on note lines.
#include <cstring>

#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/meg_data_file.h"
#include "store/review_csv.h"

namespace store {
namespace {

using set_type = store::meg_data;

const char* const header[] = {"study", "estimate", "lower limit", "upper limit"};
const review_layout layout{header, 4, "ratio", {"measure", "treatment group", "control group"}};

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::vector<std::vector<std::string>> cells;
    for (int s = 0; s < set.head.studies; ++s) {
        const store::published_record& r = set.study[s];
        cells.push_back({real_cell(r.estimate), real_cell(r.lower), real_cell(r.upper)});
    }
    return review_csv_of(set.head, layout, cells);
}

// The estimate and its limits (columns 2 to 4), with the checks of the entry screen in its order:
// a ratio and its limits above 0, the limits about the estimate, the two limits apart.
bool study_from(void* data, int study, const csv_record& row, char separator, csv_error& error) {
    set_type& set = *static_cast<set_type*>(data);
    store::published_record& r = set.study[study];
    double* cells[3] = {&r.estimate, &r.lower, &r.upper};
    for (int c = 0; c < 3; ++c)
        if (!cell_real(row, c + 2, separator, false, *cells[c], error)) return false;
    if (set.head.kind == 1) {
        for (int c = 0; c < 3; ++c)
            if (!(*cells[c] > 0)) {
                error = review_cell_fault(row, c + 2, "a ratio and its limits must be above 0");
                return false;
            }
    }
    if (!(r.lower <= r.estimate && r.estimate <= r.upper)) {
        error = review_cell_fault(row, r.lower > r.estimate ? 3 : 4, "lower <= estimate <= upper is needed");
        return false;
    }
    if (!(r.lower < r.upper)) {
        error = review_cell_fault(row, 4, "the two limits must differ");
        return false;
    }
    return true;
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    store::meg_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    return review_head_from(set.head, table, layout, study_from, data, error);
}

}  // namespace

const data_kind estimate_kind{"MEG",
                              "MEG.DAT",
                              kind_data<meg_data, &data_sets::meg>,
                              kind_clear<meg_data, meg_data_clear>,
                              kind_read<meg_data, meg_data_clear, meg_data_read>,
                              csv_of,
                              from_csv,
                              kind_write<meg_data, meg_data_write>,
                              [](void* data) { return meg_check(*static_cast<const meg_data*>(data)); }};

}  // namespace store
