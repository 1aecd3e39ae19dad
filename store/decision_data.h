// The decision-analysis data set: its title and its 127-byte record, whose numbers the grids edit in place.
#pragma once
#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/widths.h"

namespace store {

inline constexpr int decision_name_width = 20;
inline constexpr int decision_data_size = 127;
inline constexpr int utility_count = 5;
inline constexpr int test_count = 2;
inline constexpr double very_small = 0.00011;  // a number above 0 and below it is set to 0 on entry

// The utilities and risks, and the two test values, as the grids hold them.
enum utility { no_disease, disease_untreated, disease_treated, test_risk, treatment_risk };
enum test_value { sensitivity, specificity };

inline constexpr const char* catalogue_file = "DCS.DAT";
inline constexpr const char* data_prefix = "DCS";  // data files "DCS<n>.DAT", print files "DCS<n>.PRT"

// The whole content of "DCS<n>.DAT"; names are 20 characters padded with blanks, then a NUL.
struct decision_data {
    char disease[decision_name_width + 1];
    char test[decision_name_width + 1];
    char treatment[decision_name_width + 1];
    double pretest;
    double utilities[utility_count];  // by utility: three utilities, then the risks of test and treatment
    double test_values[test_count];   // by test_value
};

// The data set in hand: its title (kept in the catalogue) and its record.
struct decision_set {
    char title[store::title_width + 1];
    decision_data record;
};

// Title and names to blanks, every number to the missing value.
void decision_data_clear(decision_set& set);

// Field by field, little-endian, in file order.
void decision_data_encode(const decision_data& record, unsigned char* bytes);
void decision_data_decode(const unsigned char* bytes, decision_data& record);

// Whether the data set can be analysed: the pretest probability, every utility and both test
// values present.
data_check decision_check(const decision_set& set);

}  // namespace store
