// The data set in hand and the byte layout of its data file.
#include "decision/decision_data.h"

#include "shell/byte_order.h"
#include "shell/data_field.h"
#include "ui/field.h"

namespace decision {

// Holds one decision data set in module-wide variables and converts a record to and from its file
// bytes. The five utilities and risks and the two test values also live in separate arrays, so the
// two copies must be kept in step: arrays_from_record after the record changes, arrays_to_record
// after the arrays change. The pre-test probability has no such copy. Clearing refreshes the
// arrays itself; decoding does not.
char title[shell::title_size];
decision_data data;
double utilities[utility_count];
double test_values[test_count];

namespace {

// The eight numbers of the record in file order, from offset 63.
double* record_numbers(decision_data& record, int k) {
    // The pointers lead into the caller's record, so the one returned stays good after this local
    // array is gone. k must be 0 to 7 and is not checked. Clearing, encoding and decoding share
    // this order, so a change here changes the file layout.
    double* numbers[] = {&record.pretest,     &record.no_disease, &record.disease_untreated,
                         &record.disease_treated, &record.test_risk, &record.treatment_risk,
                         &record.sensitivity, &record.specificity};
    return numbers[k];
}

constexpr int number_count = 8;

}  // namespace

void decision_data_clear() {
    shell::title_blank(title);
    shell::field_blank(data.disease, name_width);
    shell::field_blank(data.test, name_width);
    shell::field_blank(data.treatment, name_width);
    for (int k = 0; k < number_count; ++k) *record_numbers(data, k) = ui::missing_real();
    arrays_from_record();
}

void arrays_from_record() {
    utilities[0] = data.no_disease;
    utilities[1] = data.disease_untreated;
    utilities[2] = data.disease_treated;
    utilities[3] = data.test_risk;
    utilities[4] = data.treatment_risk;
    test_values[0] = data.sensitivity;
    test_values[1] = data.specificity;
}

void arrays_to_record() {
    data.no_disease = utilities[0];
    data.disease_untreated = utilities[1];
    data.disease_treated = utilities[2];
    data.test_risk = utilities[3];
    data.treatment_risk = utilities[4];
    data.sensitivity = test_values[0];
    data.specificity = test_values[1];
}

void decision_data_encode(const decision_data& record, unsigned char* bytes) {
    bytes = shell::put_text(bytes, record.disease, name_width + 1);
    bytes = shell::put_text(bytes, record.test, name_width + 1);
    bytes = shell::put_text(bytes, record.treatment, name_width + 1);
    // record_numbers wants a record it may change, so the const one is copied first. The names
    // have taken 3 * 21 = 63 bytes and the numbers add 8 * 8 = 64, together 127.
    decision_data copy = record;
    for (int k = 0; k < number_count; ++k) bytes = shell::put_f64(bytes, *record_numbers(copy, k));
}

void decision_data_decode(const unsigned char* bytes, decision_data& record) {
    bytes = shell::get_text(bytes, record.disease, name_width + 1);
    bytes = shell::get_text(bytes, record.test, name_width + 1);
    bytes = shell::get_text(bytes, record.treatment, name_width + 1);
    for (int k = 0; k < number_count; ++k, bytes += 8) *record_numbers(record, k) = shell::get_f64(bytes);
}

}  // namespace decision
