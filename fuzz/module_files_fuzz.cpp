// libFuzzer target for the readers of the module data files: decision analysis "DCS<n>.DAT", the
// clinical trial "CLI<n>.DAT" and meta-analysis "MET<n>.DAT". The first byte chooses the file,
// the rest is its bytes, read in a scratch directory with the screen in memory.
#include <cstdint>
#include <cstring>

#include "decision/decision_data.h"
#include "decision/decision_file.h"
#include "fuzz/fuzz_support.h"
#include "meta/meta_data_file.h"
#include "platform/memory_console.h"
#include "stored/widths.h"
#include "trials/trial_file.h"

namespace {

using fuzz::check;
using fuzz::file_size;
using fuzz::put_file;

// A decision data file reads whole or not at all (a short one clears the data, title kept); what
// was read writes back to bytes that read back to the same bytes.
void decision_case(const std::uint8_t* bytes, int size) {
    platform::memory_keys({' ', ' '});
    decision::decision_set set;
    decision::decision_data_clear(set);
    std::memset(set.title, 'T', stored::title_width);
    shell::catalogue_record record;
    record.number = 3;
    put_file("DCS3.DAT", bytes, static_cast<std::size_t>(size));
    int read = decision::decision_data_read(set, record);
    check(read == (size >= decision::decision_data_size ? 0 : -1));
    check(set.title[0] == 'T' && set.title[stored::title_width] == '\0');
    if (read != 0) return;
    unsigned char once[decision::decision_data_size], twice[decision::decision_data_size];
    decision::decision_data_encode(set.record, once);
    decision::decision_data what{};
    decision::decision_data_decode(once, what);
    decision::decision_data_encode(what, twice);
    check(std::memcmp(once, twice, sizeof once) == 0);
}

// The trial header reads from any file of a header's length; every whole patient record goes to
// bytes and back unchanged the second time; a patient appended lands after the last whole record.
void trial_case(const std::uint8_t* bytes, int size) {
    put_file("CLI3.DAT", bytes, static_cast<std::size_t>(size));
    trials::trial_header header;
    int read = trials::trial_header_read(3, header);
    check(read == (size >= trials::trial_header_size ? 0 : -1));
    if (read != 0) {
        trials::patient_record patient;
        check(trials::patient_record_append(3, patient) == -2);
        check(file_size("CLI3.DAT") == size);
        return;
    }
    unsigned char once[trials::trial_header_size], twice[trials::trial_header_size];
    trials::trial_header_to_bytes(header, once);
    trials::trial_header again;
    trials::trial_header_from_bytes(once, again);
    trials::trial_header_to_bytes(again, twice);
    check(std::memcmp(once, twice, sizeof once) == 0);
    off_t count = trials::patient_record_count(size);
    check(trials::patient_record_offset(count) <= size);
    for (off_t k = 0; k < count; ++k) {
        trials::patient_record patient, back;
        trials::patient_record_from_bytes(bytes + trials::patient_record_offset(k), patient);
        unsigned char first[trials::patient_record_size], second[trials::patient_record_size];
        trials::patient_record_to_bytes(patient, first);
        trials::patient_record_from_bytes(first, back);
        trials::patient_record_to_bytes(back, second);
        check(std::memcmp(first, second, sizeof first) == 0);
    }
    trials::patient_record patient;
    check(trials::patient_record_append(3, patient) == 0);
    check(file_size("CLI3.DAT") == trials::patient_record_offset(count + 1));
}

// Reading the file and decoding its bytes agree; a good file encodes to bytes that decode and
// encode again to the same bytes.
void meta_case(const std::uint8_t* bytes, int size) {
    platform::memory_keys({' ', ' '});
    meta::meta_data data;
    meta::meta_data_clear(data);
    shell::catalogue_record record;
    record.number = 7;
    put_file("MET7.DAT", bytes, static_cast<std::size_t>(size));
    int read = meta::meta_data_read(data, record);
    meta::meta_data decoded;
    meta::meta_data_clear(decoded);
    check((read == 0) == (meta::meta_data_decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    unsigned char once[meta::meta_file_size], twice[meta::meta_file_size];
    check(meta::meta_data_encode(data, once) == meta::meta_file_size);
    meta::meta_data again;
    meta::meta_data_clear(again);
    check(meta::meta_data_decode(again, once, meta::meta_file_size) == 0);
    check(meta::meta_data_encode(again, twice) == meta::meta_file_size);
    check(std::memcmp(once, twice, sizeof once) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch_directory_enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::file_case cases[] = {decision_case, trial_case, meta_case};
    fuzz::file_case_run(data, size, cases, 3);
    return 0;
}
