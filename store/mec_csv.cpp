// Means and standard deviations as CSV: one row per study, its name, then patients, mean and SD
// of the treated group and of the control group; standardized or not, the outcome and the two
// groups' names on note lines.
#include <cstring>

#include "store/csv_cells.h"
#include "store/data_kinds.h"
#include "store/mec_data_file.h"
#include "store/review_csv.h"

namespace store {
namespace {

using set_type = store::mec_data;

// Exports and imports studies that compare two groups by patients, mean and SD. The parts shared
// with other kinds of review, such as the study names and the notes, go through the review_csv
// functions, guided by the layout below; the code here supplies only the six number cells of a row
// and their checks. On import, from_csv clears the set and passes study_from on as the reader of a
// single row, which in turn calls group_from once for each group.
const char* const header[] = {"study",        "patients treated", "mean treated", "SD treated", "patients control",
                              "mean control", "SD control"};
const review_layout layout{header, 7, "standardized", {"outcome", "treatment group", "control group"}};

std::string csv_of(const void* data) {
    const set_type& set = *static_cast<const set_type*>(data);
    std::vector<std::vector<std::string>> cells;
    for (int s = 0; s < set.head.studies; ++s) {
        const store::mean_sd_record& r = set.study[s];
        // Six cells for the seven columns of the header: the study's name is left out here because
        // it travels in set.head. The order must match both the header and the columns that
        // study_from reads.
        cells.push_back({count_cell(r.patients_treated), real_cell(r.mean_treated), real_cell(r.sd_treated),
                         count_cell(r.patients_control), real_cell(r.mean_control), real_cell(r.sd_control)});
    }
    return review_csv_of(set.head, layout, cells);
}

// One group's patients (column), mean and SD, with the checks of the entry screen.
bool group_from(const csv_record& row, int column, char separator, std::int32_t& patients, double& mean, double& sd,
                csv_error& error) {
    if (!cell_count(row, column, patients, error)) return false;
    if (patients < 2) {
        error = review_cell_fault(row, column, "each group needs at least 2 patients");
        return false;
    }
    if (!cell_real(row, column + 1, separator, false, mean, error) ||
        !cell_real(row, column + 2, separator, false, sd, error))
        return false;
    // Written as a negation so that a value that is not a number fails as well, which sd <= 0
    // would let through.
    if (!(sd > 0)) {
        error = review_cell_fault(row, column + 2, "each SD must be above 0");
        return false;
    }
    return true;
}

bool study_from(void* data, int study, const csv_record& row, char separator, csv_error& error) {
    store::mean_sd_record& r = static_cast<set_type*>(data)->study[study];
    // The second argument is the group's first column, counted from 1 with the name in column 1:
    // the treated group takes columns 2 to 4 and the control group 5 to 7. A fault in the treated
    // group ends the row, so the control group's cells are then not read.
    return group_from(row, 2, separator, r.patients_treated, r.mean_treated, r.sd_treated, error) &&
           group_from(row, 5, separator, r.patients_control, r.mean_control, r.sd_control, error);
}

bool from_csv(void* data, const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>&) {
    set_type& set = *static_cast<set_type*>(data);
    // Clearing comes first because it blanks the title copied next, and because it sets every
    // study to missing, so rows that the table does not have are not left with old numbers.
    store::mec_data_clear(set);
    std::memcpy(set.title, title, sizeof set.title);
    return review_head_from(set.head, table, layout, study_from, data, error);
}

}  // namespace

const data_kind mean_sd_kind{"MEC",
                             "MEC.DAT",
                             kind_data<mec_data, &data_sets::mec>,
                             kind_clear<mec_data, mec_data_clear>,
                             kind_read<mec_data, mec_data_clear, mec_data_read>,
                             csv_of,
                             from_csv,
                             kind_write<mec_data, mec_data_write>,
                             [](void* data) { return mec_check(*static_cast<const mec_data*>(data)); }};

}  // namespace store
