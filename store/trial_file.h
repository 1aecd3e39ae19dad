// The trial file "CLI<n>.DAT", little-endian, field by field. Two layouts:
//
// The chained layout (version 2): a 431-byte header, then one 108-byte record per allocation in
// the order of randomization. The header's first 395 bytes are the definition: "CLIT" and the
// version byte 2; the number of treatments (1 byte), nine names of 10 characters and a NUL, nine
// weights (1 byte each, 0 past the treatments); the method (0 simple, 1 permuted blocks,
// 2 minimization); four block sizes (1 byte each, 0 for none); the number of factors (1 byte) and
// three factors of a name, a number of levels (1 byte) and six level names; the time the
// definition was written (24 characters and a NUL); 16 random bytes of the trial. Then the number
// of allocations (32 bits) and the hash of the last (32 bytes; the first hash while there is none).
// A record holds the sequence number (32 bits), the patient's name and chart number (20
// characters and a NUL each), the treatment (1 byte, from 1), the level of each of the three
// factors (1 byte each, from 1; 0 past the factors), the size of its block (1 byte, 0 outside
// blocks), the time (24 characters and a NUL); its first 76 bytes are its content, and its last
// 32 the SHA-256 of the previous record's hash (the first: the SHA-256 of the definition's bytes)
// and of that content (store/trial_hash.h).
//
// The old layout: a 103-byte header (the number of treatments, 32 bits; nine names of 10
// characters and a NUL), then 70-byte records (the patient's name and chart number, 20 characters
// and a NUL each; the treatment, 16 bits; the time, 24 characters and two NULs). Its trials are
// read, and randomize on, as simple trials of equal weights; a file of this layout is never made.
//
// Text fields are written as their characters padded with blanks, then NUL bytes; a NUL inside the
// characters reads as a blank.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "store/trial_data.h"

namespace store {

inline constexpr int trial_definition_size = 395;
inline constexpr int trial_count_offset = 395;
inline constexpr int trial_last_hash_offset = 399;
inline constexpr int trial_header_size = 431;
inline constexpr int trial_record_content_size = 76;
inline constexpr int trial_record_size = trial_record_content_size + trial_hash_size;
inline constexpr std::uint8_t trial_layout_version = 2;

inline constexpr int old_trial_header_size = 103;
inline constexpr int old_trial_record_size = 70;

// The results of the file's operations besides 0 and data_missing (-1) and data_not_written (-2).
inline constexpr int trial_no_random = -3;  // the system's random generator could not be read
inline constexpr int trial_damaged = -4;    // not a trial file, an unknown version, or a field out of its range
inline constexpr int trial_fixed = -5;      // the trial has allocations: its definition is fixed

// The old layout's header and record.
struct old_trial_header {
    std::int32_t treatment_count = 1;
    char treatment_names[trial_treatment_most][name_width + 1] = {};
};
struct old_patient_record {
    char patient_name[trial_patient_width + 1] = {};
    char chart_number[trial_patient_width + 1] = {};
    std::int16_t treatment = 0;
    char randomization_time[date_time_length + 1] = {};
};
void old_trial_header_to_bytes(const old_trial_header& header, unsigned char* out);  // 103 bytes
void old_trial_header_from_bytes(const unsigned char* in, old_trial_header& header);
void old_patient_record_to_bytes(const old_patient_record& patient, unsigned char* out);  // 70 bytes
void old_patient_record_from_bytes(const unsigned char* in, old_patient_record& patient);

// The chained layout's definition (trial_definition_size bytes: the definition, the time it was
// written and the trial's random bytes) and records (trial_record_size bytes, the hash as stored).
// The readers give false for a field out of its range: another version, a number of treatments,
// weight, method, block size, factor or level the rules of a definition refuse, a record's
// treatment or level outside the definition's.
void trial_definition_to_bytes(const trial_data& trial, unsigned char* out);
bool trial_definition_from_bytes(const unsigned char* in, trial_data& trial);
void trial_record_to_bytes(const trial_allocation& allocation, unsigned char* out);
bool trial_record_from_bytes(const unsigned char* in, const trial_definition& definition, trial_allocation& allocation);

// Which layout the file's first bytes are: at least 5 bytes of "CLIT" and the version for the
// chained one; a first 32-bit number of 1 to 9 for the old one.
enum class trial_file_layout { chained, old_layout, unknown_version, not_a_trial };
trial_file_layout trial_layout_of(const unsigned char* bytes, std::size_t size);

// "CLI<n>.DAT" into out (16 bytes).
void trial_file_name(int number, char* out);

// The trial in the file's bytes, its title kept: the definition and every whole record; a record
// cut short at the end (an append that never finished) is left out. The chain is not checked
// here (store/trial_verify.h does). 0, or trial_damaged.
int trial_bytes_read(const unsigned char* bytes, std::size_t size, trial_data& trial);

// The same from the trial file of the number: 0; data_missing when it is missing, is not a regular
// file or cannot be read; trial_damaged.
int trial_file_read(int number, trial_data& trial);

// The definition alone, from the file's header (no allocations are read): as trial_file_read.
int trial_definition_read(int number, trial_data& trial);

// A new trial's file, of the chained layout, for trial's definition: its random bytes drawn and
// the clock's time put into trial; no allocations, the last hash the first. Written whole through
// a temporary file renamed over any old file of the number (one left by a trial deleted from the
// catalogue). 0, data_not_written or trial_no_random.
int trial_file_create(int number, trial_data& trial);

// A new definition for the trial of the number, written as trial_file_create writes one, under
// the file's lock and only while the file holds no allocation: 0, data_not_written,
// trial_no_random, or trial_fixed (nothing written).
int trial_definition_replace(int number, trial_data& trial);

}  // namespace store
