// Test support for the clinical trials: a definition written as its treatments, weights, method,
// block sizes and factors; a trial file made through the store; patients randomized into it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/missing_values.h"
#include "store/trial_data.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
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

// The bytes of the chained file of the trial as it stands: its definition, the count and last hash,
// then every allocation with the hash of the chain (sequence numbers from 1 set here).
inline std::string chained_file(store::trial_data& trial) {
    unsigned char header[store::trial_header_size] = {};
    store::trial_definition_to_bytes(trial, header);
    unsigned char last[store::trial_hash_size];
    store::trial_first_hash(header, last);
    std::string records;
    int sequence = 0;
    for (store::trial_allocation& a : trial.allocations) {
        a.sequence = ++sequence;
        unsigned char record[store::trial_record_size];
        store::trial_record_to_bytes(a, record);
        store::trial_link_hash(last, record, a.hash);
        std::memcpy(last, a.hash, sizeof last);
        std::memcpy(record + store::trial_record_content_size, a.hash, store::trial_hash_size);
        records.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    store::put_u64(header + store::trial_count_offset, static_cast<std::uint32_t>(sequence), 4);
    std::memcpy(header + store::trial_last_hash_offset, last, sizeof last);
    trial.header_count = sequence;
    std::memcpy(trial.header_last, last, sizeof last);
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + records;
}

// An allocation of the treatment at the levels, its patient and time given.
inline store::trial_allocation allocation(int treatment, const std::string& name, const std::string& chart,
                                          const std::string& time, std::vector<int> levels = {}, int block_size = 0) {
    store::trial_allocation a;
    field_set(a.patient_name, name, store::trial_patient_width);
    field_set(a.chart_number, chart, store::trial_patient_width);
    a.treatment = treatment;
    for (std::size_t f = 0; f < levels.size(); ++f) a.levels[f] = levels[f];
    a.block_size = block_size;
    std::snprintf(a.time, sizeof a.time, "%s", time.c_str());
    return a;
}

// The text of a field without its trailing blanks.
inline std::string trimmed(const char* field) {
    std::string text(field);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace trial_test
