// The decision-analysis data set in hand: its title, its 127-byte record and the two editing arrays.
#pragma once
#include "shell/catalogue.h"

namespace decision {

inline constexpr int name_width = 20;
inline constexpr int decision_data_size = 127;
inline constexpr int utility_count = 5;  // no disease, disease untreated, disease treated, test, treatment
inline constexpr int test_count = 2;     // sensitivity, specificity
inline constexpr double very_small = 0.00011;  // a number above 0 and below it is set to 0 on entry

inline constexpr const char* catalogue_file = "DCS.DAT";
inline constexpr const char* data_prefix = "DCS";  // data files "DCS<n>.DAT", print files "DCS<n>.PRT"

// The whole content of "DCS<n>.DAT"; names are 20 characters padded with blanks, then a NUL.
struct decision_data {
    char disease[name_width + 1];
    char test[name_width + 1];
    char treatment[name_width + 1];
    double pretest;
    double no_disease;         // utility of no disease
    double disease_untreated;  // utility of disease untreated
    double disease_treated;    // utility of disease treated
    double test_risk;
    double treatment_risk;
    double sensitivity;
    double specificity;
};

// The module's data set: title (60 characters and a NUL), record, and the arrays the grids edit.
extern char title[shell::title_size];
extern decision_data data;
extern double utilities[utility_count];
extern double test_values[test_count];

// Title and names to blanks, every number to the missing value.
void decision_data_clear();

// The editing arrays from the record, and back.
void arrays_from_record();
void arrays_to_record();

// Field by field, little-endian, in file order.
void decision_data_encode(const decision_data& record, unsigned char* bytes);
void decision_data_decode(const unsigned char* bytes, decision_data& record);

}  // namespace decision
