// The trial file's two records, byte for byte, and the three ways the module writes and reads it.
#include "trials/trial_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_names.h"
#include "store/file_descriptor.h"
#include "store/file_lock.h"
#include "store/file_open.h"
#include "store/file_write.h"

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
    store::put_i32(out, header.treatment_count);
    for (int t = 0; t < treatment_limit; ++t) {
        put_text(out + name_offset + name_size * t, header.treatment_names[t], treatment_name_width, name_size);
    }
}

void trial_header_from_bytes(const unsigned char* in, trial_header& header) {
    header.treatment_count = store::get_i32(in);
    for (int t = 0; t < treatment_limit; ++t) {
        get_text(in + name_offset + name_size * t, treatment_name_width, header.treatment_names[t]);
    }
}

void patient_record_to_bytes(const patient_record& patient, unsigned char* out) {
    put_text(out, patient.patient_name, patient_field_width, patient_field_width + 1);
    put_text(out + chart_offset, patient.chart_number, patient_field_width, patient_field_width + 1);
    store::put_i16(out + treatment_offset, patient.treatment);
    put_text(out + time_offset, patient.randomization_time, randomization_time_width, time_size);
}

void patient_record_from_bytes(const unsigned char* in, patient_record& patient) {
    get_text(in, patient_field_width, patient.patient_name);
    get_text(in + chart_offset, patient_field_width, patient.chart_number);
    patient.treatment = store::get_i16(in + treatment_offset);
    get_text(in + time_offset, randomization_time_width, patient.randomization_time);
}

void trial_file_name(int number, char* out) { store::data_file_name(out, "CLI", number); }

off_t patient_record_offset(off_t k) { return trial_header_size + patient_record_size * k; }

off_t patient_record_count(off_t size) {
    return size < trial_header_size ? 0 : (size - trial_header_size) / patient_record_size;
}

int trial_header_read(int number, trial_header& header) {
    char name[16];
    trial_file_name(number, name);
    store::file_descriptor file(store::regular_open(name, O_RDONLY));
    unsigned char bytes[trial_header_size];
    if (!file.is_open() || store::read_whole(file.fd, bytes, sizeof bytes, 0) != 0) return -1;
    trial_header_from_bytes(bytes, header);
    return 0;
}

int trial_file_create(int number, const trial_header& header) {
    char name[16];
    trial_file_name(number, name);
    unsigned char bytes[trial_header_size];
    trial_header_to_bytes(header, bytes);
    return store::file_replace(name, bytes, sizeof bytes) == 0 ? 0 : -2;
}

int trial_header_write(int number, const trial_header& header) {
    char name[16];
    trial_file_name(number, name);
    // Update in place: in append mode every byte would land at the end, after the patients.
    store::file_descriptor file(store::regular_open(name, O_RDWR | O_CREAT));
    if (!file.is_open()) return -2;
    unsigned char bytes[trial_header_size];
    trial_header_to_bytes(header, bytes);
    if (store::write_whole(file.fd, bytes, sizeof bytes, 0) != 0) return -2;
    return 0;
}

namespace {

bool chart_blank(const char* chart) {
    for (int k = 0; k < patient_field_width && chart[k] != '\0'; ++k)
        if (chart[k] != ' ') return false;
    return true;
}

// The first record of the locked file with this chart number; false when there is none.
bool chart_recorded(int fd, off_t records, const char* chart, patient_record& earlier) {
    unsigned char bytes[patient_record_size];
    for (off_t k = 0; k < records; ++k) {
        if (store::read_whole(fd, bytes, sizeof bytes, patient_record_offset(k)) != 0) return false;
        patient_record_from_bytes(bytes, earlier);
        if (std::memcmp(earlier.chart_number, chart, patient_field_width) == 0) return true;
    }
    return false;
}

// Writes every byte at the end of a file opened for appending.
int append_whole(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return -1;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

// Appends the record to the locked file of the given length, whose whole records end at end.
int locked_append(int fd, off_t length, off_t end, const patient_record& patient) {
    if (length != end && ::ftruncate(fd, end) != 0) return -2;
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_APPEND) != 0) return -2;
    unsigned char bytes[patient_record_size];
    patient_record_to_bytes(patient, bytes);
    if (append_whole(fd, bytes, sizeof bytes) != 0 || ::fsync(fd) != 0) {
        [[maybe_unused]] int cut = ::ftruncate(fd, end);  // failing too, the list still reads whole records
        return -2;
    }
    return 0;
}

int record_enter(int number, patient_record& patient, void (*fill)(patient_record&, const void*), const void* context,
                 patient_record* earlier) {
    char name[16];
    trial_file_name(number, name);
    store::file_lock lock;
    struct stat status {};
    if (!store::file_lock_take(lock, name, false) || ::fstat(lock.fd, &status) != 0 ||
        status.st_size < trial_header_size)
        return -2;
    off_t records = patient_record_count(status.st_size);
    if (earlier != nullptr && !chart_blank(patient.chart_number)) {
        char chart[patient_field_width + 1];
        std::memcpy(chart, patient.chart_number, sizeof chart);
        if (chart_recorded(lock.fd, records, chart, *earlier)) return 1;
    }
    if (fill != nullptr) fill(patient, context);
    return locked_append(lock.fd, status.st_size, patient_record_offset(records), patient);
}

}  // namespace

int patient_record_append(int number, const patient_record& patient) {
    patient_record copy = patient;
    return record_enter(number, copy, nullptr, nullptr, nullptr);
}

int patient_record_enter(int number, patient_record& patient,
                         void (*fill)(patient_record& patient, const void* context), const void* context,
                         patient_record& earlier) {
    return record_enter(number, patient, fill, context, &earlier);
}

}  // namespace trials
