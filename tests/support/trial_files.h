// Test support for the clinical trials: a definition written as its treatments, weights, method,
// block sizes and factors; a trial file made through the store; patients randomized into it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "store/data_field.h"
#include "store/missing_values.h"
#include "store/trial_data.h"
#include "store/trial_file.h"
#include "store/trial_randomize.h"

namespace trial_test {

// The text padded with blanks to width characters, then a NUL.
inline void field_set(char* field, const std::string& text, int width) {
    store::field_blank(field, width);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(width)));
}

struct factor {
    std::string name;
    std::vector<std::string> levels;
};

// The definition of treatments (name and weight), the method, its block sizes and the factors.
inline store::trial_definition definition(const std::vector<std::pair<std::string, int>>& treatments,
                                          store::trial_method method = store::trial_method::simple,
                                          const std::vector<int>& block_sizes = {},
                                          const std::vector<factor>& factors = {}) {
    store::trial_data trial;
    store::trial_data_clear(trial);
    store::trial_definition& d = trial.definition;
    d.treatment_count = static_cast<std::int32_t>(treatments.size());
    for (std::size_t t = 0; t < treatments.size(); ++t) {
        field_set(d.treatment_names[t], treatments[t].first, store::name_width);
        d.weights[t] = treatments[t].second;
    }
    d.method = method;
    for (std::size_t k = 0; k < block_sizes.size(); ++k) d.block_sizes[k] = block_sizes[k];
    d.factor_count = static_cast<std::int32_t>(factors.size());
    for (std::size_t f = 0; f < factors.size(); ++f) {
        field_set(d.factors[f].name, factors[f].name, store::name_width);
        d.factors[f].level_count = static_cast<std::int32_t>(factors[f].levels.size());
        for (std::size_t l = 0; l < factors[f].levels.size(); ++l)
            field_set(d.factors[f].levels[l], factors[f].levels[l], store::name_width);
    }
    return d;
}

// The trial of the definition as a new file of the number (its random bytes from the source now).
inline store::trial_data trial_made(int number, const store::trial_definition& d) {
    store::trial_data trial;
    store::trial_data_clear(trial);
    trial.definition = d;
    EXPECT_EQ(store::trial_file_create(number, trial), 0);
    return trial;
}

// A patient of that chart number at those levels.
inline store::trial_patient patient(const std::string& chart, std::vector<int> levels = {},
                                    const std::string& name = "") {
    store::trial_patient p;
    field_set(p.patient_name, name, store::trial_patient_width);
    field_set(p.chart_number, chart, store::trial_patient_width);
    for (std::size_t f = 0; f < levels.size(); ++f) p.levels[f] = levels[f];
    return p;
}

// The text of a field without its trailing blanks.
inline std::string trimmed(const char* field) {
    std::string text(field);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace trial_test
