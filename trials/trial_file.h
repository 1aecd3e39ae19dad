// The trial file "CLI%d.DAT": a 103-byte trial_header, then one 70-byte patient_record per
// randomized patient in order of randomization; little-endian, read and written field by field.
#pragma once
#include <sys/types.h>
#include <cstdint>

namespace trials {

inline constexpr int treatment_limit = 9;
inline constexpr int treatment_name_width = 10;
inline constexpr int patient_field_width = 20;
inline constexpr int randomization_time_width = 24;
inline constexpr int trial_header_size = 103;
inline constexpr int patient_record_size = 70;

struct trial_header {
    std::int32_t treatment_count = 1;                                      // 1 to 9
    char treatment_names[treatment_limit][treatment_name_width + 1] = {};  // 10 characters, NUL
};

struct patient_record {
    char patient_name[patient_field_width + 1] = {};             // 20 characters, NUL
    char chart_number[patient_field_width + 1] = {};             // 20 characters, NUL
    std::int16_t treatment = 0;                                  // 1 to the number of treatments
    char randomization_time[randomization_time_width + 1] = {};  // the date and time text, NUL
};

void trial_header_to_bytes(const trial_header& header, unsigned char* out);  // 103 bytes
void trial_header_from_bytes(const unsigned char* in, trial_header& header);
void patient_record_to_bytes(const patient_record& patient, unsigned char* out);  // 70 bytes
void patient_record_from_bytes(const unsigned char* in, patient_record& patient);

// The trial file name of data-set number: "CLI%d.DAT", into 16 bytes.
void trial_file_name(int number, char* out);

// Where record k starts, and how many whole records a file of size bytes holds.
off_t patient_record_offset(off_t k);
off_t patient_record_count(off_t size);

// Reads the header: 0, or -1 when the file is missing, shorter than a header or not a regular
// file (never waited for).
int trial_header_read(int number, trial_header& header);

// A new trial's file: the header alone, through a temporary file renamed over any old file of
// that number (one left by a trial deleted from the catalogue): 0, or -2.
int trial_file_create(int number, const trial_header& header);

// Rewrites the header in place at the start of the file (created when missing), leaving the
// patient records after it as they are: 0, or -2 when it could not be written whole.
int trial_header_write(int number, const trial_header& header);

// Writes the record after the last whole record of the file, under the file's lock (a torn
// record left by an earlier failure is cut off first, then the record is appended with
// O_APPEND): 0, or -2 when it could not be written whole, the file then being cut back.
int patient_record_append(int number, const patient_record& patient);

// Randomizes a patient under the trial file's lock, so that two programs randomizing into one
// trial both get their records: when a record with the patient's chart number (not blank) is
// there already, it is copied into earlier and nothing is written (1); otherwise fill draws
// the treatment and the time into patient (given context) and the record is appended (0, or -2
// as above).
int patient_record_enter(int number, patient_record& patient,
                         void (*fill)(patient_record& patient, const void* context), const void* context,
                         patient_record& earlier);

}  // namespace trials
