// The trial file's two layouts byte for byte, its reading, and the writing of a definition.
#include "store/trial_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/random_source.h"
#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/data_file_names.h"
#include "store/file_descriptor.h"
#include "store/file_lock.h"
#include "store/file_open.h"
#include "store/file_write.h"
#include "store/missing_values.h"
#include "store/trial_hash.h"

namespace store {
namespace {

// In the file each text keeps the byte of its closing NUL, so a field is one byte longer than its
// width.
constexpr int name_size = name_width + 1;
constexpr int patient_size = trial_patient_width + 1;
constexpr int time_size = date_time_length + 1;
// An old file begins with its treatment count instead. These four bytes read as a number lie far
// above nine, so the two layouts cannot be confused.
constexpr unsigned char magic[4] = {'C', 'L', 'I', 'T'};

// width characters of text (blanks after its end), then NUL bytes up to size.
unsigned char* text_put(unsigned char* out, const char* text, int width, int size) {
    // The first loop stops at the text's end and the second goes on from the same place, so
    // nothing after the NUL in memory reaches the file. The result is the start of the next field,
    // which lets the writers chain their calls.
    int k = 0;
    for (; k < width && text[k] != '\0'; ++k) out[k] = static_cast<unsigned char>(text[k]);
    for (; k < width; ++k) out[k] = ' ';
    for (; k < size; ++k) out[k] = 0;
    return out + size;
}

// width characters into text and its NUL; a NUL inside the width reads as a blank.
const unsigned char* text_get(const unsigned char* in, int width, int size, char* text) {
    // Turning NUL into a blank gives each name read the padding that the comparisons over the full
    // width need.
    for (int k = 0; k < width; ++k) text[k] = in[k] == 0 ? ' ' : static_cast<char>(in[k]);
    text[width] = '\0';
    return in + size;
}

// Keeps only the low eight bits, so the value must be 0 to 255: 300 would be stored as 44.
unsigned char* byte_put(unsigned char* out, std::int32_t value) {
    *out = static_cast<unsigned char>(value);
    return out + 1;
}

// The old layout's offsets.
constexpr int old_name_offset = 4;
// Name and chart number take 21 bytes each, so the treatment stands at 42 and the time at 44. The
// time field is whatever is left of the 70-byte record, 26 bytes.
constexpr int old_treatment_offset = 2 * patient_size;
constexpr int old_time_offset = old_treatment_offset + 2;
constexpr int old_time_size = old_trial_record_size - old_time_offset;

}  // namespace

// The count takes 4 bytes and the nine names 11 each, which makes the 103 bytes of the old header.
// All nine names are written, whatever the count.
void old_trial_header_to_bytes(const old_trial_header& header, unsigned char* out) {
    put_i32(out, header.treatment_count);
    for (int t = 0; t < trial_treatment_most; ++t)
        text_put(out + old_name_offset + name_size * t, header.treatment_names[t], name_width, name_size);
}

void old_trial_header_from_bytes(const unsigned char* in, old_trial_header& header) {
    header.treatment_count = get_i32(in);
    for (int t = 0; t < trial_treatment_most; ++t)
        text_get(in + old_name_offset + name_size * t, name_width, name_size, header.treatment_names[t]);
}

void old_patient_record_to_bytes(const old_patient_record& patient, unsigned char* out) {
    text_put(out, patient.patient_name, trial_patient_width, patient_size);
    text_put(out + patient_size, patient.chart_number, trial_patient_width, patient_size);
    put_i16(out + old_treatment_offset, patient.treatment);
    text_put(out + old_time_offset, patient.randomization_time, date_time_length, old_time_size);
}

// The offsets are those of old_patient_record_to_bytes, and a change to one must be made in the
// other. The treatment is not checked here; old_bytes_read does that.
void old_patient_record_from_bytes(const unsigned char* in, old_patient_record& patient) {
    text_get(in, trial_patient_width, patient_size, patient.patient_name);
    text_get(in + patient_size, trial_patient_width, patient_size, patient.chart_number);
    patient.treatment = get_i16(in + old_treatment_offset);
    text_get(in + old_time_offset, date_time_length, old_time_size, patient.randomization_time);
}

// The order of these calls is the file's format, and trial_definition_from_bytes must read in the
// same order. The allocation count and the last hash also belong to the header but are not written
// here; header_made puts them at their own offsets.
void trial_definition_to_bytes(const trial_data& trial, unsigned char* out) {
    const trial_definition& d = trial.definition;
    unsigned char* at = put_text(out, reinterpret_cast<const char*>(magic), 4);
    at = byte_put(at, trial_layout_version);
    at = byte_put(at, d.treatment_count);
    for (const auto& name : d.treatment_names) at = text_put(at, name, name_width, name_size);
    // Places past the treatments are written as 0, so weights left over from a larger number of
    // treatments do not get into the header.
    for (int t = 0; t < trial_treatment_most; ++t) at = byte_put(at, t < d.treatment_count ? d.weights[t] : 0);
    at = byte_put(at, static_cast<std::int32_t>(d.method));
    // A byte cannot hold the missing integer, so 0, which is no valid size, stands for it; the
    // reader turns it back. Under the other methods all four places are 0.
    for (std::int32_t size : d.block_sizes)
        at = byte_put(at, d.method == trial_method::blocks && !is_missing(size) ? size : 0);
    at = byte_put(at, d.factor_count);
    for (const trial_factor& factor : d.factors) {
        at = text_put(at, factor.name, name_width, name_size);
        at = byte_put(at, factor.level_count);
        for (const auto& level : factor.levels) at = text_put(at, level, name_width, name_size);
    }
    at = text_put(at, trial.created, date_time_length, time_size);
    std::memcpy(at, trial.key, trial_key_size);
}

// Fills the trial as it goes and judges at the end, so after false the definition may hold part of
// the bytes. The loops run over the fixed places and not over the counts read, so a wrong count
// cannot move the later fields or lead outside the arrays before the check refuses it.
bool trial_definition_from_bytes(const unsigned char* in, trial_data& trial) {
    if (std::memcmp(in, magic, 4) != 0 || in[4] != trial_layout_version) return false;
    trial_definition& d = trial.definition;
    const unsigned char* at = in + 5;
    d.treatment_count = *at++;
    for (auto& name : d.treatment_names) at = text_get(at, name_width, name_size, name);
    for (std::int32_t& weight : d.weights) weight = *at++;
    // Tested before the cast, because trial_definition_checked does not look at the method.
    if (*at > static_cast<int>(trial_method::minimization)) return false;
    d.method = static_cast<trial_method>(*at++);
    for (std::int32_t& size : d.block_sizes) {
        size = *at++;
        if (size == 0) size = missing_integer;
    }
    d.factor_count = *at++;
    for (trial_factor& factor : d.factors) {
        at = text_get(at, name_width, name_size, factor.name);
        factor.level_count = *at++;
        for (auto& level : factor.levels) at = text_get(at, name_width, name_size, level);
    }
    at = text_get(at, date_time_length, time_size, trial.created);
    std::memcpy(trial.key, at, trial_key_size);
    trial.layout = trial_layout::chained;
    return trial_definition_checked(d).fault == trial_fault::none;
}

void trial_record_to_bytes(const trial_allocation& a, unsigned char* out) {
    // The cast through an unsigned type keeps the widening to 64 bits from spreading a sign; 4 is
    // the number of bytes written.
    unsigned char* at = put_u64(out, static_cast<std::uint32_t>(a.sequence), 4);
    at = text_put(at, a.patient_name, trial_patient_width, patient_size);
    at = text_put(at, a.chart_number, trial_patient_width, patient_size);
    at = byte_put(at, a.treatment);
    for (std::int32_t level : a.levels) at = byte_put(at, level);
    at = byte_put(at, a.block_size);
    at = text_put(at, a.time, date_time_length, time_size);
    // The hash is stored as given, so it must be in the allocation before this call.
    std::memcpy(at, a.hash, trial_hash_size);
}

// The definition must have been read already, since the ranges of treatment, levels and block size
// come from it. The fields are filled before they are judged, so after false the allocation holds
// the refused values.
bool trial_record_from_bytes(const unsigned char* in, const trial_definition& d, trial_allocation& a) {
    a.sequence = static_cast<std::int32_t>(get_u64(in, 4));
    const unsigned char* at = text_get(in + 4, trial_patient_width, patient_size, a.patient_name);
    at = text_get(at, trial_patient_width, patient_size, a.chart_number);
    a.treatment = *at++;
    for (std::int32_t& level : a.levels) level = *at++;
    a.block_size = *at++;
    at = text_get(at, date_time_length, time_size, a.time);
    std::memcpy(a.hash, at, trial_hash_size);
    // A sequence with its top bit set turns negative in the conversion above and is refused here
    // along with 0.
    if (a.sequence < 1 || a.treatment < 1 || a.treatment > d.treatment_count) return false;
    // Places past the trial's factors must be 0: with two factors, a third level of 1 makes the
    // record invalid.
    for (int f = 0; f < trial_factor_most; ++f) {
        bool in_range =
            f < d.factor_count ? a.levels[f] >= 1 && a.levels[f] <= d.factors[f].level_count : a.levels[f] == 0;
        if (!in_range) return false;
    }
    // A block size must be there under blocks and absent otherwise. Whether the sizes fit the
    // weights and follow each other properly is tested by block_of when a patient is allocated.
    return d.method == trial_method::blocks ? a.block_size >= 1 : a.block_size == 0;
}

// The version byte is the fifth, so the first test needs 5 bytes and the old count only 4. A file
// cut off right after the four letters falls through to the count, which is then far out of range,
// and is no trial.
trial_file_layout trial_layout_of(const unsigned char* bytes, std::size_t size) {
    if (size >= 5 && std::memcmp(bytes, magic, 4) == 0)
        return bytes[4] == trial_layout_version ? trial_file_layout::chained : trial_file_layout::unknown_version;
    if (size >= 4) {
        std::int32_t count = get_i32(bytes);
        if (count >= 1 && count <= trial_treatment_most) return trial_file_layout::old_layout;
    }
    return trial_file_layout::not_a_trial;
}

void trial_file_name(int number, char* out) { data_file_name(out, "CLI", number); }

namespace {

// An old file: a simple trial of equal weights; a record's treatment may exceed the number of
// treatments (the number was once lowered after patients were randomized), up to nine, whose
// names the header keeps.
int old_bytes_read(const unsigned char* bytes, std::size_t size, trial_data& trial) {
    if (size < static_cast<std::size_t>(old_trial_header_size)) return trial_damaged;
    old_trial_header header;
    old_trial_header_from_bytes(bytes, header);
    trial_definition& d = trial.definition;
    // Starting from an empty definition drops the factors and sizes of a trial held here before,
    // as the old header has none to overwrite them.
    d = trial_definition{};
    d.treatment_count = header.treatment_count;
    for (int t = 0; t < trial_treatment_most; ++t) {
        std::memcpy(d.treatment_names[t], header.treatment_names[t], name_size);
        d.weights[t] = 1;
    }
    d.method = trial_method::simple;
    for (std::int32_t& block : d.block_sizes) block = missing_integer;
    for (trial_factor& factor : d.factors) {
        name_blank(factor.name);
        for (auto& level : factor.levels) name_blank(level);
    }
    trial.layout = trial_layout::old_layout;
    field_blank(trial.created, date_time_length);
    std::memset(trial.key, 0, sizeof trial.key);
    // The division drops an incomplete record at the end: 273 bytes less the header are 170, which
    // gives two records and leaves 30 bytes unread.
    std::size_t records = (size - old_trial_header_size) / old_trial_record_size;
    trial.allocations.assign(records, trial_allocation{});
    for (std::size_t k = 0; k < records; ++k) {
        old_patient_record patient;
        old_patient_record_from_bytes(bytes + old_trial_header_size + old_trial_record_size * k, patient);
        if (patient.treatment < 1 || patient.treatment > trial_treatment_most) return trial_damaged;
        trial_allocation& a = trial.allocations[k];
        // Old records have no number of their own, so their place in the file serves as the
        // sequence.
        a.sequence = static_cast<std::int32_t>(k + 1);
        std::memcpy(a.patient_name, patient.patient_name, patient_size);
        std::memcpy(a.chart_number, patient.chart_number, patient_size);
        a.treatment = patient.treatment;
        std::memcpy(a.time, patient.randomization_time, time_size);
    }
    // The old header holds no count, so the number of whole records found stands in for it.
    trial.header_count = static_cast<std::int32_t>(records);
    return 0;
}

}  // namespace

// The log is emptied first, so bytes of no known layout leave no allocations of an earlier trial
// behind. A version not known here is reported as damaged too. The title is not in the file and
// stays as it was.
int trial_bytes_read(const unsigned char* bytes, std::size_t size, trial_data& trial) {
    trial.allocations.clear();
    switch (trial_layout_of(bytes, size)) {
    case trial_file_layout::old_layout: return old_bytes_read(bytes, size, trial);
    case trial_file_layout::chained: break;
    default: return trial_damaged;
    }
    // The size is tested first because the definition is read without a length of its own. It must
    // also come before the records, whose ranges depend on it.
    if (size < static_cast<std::size_t>(trial_header_size) || !trial_definition_from_bytes(bytes, trial))
        return trial_damaged;
    // Count and hash are taken as the header states them and are not compared with the records
    // here. As in an old file, an incomplete last record is left out of the log.
    trial.header_count = static_cast<std::int32_t>(get_u64(bytes + trial_count_offset, 4));
    std::memcpy(trial.header_last, bytes + trial_last_hash_offset, trial_hash_size);
    std::size_t records = (size - trial_header_size) / trial_record_size;
    trial.allocations.assign(records, trial_allocation{});
    for (std::size_t k = 0; k < records; ++k)
        if (!trial_record_from_bytes(bytes + trial_header_size + trial_record_size * k, trial.definition,
                                     trial.allocations[k]))
            return trial_damaged;
    return 0;
}

// A file that cannot be opened, measured or read gives data_missing, while one that is read but
// makes no sense gives trial_damaged.
int trial_file_read(int number, trial_data& trial) {
    char name[16];
    trial_file_name(number, name);
    file_descriptor file(regular_open(name, O_RDONLY));
    struct stat st {};
    if (!file.is_open() || ::fstat(file.fd, &st) != 0) return data_missing;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
    // An empty file is not read at all; its size of 0 then fails both tests of trial_layout_of, so
    // the result is trial_damaged.
    if (!bytes.empty() && read_whole(file.fd, bytes.data(), bytes.size(), 0) != 0) return data_missing;
    return trial_bytes_read(bytes.data(), bytes.size(), trial);
}

// Reads the header alone, so the allocations come out empty even for a trial that has some. For a
// chained trial header_count still tells how many the header counts; for an old one it is 0, as no
// record is in the bytes given.
int trial_definition_read(int number, trial_data& trial) {
    char name[16];
    trial_file_name(number, name);
    file_descriptor file(regular_open(name, O_RDONLY));
    struct stat st {};
    if (!file.is_open() || ::fstat(file.fd, &st) != 0) return data_missing;
    unsigned char bytes[trial_header_size];
    // The smaller of the two sizes, so a short file is not read past its end and the buffer is not
    // overrun.
    std::size_t size = std::min(static_cast<std::size_t>(st.st_size), sizeof bytes);
    if (size > 0 && read_whole(file.fd, bytes, size, 0) != 0) return data_missing;
    // An old header is shorter than a chained one: only its own bytes, no record.
    if (trial_layout_of(bytes, size) == trial_file_layout::old_layout && size > old_trial_header_size)
        size = old_trial_header_size;
    // Given just a header's bytes, the reader's division yields no records, and the same code
    // serves both whole files and headers.
    return trial_bytes_read(bytes, size, trial);
}

namespace {

// The whole header of a new definition, its key drawn and its time taken now.
bool header_made(trial_data& trial, unsigned char* header) {
    // Comes first, so when no random bytes can be had, the time, layout and log of the trial are
    // unchanged and the caller has not yet written to the file.
    if (!platform::random_fill(trial.key, sizeof trial.key)) return false;
    date_time_now(trial.created);
    trial.layout = trial_layout::chained;
    trial_definition_to_bytes(trial, header);
    // The definition must be in the header by now, for trial_first_hash works from these bytes and
    // puts its result in the place of the last hash. A trial without allocations thus has its
    // first hash as its last. The lines below bring the trial in memory to the same state.
    put_u64(header + trial_count_offset, 0, 4);
    trial_first_hash(header, header + trial_last_hash_offset);
    trial.header_count = 0;
    std::memcpy(trial.header_last, header + trial_last_hash_offset, trial_hash_size);
    trial.allocations.clear();
    return true;
}

// Whether the locked file holds an allocation: a whole record of either layout (or a chained
// header that counts one).
bool allocations_held(int fd) {
    struct stat st {};
    // When the file cannot be measured or read, the answer is that it holds allocations, so the
    // caller keeps the file instead of replacing it.
    if (::fstat(fd, &st) != 0) return true;
    unsigned char head[trial_header_size];
    std::size_t size = static_cast<std::size_t>(st.st_size);
    std::size_t got = size < sizeof head ? size : sizeof head;
    if (got > 0 && read_whole(fd, head, got, 0) != 0) return true;
    switch (trial_layout_of(head, got)) {
    case trial_file_layout::old_layout:
        // The smallest old file with a patient is 103 + 70 = 173 bytes; anything shorter has no
        // whole record.
        return size >= static_cast<std::size_t>(old_trial_header_size + old_trial_record_size);
    case trial_file_layout::chained:
        // A count above 0 is enough even when the records themselves are gone. The count may be
        // looked at only when the whole header was read, as the rest of the buffer is not set.
        return size >= static_cast<std::size_t>(trial_header_size + trial_record_size) ||
               (got == sizeof head && get_u64(head + trial_count_offset, 4) != 0);
    default: return false;  // not a trial's file: nothing of a trial to keep
    }
}

}  // namespace

// The file is written only once the header is complete. When writing fails, the trial in memory
// already has its new key and time and an empty log.
int trial_file_create(int number, trial_data& trial) {
    char name[16];
    trial_file_name(number, name);
    unsigned char header[trial_header_size];
    if (!header_made(trial, header)) return trial_no_random;
    return file_replace(name, header, sizeof header) == 0 ? 0 : data_not_written;
}

int trial_definition_replace(int number, trial_data& trial) {
    char name[16];
    trial_file_name(number, name);
    file_lock lock;
    if (!file_lock_take(lock, name, false)) return trial_file_create(number, trial);
    // Asked only while the lock is held, and the lock stays in scope until the replacement is
    // done, so a program that takes the same lock cannot add a patient between the test and the
    // writing. Once there is an allocation the definition is fixed.
    if (allocations_held(lock.fd)) return trial_fixed;
    unsigned char header[trial_header_size];
    // A replaced definition gets a new key and time as well, so its first hash is made afresh and
    // is not carried over from the earlier header.
    if (!header_made(trial, header)) return trial_no_random;
    return file_replace(name, header, sizeof header) == 0 ? 0 : data_not_written;
}

}  // namespace store
