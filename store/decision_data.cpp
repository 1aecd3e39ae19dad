// The data set in hand and the byte layout of its data file.
#include "store/decision_data.h"

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/missing_values.h"

namespace store {

namespace {

// Clears, encodes, decodes and checks the decision record. The first three reach the numbers
// through record_numbers, so its index order alone fixes where each number lies in the file. Three
// texts of 21 bytes and eight numbers of 8 make 63 + 64 = 127 bytes, which the caller's buffer
// must hold.
constexpr int number_count = 1 + utility_count + test_count;

// The eight numbers of the record in file order, from offset 63.
double* record_numbers(decision_data& record, int k) {
    // k = 1 to 5 gives utilities[0] to [4], and 6 and 7 give test_values[0] and [1]; k must stay
    // within 0 to 7.
    if (k == 0) return &record.pretest;
    if (k <= utility_count) return &record.utilities[k - 1];
    return &record.test_values[k - 1 - utility_count];
}

}  // namespace

void decision_data_clear(decision_set& set) {
    store::title_blank(set.title);
    decision_data& data = set.record;
    store::field_blank(data.disease, decision_name_width);
    store::field_blank(data.test, decision_name_width);
    store::field_blank(data.treatment, decision_name_width);
    for (int k = 0; k < number_count; ++k) *record_numbers(data, k) = store::missing_real();
}

void decision_data_encode(const decision_data& record, unsigned char* bytes) {
    bytes = store::put_text(bytes, record.disease, decision_name_width + 1);
    bytes = store::put_text(bytes, record.test, decision_name_width + 1);
    bytes = store::put_text(bytes, record.treatment, decision_name_width + 1);
    // record_numbers needs a record it may change, so the numbers are read from a copy.
    decision_data copy = record;
    for (int k = 0; k < number_count; ++k) bytes = store::put_f64(bytes, *record_numbers(copy, k));
}

void decision_data_decode(const unsigned char* bytes, decision_data& record) {
    bytes = store::get_text(bytes, record.disease, decision_name_width + 1);
    bytes = store::get_text(bytes, record.test, decision_name_width + 1);
    bytes = store::get_text(bytes, record.treatment, decision_name_width + 1);
    // get_f64 returns the value, not the next position, so the loop itself moves on 8 bytes.
    for (int k = 0; k < number_count; ++k, bytes += 8) *record_numbers(record, k) = store::get_f64(bytes);
}

data_check decision_check(const decision_set& set) {
    const decision_data& data = set.record;
    // One missing number is enough for incomplete; blank names do not count.
    bool complete = !is_missing(data.pretest);
    for (double u : data.utilities) complete = complete && !is_missing(u);
    for (double t : data.test_values) complete = complete && !is_missing(t);
    return {complete ? check_outcome::complete : check_outcome::incomplete};
}

}  // namespace store
