// The trial file's two records, byte for byte, and the three ways the module writes and reads it.
#include "trials/trial_file.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/byte_order.h"
#include "shell/data_file_names.h"
#include "shell/file_descriptor.h"

namespace trials {
namespace {

// width characters of text (blanks after its end), then NUL bytes up to size.
void put_text(unsigned char* out, const char* text, int width, int size) {
    int k = 0;
    for (; k < width && text[k] != '\0'; ++k) out[k] = static_cast<unsigned char>(text[k]);
    for (; k < width; ++k) out[k] = ' ';
    for (; k < size; ++k) out[k] = 0;
}

// width characters into text and its NUL; a NUL inside the width reads as a blank.
void get_text(const unsigned char* in, int width, char* text) {
    for (int k = 0; k < width; ++k) text[k] = in[k] == 0 ? ' ' : static_cast<char>(in[k]);
    text[width] = '\0';
}

constexpr int name_offset = 4;
constexpr int name_size = treatment_name_width + 1;
constexpr int chart_offset = patient_field_width + 1;
constexpr int treatment_offset = 2 * (patient_field_width + 1);
constexpr int time_offset = treatment_offset + 2;
constexpr int time_size = patient_record_size - time_offset;

}  // namespace

void trial_header_to_bytes(const trial_header& header, unsigned char* out) {
    shell::put_i32(out, header.treatment_count);
    for (int t = 0; t < treatment_limit; ++t) {
        put_text(out + name_offset + name_size * t, header.treatment_names[t], treatment_name_width, name_size);
    }
}

void trial_header_from_bytes(const unsigned char* in, trial_header& header) {
    header.treatment_count = shell::get_i32(in);
    for (int t = 0; t < treatment_limit; ++t) {
        get_text(in + name_offset + name_size * t, treatment_name_width, header.treatment_names[t]);
    }
}

void patient_record_to_bytes(const patient_record& patient, unsigned char* out) {
    put_text(out, patient.patient_name, patient_field_width, patient_field_width + 1);
    put_text(out + chart_offset, patient.chart_number, patient_field_width, patient_field_width + 1);
    shell::put_i16(out + treatment_offset, patient.treatment);
    put_text(out + time_offset, patient.randomization_time, randomization_time_width, time_size);
}

void patient_record_from_bytes(const unsigned char* in, patient_record& patient) {
    get_text(in, patient_field_width, patient.patient_name);
    get_text(in + chart_offset, patient_field_width, patient.chart_number);
    patient.treatment = shell::get_i16(in + treatment_offset);
    get_text(in + time_offset, randomization_time_width, patient.randomization_time);
}

void trial_file_name(int number, char* out) { shell::data_file_name(out, "CLI", number); }

off_t patient_record_offset(off_t k) { return trial_header_size + patient_record_size * k; }

off_t patient_record_count(off_t size) {
    return size < trial_header_size ? 0 : (size - trial_header_size) / patient_record_size;
}

int trial_header_read(int number, trial_header& header) {
    char name[16];
    trial_file_name(number, name);
    shell::file_descriptor file(::open(name, O_RDONLY));
    unsigned char bytes[trial_header_size];
    if (!file.is_open() || shell::read_whole(file.fd, bytes, sizeof bytes, 0) != 0) return -1;
    trial_header_from_bytes(bytes, header);
    return 0;
}

int trial_header_write(int number, const trial_header& header) {
    char name[16];
    trial_file_name(number, name);
    // Update in place: in append mode every byte would land at the end, after the patients.
    shell::file_descriptor file(::open(name, O_RDWR | O_CREAT, 0666));
    if (!file.is_open()) return -2;
    unsigned char bytes[trial_header_size];
    trial_header_to_bytes(header, bytes);
    if (shell::write_whole(file.fd, bytes, sizeof bytes, 0) != 0) return -2;
    return 0;
}

int patient_record_append(int number, const patient_record& patient) {
    char name[16];
    trial_file_name(number, name);
    shell::file_descriptor file(::open(name, O_RDWR));
    struct stat status {};
    if (!file.is_open() || ::fstat(file.fd, &status) != 0 || status.st_size < trial_header_size) return -2;
    // After the last whole record: a torn record left by an earlier failure is written over.
    off_t at = patient_record_offset(patient_record_count(status.st_size));
    unsigned char bytes[patient_record_size];
    patient_record_to_bytes(patient, bytes);
    if (shell::write_whole(file.fd, bytes, sizeof bytes, at) != 0) {
        [[maybe_unused]] int cut = ::ftruncate(file.fd, at);  // failing too, the list still reads whole records
        return -2;
    }
    return 0;
}

}  // namespace trials
