// The check of a trial file's chain from its start: every record's hash recomputed from the one
// before it and its own content, the sequence numbers in order, and the header's count and last
// hash against the records; optionally, that a receipt (the first hex digits of a hash that an
// announcement ended with) is in the chain. A record that follows the header's count and passes
// (left by a program ended between writing it and updating the header) is taken in and the header
// brought up to date, so that a record cut from the end is found.
#pragma once
#include <string>

namespace store {

enum class trial_verdict {
    intact,
    missing,             // no file of that number, or not a regular file, or it cannot be read
    old_layout,          // a file of the old layout, whose records carry no hashes
    unknown_version,     // a chained file of another version
    not_a_trial,         // the file is no trial file, or is shorter than its header
    definition_damaged,  // the definition breaks the rules of a definition
    out_of_order,        // record `record` carries another sequence number (`sequence`)
    record_changed,      // record `record`'s hash does not follow from the one before it and its content
    record_damaged,      // record `record`'s hash holds but a field of it is out of range
    header_changed,      // the header's last hash is not the hash of the record it counts
    records_missing,     // the header counts more records than the file holds
    records_beyond,      // the file holds records beyond the header's count that no crash explains
    receipt_missing,     // no record's hash begins with the receipt given
    header_not_written,  // the header could not be brought up to date
};

struct trial_verification {
    trial_verdict verdict = trial_verdict::missing;
    int record = 0;               // the record (from 1) the verdict is about
    int sequence = 0;             // the sequence number it carries (out_of_order)
    int records = 0;              // whole records in the file
    int header_count = 0;         // the allocations the header counts
    bool header_updated = false;  // a record past the count was taken in
    long unfinished_bytes = 0;    // bytes of a record never finished after the last whole one
};

// Verifies the trial file of the number under its lock (without it when the file cannot be opened
// for writing: then a header behind is not brought up to date). receipt: empty, or 1 to 64 hex
// digits that a record's hash must begin with.
trial_verification trial_verify(int number, const std::string& receipt);

// The same on the bytes of a file, nothing written; header_updated says a record past the count
// would be taken in.
trial_verification trial_bytes_verify(const unsigned char* bytes, std::size_t size, const std::string& receipt);

}  // namespace store
