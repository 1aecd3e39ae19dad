// trial_randomize: the locked read, the check of the chain's end, the draw and the two writes.
#include "store/trial_randomize.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "store/byte_order.h"
#include "store/data_field.h"
#include "store/file_descriptor.h"
#include "store/file_fault.h"
#include "store/file_lock.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"

namespace store {
namespace {

// The text as a field of width characters padded with blanks.
void padded(const char* text, char* field, int width) {
    // Text longer than width is cut, so chart numbers that differ only after their 20th character
    // become the same field.
    field_blank(field, width);
    for (int k = 0; k < width && text[k] != '\0'; ++k) field[k] = text[k];
}

bool blank(const char* field) {
    for (int k = 0; k < trial_patient_width && field[k] != '\0'; ++k)
        if (field[k] != ' ') return false;
    return true;
}

// Each write and sync passes the fault hook, so that tests can fail or end the program at it.
bool step_write(int fd, const unsigned char* bytes, std::size_t size, off_t offset) {
    return file_step_ok(write_whole(fd, bytes, size, offset) == 0);
}
bool step_sync(int fd) { return file_step_ok(::fsync(fd) == 0); }
bool step_cut(int fd, off_t length) { return file_step_ok(::ftruncate(fd, length) == 0); }

// The header's count and last hash.
bool header_write(int fd, std::int32_t count, const unsigned char* last) {
    // The count at offset 395 and the hash at 399 lie side by side, so one write of 36 bytes
    // replaces both.
    unsigned char bytes[4 + trial_hash_size];
    put_u64(bytes, static_cast<std::uint32_t>(count), 4);
    std::memcpy(bytes + 4, last, trial_hash_size);
    return step_write(fd, bytes, sizeof bytes, trial_count_offset) && step_sync(fd);
}

// The record at end, flushed; cut back to end when it does not get there whole.
bool record_write(int fd, off_t end, const unsigned char* bytes, std::size_t size) {
    if (step_write(fd, bytes, size, end) && step_sync(fd)) return true;
    // The cut matters when only the sync failed as well: the record may then stand whole in the
    // file, and a later read would count an allocation that the caller reports as not_written.
    [[maybe_unused]] int cut = ::ftruncate(fd, end);  // failing too, the readers take whole records only
    return false;
}

// Whether the chain's end holds: the last record follows from the one before it (or from the
// definition) and the header counts it, or counts one less (a crash between the record and the
// header); then behind is set.
bool chain_end_holds(const std::vector<unsigned char>& bytes, const trial_data& trial, bool& behind) {
    // Only the end of the chain is checked here, with r the number of whole records read. A false
    // result makes trial_randomize stop before it writes anything.
    const auto r = static_cast<std::int32_t>(trial.allocations.size());
    unsigned char first[trial_hash_size];
    trial_first_hash(bytes.data(), first);
    behind = false;
    // With no records there is nothing to be behind on: the count must be 0 and the header's hash
    // the one made from the definition.
    if (r == 0) return trial.header_count == 0 && std::memcmp(trial.header_last, first, trial_hash_size) == 0;
    const trial_allocation& last = trial.allocations.back();
    // The hash stored in the last record but one: for r = 5 that is index 3, the fourth record.
    const unsigned char* before = r == 1 ? first : trial.allocations[static_cast<std::size_t>(r - 2)].hash;
    unsigned char link[trial_hash_size];
    // The content is hashed from the file's own bytes, not from the parsed allocation. For r = 3
    // the record starts at 431 + 108 * 2 = 647.
    trial_link_hash(before, bytes.data() + trial_header_size + trial_record_size * (r - 1), link);
    if (last.sequence != r || std::memcmp(link, last.hash, trial_hash_size) != 0) return false;
    if (trial.header_count == r) return std::memcmp(trial.header_last, last.hash, trial_hash_size) == 0;
    // With 7 records, a header that counts 6 and holds the sixth record's hash is behind; a count
    // of 5, or a 6 with another hash, is refused.
    behind = trial.header_count == r - 1 && std::memcmp(trial.header_last, before, trial_hash_size) == 0;
    return behind;
}

void old_layout_enter(int fd, off_t size, randomize_result& result) {
    const auto records = static_cast<off_t>(result.trial.allocations.size());
    // The end of the whole records, which may lie before the end of the file: 3 records end at 103
    // + 70 * 3 = 313, so a file of 330 bytes has 17 left over from an unfinished append.
    off_t end = old_trial_header_size + old_trial_record_size * records;
    trial_allocation& a = result.allocation;
    old_patient_record patient;
    std::memcpy(patient.patient_name, a.patient_name, sizeof patient.patient_name);
    std::memcpy(patient.chart_number, a.chart_number, sizeof patient.chart_number);
    patient.treatment = static_cast<std::int16_t>(a.treatment);
    std::memcpy(patient.randomization_time, a.time, sizeof patient.randomization_time);
    unsigned char bytes[old_trial_record_size];
    old_patient_record_to_bytes(patient, bytes);
    // Leftover bytes are cut off before the new record is written at end; if the cut fails,
    // nothing is written.
    if ((size != end && !step_cut(fd, end)) || !record_write(fd, end, bytes, sizeof bytes)) {
        result.outcome = randomize_outcome::not_written;
        return;
    }
    // The trial in memory takes the allocation only once the record is flushed, so after a failed
    // write it still shows what the file held before.
    result.trial.allocations.push_back(a);
    result.trial.header_count = static_cast<std::int32_t>(records + 1);
    result.outcome = randomize_outcome::allocated;
}

void chained_enter(int fd, off_t size, const std::vector<unsigned char>& bytes, randomize_result& result) {
    trial_data& trial = result.trial;
    const auto r = static_cast<std::int32_t>(trial.allocations.size());
    off_t end = trial_header_size + static_cast<off_t>(trial_record_size) * r;
    unsigned char previous[trial_hash_size];
    if (r == 0) trial_first_hash(bytes.data(), previous);
    else std::memcpy(previous, trial.allocations.back().hash, trial_hash_size);
    trial_allocation& a = result.allocation;
    // The sequence is part of the hashed content, so it has to be set before the record's bytes
    // are made.
    a.sequence = r + 1;
    unsigned char record[trial_record_size];
    trial_record_to_bytes(a, record);
    // The hash covers the first 76 bytes of record, so it can be computed only after they are laid
    // out; it is then copied over the last 32, which held no valid hash until now.
    trial_link_hash(previous, record, a.hash);
    std::memcpy(record + trial_record_content_size, a.hash, trial_hash_size);
    if ((size != end && !step_cut(fd, end)) || !record_write(fd, end, record, sizeof record)) {
        result.outcome = randomize_outcome::not_written;
        return;
    }
    // The flushed record alone makes the allocation count, so the outcome is set before the header
    // is tried. A failed header write only sets header_behind, and the next trial_randomize finds
    // that state through chain_end_holds and catches the header up.
    result.outcome = randomize_outcome::allocated;
    trial.allocations.push_back(a);
    if (header_write(fd, r + 1, a.hash)) {
        trial.header_count = r + 1;
        std::memcpy(trial.header_last, a.hash, trial_hash_size);
    } else {
        result.header_behind = true;
    }
}

}  // namespace

// The number is padded as the stored fields are, so that whole fields can be compared byte by
// byte. A blank number matches no one, and the first match wins. The pointer leads into
// trial.allocations and holds only until that vector changes.
const trial_allocation* trial_chart_allocation(const trial_data& trial, const char* chart_number) {
    char chart[trial_patient_width + 1];
    padded(chart_number, chart, trial_patient_width);
    if (blank(chart)) return nullptr;
    for (const trial_allocation& a : trial.allocations)
        if (std::memcmp(a.chart_number, chart, trial_patient_width) == 0) return &a;
    return nullptr;
}

randomize_result trial_randomize(int number, const trial_patient& patient, const stats::random_words& source) {
    randomize_result result;
    trial_allocation& a = result.allocation;
    padded(patient.patient_name, a.patient_name, trial_patient_width);
    padded(patient.chart_number, a.chart_number, trial_patient_width);
    // Either the name or the chart number is enough; the patient is refused only when both are
    // blank, before the file is touched.
    if (blank(a.patient_name) && blank(a.chart_number)) {
        result.outcome = randomize_outcome::unidentified;
        return result;
    }
    char name[16];
    trial_file_name(number, name);
    file_lock lock;
    struct stat st {};
    // The size is taken after the lock, so an append by another holder of the lock is already in
    // it.
    if (!file_lock_take(lock, name, false) || ::fstat(lock.fd, &st) != 0) {
        result.outcome = randomize_outcome::missing;
        return result;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
    if (!bytes.empty() && read_whole(lock.fd, bytes.data(), bytes.size(), 0) != 0) {
        result.outcome = randomize_outcome::missing;
        return result;
    }
    trial_data& trial = result.trial;
    if (trial_bytes_read(bytes.data(), bytes.size(), trial) != 0) {
        result.outcome = randomize_outcome::damaged;
        return result;
    }
    bool chained = trial.layout == trial_layout::chained;
    bool behind = false;
    if (chained && !chain_end_holds(bytes, trial, behind)) {
        result.outcome = randomize_outcome::chain_broken;
        return result;
    }
    if (behind) {
        // The record of a program ended before its header was written: counted first, so that
        // the header is never more than one record behind.
        const trial_allocation& last = trial.allocations.back();
        // This rewrites bytes 395 to 430 in place, so the size in st stays right for the append
        // below. The count and hash in bytes are now out of date, but chained_enter uses only the
        // definition from there.
        if (!header_write(lock.fd, last.sequence, last.hash)) {
            result.outcome = randomize_outcome::not_written;
            return result;
        }
        trial.header_count = last.sequence;
        std::memcpy(trial.header_last, last.hash, trial_hash_size);
    }
    if (const trial_allocation* earlier = trial_chart_allocation(trial, a.chart_number)) {
        // The caller gets the recorded allocation and nothing is drawn, so asking again for the
        // same chart number, for instance after a crash, cannot give a second treatment. A patient
        // with a name but no chart number is not matched.
        a = *earlier;
        result.outcome = randomize_outcome::already_in_trial;
        return result;
    }
    const trial_definition& d = trial.definition;
    // Levels past the trial's factors are set to 0, as the record layout wants: with 2 factors, 2,
    // 1, 3 becomes 2, 1, 0.
    for (int f = 0; f < trial_factor_most; ++f) a.levels[f] = f < d.factor_count ? patient.levels[f] : 0;
    trial_draw draw;
    // The draw comes before any write of the new record, so a draw that fails adds no allocation
    // to the file.
    switch (trial_allocate(trial, a.levels, source, draw)) {
    case draw_status::drawn: break;
    case draw_status::level_missing: result.outcome = randomize_outcome::level_missing; return result;
    case draw_status::no_random: result.outcome = randomize_outcome::no_random; return result;
    case draw_status::inconsistent: result.outcome = randomize_outcome::damaged; return result;
    }
    a.treatment = draw.treatment;
    a.block_size = draw.block_size;
    // The time belongs to the record's content, so it must be in place before the record is laid
    // out and hashed.
    date_time_now(a.time);
    if (!chained) {
        // The old layout's record has no sequence field, so this number goes only into the result;
        // chained_enter sets its own.
        a.sequence = static_cast<std::int32_t>(trial.allocations.size()) + 1;
        old_layout_enter(lock.fd, st.st_size, result);
    } else {
        chained_enter(lock.fd, st.st_size, bytes, result);
    }
    return result;
}

}  // namespace store
