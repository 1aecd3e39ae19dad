// trial_verify: the chain recomputed record by record on the file's own bytes.
#include "store/trial_verify.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "store/byte_order.h"
#include "store/file_descriptor.h"
#include "store/file_fault.h"
#include "store/file_lock.h"
#include "store/file_open.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"

namespace store {
namespace {

// Goes through the bytes in a fixed order and returns at the first check that fails: layout, size,
// definition, the records one by one, the header's count, its last hash, the receipt. The fields
// of v filled up to then stay in the result.
trial_verification chain_checked(const unsigned char* bytes, std::size_t size, const std::string& receipt) {
    trial_verification v;
    switch (trial_layout_of(bytes, size)) {
    case trial_file_layout::chained: break;
    case trial_file_layout::old_layout: v.verdict = trial_verdict::old_layout; return v;
    case trial_file_layout::unknown_version: v.verdict = trial_verdict::unknown_version; return v;
    case trial_file_layout::not_a_trial: v.verdict = trial_verdict::not_a_trial; return v;
    }
    // Everything below reads the header at fixed offsets and subtracts trial_header_size from
    // size, which would wrap around on a shorter file.
    if (size < static_cast<std::size_t>(trial_header_size)) {
        v.verdict = trial_verdict::not_a_trial;
        return v;
    }
    trial_data trial;
    if (!trial_definition_from_bytes(bytes, trial)) {
        v.verdict = trial_verdict::definition_damaged;
        return v;
    }
    // Whole records and the rest are split by division: two records and 10 bytes after the header
    // give records 2 and unfinished_bytes 10. The rest is reported but does not change the
    // verdict.
    v.records = static_cast<int>((size - trial_header_size) / trial_record_size);
    v.unfinished_bytes = static_cast<long>((size - trial_header_size) % trial_record_size);
    v.header_count = static_cast<int>(get_u64(bytes + trial_count_offset, 4));
    const unsigned char* header_last = bytes + trial_last_hash_offset;
    unsigned char first[trial_hash_size];
    // Record 1 has no record before it, so a hash made from the start of the file stands in as its
    // predecessor.
    trial_first_hash(bytes, first);
    const unsigned char* previous = first;
    // The loop starts at 1 and never meets a count of 0, so for a header that counts nothing the
    // first hash is set here.
    const unsigned char* at_count = v.header_count == 0 ? first : nullptr;  // the hash of record header_count
    bool receipt_seen = receipt.empty();
    for (int k = 1; k <= v.records; ++k) {
        const unsigned char* record = bytes + trial_header_size + static_cast<std::size_t>(trial_record_size) * (k - 1);
        const unsigned char* stored = record + trial_record_content_size;
        auto sequence = static_cast<int>(get_u64(record, 4));
        v.record = k;
        // Tested before the hash, so a record out of its place is reported as out_of_order with
        // the number it carries, even if its hash fails as well.
        if (sequence != k) {
            v.verdict = trial_verdict::out_of_order;
            v.sequence = sequence;
            return v;
        }
        unsigned char link[trial_hash_size];
        trial_link_hash(previous, record, link);
        if (std::memcmp(link, stored, trial_hash_size) != 0) {
            v.verdict = trial_verdict::record_changed;
            return v;
        }
        trial_allocation allocation;
        // The hash already holds here, so a failure means that the record was chained with a field
        // out of range.
        if (!trial_record_from_bytes(record, trial.definition, allocation)) {
            v.verdict = trial_verdict::record_damaged;
            return v;
        }
        if (!receipt_seen) receipt_seen = trial_hash_begins(stored, receipt);
        if (k == v.header_count) at_count = stored;
        previous = stored;
    }
    // The verdicts from here on are about the header or the receipt, not about one record.
    v.record = 0;
    if (v.header_count > v.records) {
        v.verdict = trial_verdict::records_missing;
        return v;
    }
    // One record past the count is let through: 5 records with a count of 4 pass, with a count of
    // 3 they are records_beyond.
    if (v.header_count < v.records - 1) {
        v.verdict = trial_verdict::records_beyond;
        return v;
    }
    // Compared with the hash of the record the header counts, not of the last one: with 5 records
    // and a count of 4, record 4's hash must match.
    if (std::memcmp(header_last, at_count, trial_hash_size) != 0) {
        v.verdict = trial_verdict::header_changed;
        return v;
    }
    if (!receipt_seen) {
        v.verdict = trial_verdict::receipt_missing;
        return v;
    }
    v.header_updated = v.header_count == v.records - 1;
    v.verdict = trial_verdict::intact;
    return v;
}

// The header of the locked file counting every record, the last one's hash with it.
bool header_caught_up(int fd, const std::vector<unsigned char>& bytes, int records) {
    // The count and the last hash go out in one write from trial_count_offset, which relies on the
    // hash following the 4 bytes of the count directly.
    unsigned char header[4 + trial_hash_size];
    put_u64(header, static_cast<std::uint32_t>(records), 4);
    std::memcpy(header + 4,
                bytes.data() + trial_header_size + static_cast<std::size_t>(trial_record_size) * (records - 1) +
                    trial_record_content_size,
                trial_hash_size);
    return file_step_ok(write_whole(fd, header, sizeof header, trial_count_offset) == 0) &&
           file_step_ok(::fsync(fd) == 0);
}

// Takes the size from the open descriptor and reads from offset 0. An empty file succeeds with no
// bytes.
bool whole_file(int fd, std::vector<unsigned char>& bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    return bytes.empty() || read_whole(fd, bytes.data(), bytes.size(), 0) == 0;
}

}  // namespace

trial_verification trial_bytes_verify(const unsigned char* bytes, std::size_t size, const std::string& receipt) {
    return chain_checked(bytes, size, receipt);
}

trial_verification trial_verify(int number, const std::string& receipt) {
    char name[16];
    trial_file_name(number, name);
    std::vector<unsigned char> bytes;
    file_lock lock;
    // Without the lock the file is read through a read-only descriptor of its own. A special file,
    // or one that cannot be read, gives the default verdict, missing.
    if (!file_lock_take(lock, name, false)) {
        if (lock.special) return {};
        file_descriptor file(regular_open(name, O_RDONLY));
        if (!file.is_open() || !whole_file(file.fd, bytes)) return {};
        trial_verification v = chain_checked(bytes.data(), bytes.size(), receipt);
        if (v.header_updated) v.header_updated = false;  // read only: the header stays behind
        return v;
    }
    if (!whole_file(lock.fd, bytes)) return {};
    trial_verification v = chain_checked(bytes.data(), bytes.size(), receipt);
    // Only an intact chain has its header rewritten, through the same locked descriptor the bytes
    // were read from; any other verdict leaves the file as it is.
    if (v.verdict == trial_verdict::intact && v.header_updated && !header_caught_up(lock.fd, bytes, v.records))
        v.verdict = trial_verdict::header_not_written;
    return v;
}

}  // namespace store
