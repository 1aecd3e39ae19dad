// The ROC data set: new values, the directions of the tests, ROCn.DAT field by field, and the
// check of the entry screen.
#include "store/roc_data.h"

#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_io.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Turns a ROC data set into the bytes of its file and back, and judges whether a curve can be
// drawn from it. Reading and writing go through data_set_read and data_set_write, which are handed
// the decode, clear and encode functions. Which rows hold a patient is settled by roc_row_used, on
// which both the encoder and the check rely, so an empty row is neither written nor counted. Gaps
// between patients therefore close up once a set has been written and read again.
constexpr unsigned char file_mark[4] = {'R', 'O', 'C', 1};  // the layout's version last
// The two-byte patient count is the last item before the values, so its place follows from the
// size of the header: 65 - 2 = 63.
constexpr int count_offset = roc_file_base - 2;

bool tests_valid(std::int32_t n) { return n == store::missing_integer || n == 1 || n == 2; }

// The columns a patient has in the file: the status and test A, and test B with two tests.
int file_columns(std::int32_t tests) { return tests == 2 ? 3 : 2; }

// Copies the text without its terminator, so what name_blank put behind it stays; the text must be
// no longer than the field.
void answer_put(char* answer, const char* text) {
    name_blank(answer);
    std::memcpy(answer, text, std::strlen(text));
}

}  // namespace

bool roc_direction_known(const char* answer) {
    char first = answer[0];
    return first == 'H' || first == 'h' || first == 'L' || first == 'l';
}

bool roc_lower_positive(const roc_data& data, int test) {
    char first = data.direction_answers[test][0];
    return first == 'L' || first == 'l';
}

void roc_direction_set(roc_data& data, int test, bool lower_positive) {
    answer_put(data.direction_answers[test], lower_positive ? "Lower" : "Higher");
}

bool roc_row_used(const roc_data& data, int row) {
    // A missing number of tests counts as one here, so column 2 matters only when tests is exactly
    // 2.
    int columns = data.tests == 2 ? 3 : 2;
    for (int c = 0; c < columns; ++c)
        if (!is_missing(data.cells[roc_cell_at(c, row)])) return true;
    return false;
}

void roc_data_clear(roc_data& data) {
    title_blank(data.title);
    data.tests = store::missing_integer;
    name_blank(data.status_name);
    for (int t = 0; t < roc_tests_most; ++t) {
        name_blank(data.test_names[t]);
        roc_direction_set(data, t, false);
    }
    for (double& cell : data.cells) cell = store::missing_real();
}

int roc_data_encode(const roc_data& data, unsigned char* out) {
    unsigned char* p = put_text(out, reinterpret_cast<const char*>(file_mark), sizeof file_mark);
    p = put_i32(p, data.tests);
    p = put_text(p, data.status_name, store::name_width + 1);
    for (const char* name : data.test_names) p = put_text(p, name, store::name_width + 1);
    for (const char* answer : data.direction_answers) p = put_text(p, answer, store::name_width + 1);
    // The number of used rows is known only after the loop, so its two bytes are passed over now
    // and filled in at the end.
    unsigned char* count_at = p;
    p += 2;
    std::int16_t count = 0;
    int columns = file_columns(data.tests);
    for (int r = 0; r < roc_patients_most; ++r) {
        if (!roc_row_used(data, r)) continue;
        // A missing cell of a used row is written as well, so each patient takes the same 8 *
        // columns bytes, on which decode's size test depends.
        for (int c = 0; c < columns; ++c) p = put_f64(p, data.cells[roc_cell_at(c, r)]);
        ++count;
    }
    put_i16(count_at, count);
    return static_cast<int>(p - out);
}

int roc_data_decode(roc_data& data, const unsigned char* bytes, int size) {
    // The size is tested first, so that the mark, the tests and the count are read only from a
    // whole header.
    if (size < roc_file_base || std::memcmp(bytes, file_mark, sizeof file_mark) != 0) return -1;
    std::int32_t tests = get_i32(bytes + 4);
    std::int16_t count = get_i16(bytes + count_offset);
    if (!tests_valid(tests) || count < 0 || count > roc_patients_most) return -1;
    int columns = file_columns(tests);
    // Two tests and 5 patients need exactly 65 + 8 * 3 * 5 = 185 bytes; a shorter and a longer
    // file are both refused.
    if (size != roc_file_base + 8 * columns * count) return -1;
    const unsigned char* values = bytes + roc_file_base;
    // All values are tested before anything is stored, which is what leaves data unchanged on -1.
    for (int k = 0; k < columns * count; ++k)
        if (!real_fits(get_f64(values + 8 * k), roc_value_width)) return -1;
    data.tests = tests;
    const unsigned char* p = get_text(bytes + 8, data.status_name, store::name_width + 1);
    for (char* name : data.test_names) p = get_text(p, name, store::name_width + 1);
    for (char* answer : data.direction_answers) p = get_text(p, answer, store::name_width + 1);
    // The rows after count, and test B's column with one test, are not in the file, so they are
    // made missing here instead of keeping earlier cells.
    for (double& cell : data.cells) cell = store::missing_real();
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < columns; ++c, values += 8) data.cells[roc_cell_at(c, r)] = get_f64(values);
    return 0;
}

int roc_data_read(roc_data& data, const catalogue_record& record) {
    return data_set_read<roc_file_limit>("ROC", data, record, roc_data_decode, roc_data_clear);
}

int roc_data_write(const roc_data& data, catalogue_record& record) {
    return data_set_write<roc_file_limit>("ROC", data, record, roc_data_encode);
}

data_check roc_check(const roc_data& data) {
    if (data.tests != 1 && data.tests != 2) return {check_outcome::incomplete};
    int patients = 0, cases = 0, controls = 0, second = 0;
    for (int r = 0; r < roc_patients_most; ++r) {
        if (!roc_row_used(data, r)) continue;
        double status = data.cells[roc_cell_at(0, r)];
        if (status != 0 && status != 1) return {check_outcome::status_not_binary, r};
        if (is_missing(data.cells[roc_cell_at(1, r)])) return {check_outcome::test_value_missing, r};
        ++patients;
        (status == 1 ? cases : controls) += 1;
        // Adds 0 or 1. A patient without a value of test B is accepted, and one value of B among
        // all patients is enough.
        second += data.tests == 2 && !is_missing(data.cells[roc_cell_at(2, r)]);
    }
    // Tested before the cases and controls, so an empty grid is reported as incomplete and not as
    // lacking cases.
    if (patients == 0 || (data.tests == 2 && second == 0)) return {check_outcome::incomplete};
    if (cases == 0) return {check_outcome::no_cases};
    if (controls == 0) return {check_outcome::no_controls};
    return {};
}

}  // namespace store
