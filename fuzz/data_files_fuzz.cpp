// libFuzzer target for the readers of the catalogue and the biostatistics data files: the input is the
// file (after one byte choosing which), read through the same operations the program uses, in a
// scratch directory, with the screen in memory. A data set the reader accepts is analysed as
// the program would: every view of its results screen shown and printed.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "biostat/biostat_screens.h"
#include "fuzz/analysis_run.h"
#include "fuzz/fuzz_support.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "store/agr_data.h"
#include "store/catalogue.h"
#include "store/grp_data.h"
#include "store/mean_data.h"
#include "store/mlr_data.h"
#include "store/proportion_data.h"
#include "store/rate_data.h"
#include "store/regression_data.h"
#include "store/roc_data.h"
#include "store/str_data.h"
#include "store/sur_data.h"
#include "store/table_data.h"
#include "store/widths.h"
#include "ui/catalogue_select.h"
#include "ui/field.h"

namespace {

using fuzz::analysis_run;
using fuzz::check;
using fuzz::file_size;
using fuzz::print;
using fuzz::put_file;
using platform::key_esc;
using platform::key_f5;
using platform::key_f6;
using platform::key_f7;
using platform::key_f8;

// A title as long as the catalogue holds, as the data set's Use puts it before the data are read.
template <class D>
void long_title(D& data) {
    std::memset(data.title, 'T', store::title_width);
    data.title[store::title_width] = '\0';
}

// A data file read twice: through decode on the bytes, and through read on the file. A good
// one must write back and decode to the same values.
void table_case(const std::uint8_t* bytes, int size) {
    store::table_data data;
    store::table_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 3;
    put_file("TAB3.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::table_data_read(data, record);
    int decoded = store::table_data_decode(data, bytes, size);
    check((read == 0) == (decoded == 0));
    if (decoded == 0) {
        unsigned char out[store::table_file_size];
        check(store::table_data_encode(data, out) == store::table_file_size);
        // The same bytes, but for the last byte of each of the 12 name fields, always a NUL.
        unsigned char expected[store::table_file_size];
        std::memcpy(expected, bytes, sizeof expected);
        for (int k = 0; k < 12; ++k) expected[8 + 11 * k + 10] = 0;
        check(std::memcmp(out, expected, sizeof expected) == 0);
        store::table_data again;
        store::table_data_clear(again);
        check(store::table_data_decode(again, out, store::table_file_size) == 0);
        check(std::memcmp(again.counts, data.counts, sizeof data.counts) == 0);
    }
    if (read != 0) return;
    // Each display mode, then the effect measures and the diagnostic test of a 2 x 2 table.
    if (data.rows == 2 && data.columns == 2) {
        analysis_run(biostat::table_entry, biostat::table_results, &data, record,
                     {print, key_f5, print, key_f6, print, key_f7, print, key_f8, print, key_f6, print, key_esc});
    } else {
        analysis_run(biostat::table_entry, biostat::table_results, &data, record,
                     {print, key_f5, print, key_f6, print, key_f7, print, key_esc});
    }
}

void proportion_case(const std::uint8_t* bytes, int size) {
    store::proportion_data data;
    store::proportion_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 39;
    put_file("PRO39.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::proportion_data_read(data, record);
    store::proportion_data decoded;
    store::proportion_data_clear(decoded);
    check((read == 0) == (store::proportion_data_decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    if (data.groups > 1) {
        analysis_run(biostat::proportion_entry, biostat::proportion_results, &data, record,
                     {print, key_f5, print, key_f6, print, key_f7, print, key_f8, print, key_esc});
    } else {
        analysis_run(biostat::proportion_entry, biostat::proportion_results, &data, record,
                     {print, key_f8, print, key_esc});
    }
}

void mean_case(const std::uint8_t* bytes, int size) {
    store::mean_data data;
    store::mean_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 0;
    put_file("MEA0.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::mean_data_read(data, record);
    if (read != 0) return;
    check(data.count1 >= 0 && data.count1 <= 200 && data.count2 >= 0 && data.count2 <= 200);
    check(data.paired == 0 || data.paired == 1);
    // Values that are not the missing value read back as counted; a file holding the missing
    // value itself as a value writes back shorter, never longer.
    unsigned char out[store::mean_file_limit];
    int written = store::mean_data_encode(data, out);
    check(written <= store::mean_file_base + 8 * (data.count1 + data.count2));
    analysis_run(biostat::mean_entry, biostat::mean_results, &data, record, {print, key_f8, print, key_esc});
}

void regression_case(const std::uint8_t* bytes, int size) {
    store::regression_data data;
    store::regression_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 12;
    put_file("REG12.DAT", bytes, static_cast<std::size_t>(size));
    if (store::regression_data_read(data, record) != 0) return;
    check(data.count >= 0 && data.count <= 200);
    unsigned char out[store::regression_file_limit];
    check(store::regression_data_encode(data, out) <= store::regression_file_base + 16 * data.count);
    // The report, the estimates and the scatter plot.
    analysis_run(biostat::regression_entry, biostat::regression_results, &data, record,
                 {print, key_f8, print, key_f6, print, key_esc});
}

// Survival: the rows read back close up and write back whole; then the Kaplan-Meier view, the
// estimates and the plot.
void sur_case(const std::uint8_t* bytes, int size) {
    auto data = std::make_unique<store::sur_data>();
    store::sur_data_clear(*data);
    long_title(*data);
    store::catalogue_record record;
    record.number = 7;
    put_file("SUR7.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::sur_data_read(*data, record);
    auto decoded = std::make_unique<store::sur_data>();
    store::sur_data_clear(*decoded);
    check((read == 0) == (store::sur_data_decode(*decoded, bytes, size) == 0));
    if (read != 0) return;
    std::vector<unsigned char> out(store::sur_file_limit);
    check(store::sur_data_encode(*data, out.data()) == size);
    check(std::memcmp(out.data(), bytes, static_cast<std::size_t>(size)) == 0);
    analysis_run(biostat::sur_entry, biostat::sur_results, data.get(), record,
                 {print, key_f8, print, key_f6, print, key_esc});
}

// A paired table or strata: read from the file and decoded from the bytes alike, a good one
// written back to the same bytes, then analysed through every view.
void agr_case(const std::uint8_t* bytes, int size) {
    store::agr_data data;
    store::agr_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 7;
    put_file("AGR7.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::agr_data_read(data, record);
    store::agr_data decoded;
    store::agr_data_clear(decoded);
    check((read == 0) == (store::agr_data_decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    unsigned char out[store::agr_file_size];
    check(store::agr_data_encode(data, out) == size && std::memcmp(out, bytes, store::agr_file_size) == 0);
    analysis_run(biostat::agr_entry, biostat::agr_results, &data, record, {print, key_esc});
}

void str_case(const std::uint8_t* bytes, int size) {
    store::str_data data;
    store::str_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 9;
    put_file("STR9.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::str_data_read(data, record);
    store::str_data decoded;
    store::str_data_clear(decoded);
    check((read == 0) == (store::str_data_decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    unsigned char out[store::str_file_size];
    check(store::str_data_encode(data, out) == size && std::memcmp(out, bytes, store::str_file_size) == 0);
    if (data.design == store::str_cohort) {
        analysis_run(biostat::str_entry, biostat::str_results, &data, record,
                     {print, key_f6, print, key_f8, print, key_esc});
    } else {
        analysis_run(biostat::str_entry, biostat::str_results, &data, record, {print, key_f8, print, key_esc});
    }
}

// An ROC curve: the patients read back in row order write back to the same file; then the areas,
// each cut-off table and the plot.
void roc_case(const std::uint8_t* bytes, int size) {
    auto data = std::make_unique<store::roc_data>();
    store::roc_data_clear(*data);
    long_title(*data);
    store::catalogue_record record;
    record.number = 4;
    put_file("ROC4.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::roc_data_read(*data, record);
    auto decoded = std::make_unique<store::roc_data>();
    store::roc_data_clear(*decoded);
    check((read == 0) == (store::roc_data_decode(*decoded, bytes, size) == 0));
    if (read != 0) return;
    std::vector<unsigned char> out(store::roc_file_limit);
    int written = store::roc_data_encode(*data, out.data());
    auto again = std::make_unique<store::roc_data>();
    store::roc_data_clear(*again);
    check(store::roc_data_decode(*again, out.data(), written) == 0);
    check(std::memcmp(again->cells, data->cells, sizeof data->cells) == 0);
    analysis_run(biostat::roc_entry, biostat::roc_results, data.get(), record,
                 {print, key_f5, print, key_f5, print, key_f6, print, key_esc});
}

// Incidence rates: the groups write back to the same bytes but for the names' last bytes; then the
// table of the groups and the estimates.
void rate_case(const std::uint8_t* bytes, int size) {
    store::rate_data data;
    store::rate_data_clear(data);
    long_title(data);
    store::catalogue_record record;
    record.number = 5;
    put_file("RAT5.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::rate_data_read(data, record);
    store::rate_data decoded;
    store::rate_data_clear(decoded);
    check((read == 0) == (store::rate_data_decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    unsigned char out[store::rate_file_size];
    check(store::rate_data_encode(data, out) == store::rate_file_size);
    store::rate_data again;
    store::rate_data_clear(again);
    check(store::rate_data_decode(again, out, store::rate_file_size) == 0);
    check(std::memcmp(again.cells, data.cells, sizeof data.cells) == 0 && again.groups == data.groups &&
          again.multiplier == data.multiplier);
    analysis_run(biostat::rate_entry, biostat::rate_results, &data, record, {print, key_f8, print, key_esc});
}

// Multiple regression: the rows read back close up and write back whole; then the coefficients
// and the estimates.
void mlr_case(const std::uint8_t* bytes, int size) {
    auto data = std::make_unique<store::mlr_data>();
    store::mlr_data_clear(*data);
    long_title(*data);
    store::catalogue_record record;
    record.number = 9;
    put_file("MLR9.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::mlr_data_read(*data, record);
    auto decoded = std::make_unique<store::mlr_data>();
    store::mlr_data_clear(*decoded);
    check((read == 0) == (store::mlr_data_decode(*decoded, bytes, size) == 0));
    if (read != 0) return;
    std::vector<unsigned char> out(store::mlr_file_limit);
    check(store::mlr_data_encode(*data, out.data()) == size);
    check(std::memcmp(out.data(), bytes, static_cast<std::size_t>(size)) == 0);
    analysis_run(biostat::mlr_entry, biostat::mlr_results, data.get(), record, {print, key_f8, print, key_esc});
}

void grp_case(const std::uint8_t* bytes, int size) {
    auto data = std::make_unique<store::grp_data>();
    store::grp_data_clear(*data);
    long_title(*data);
    store::catalogue_record record;
    record.number = 7;
    put_file("GRP7.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::grp_data_read(*data, record);
    auto decoded = std::make_unique<store::grp_data>();
    store::grp_data_clear(*decoded);
    check((read == 0) == (store::grp_data_decode(*decoded, bytes, size) == 0));
    if (read != 0) return;
    std::vector<unsigned char> out(store::grp_file_limit);
    check(store::grp_data_encode(*data, out.data()) == size);
    check(std::memcmp(out.data(), bytes, static_cast<std::size_t>(size)) == 0);
    analysis_run(biostat::grp_entry, biostat::grp_results, data.get(), record, {print, key_f8, print, key_esc});
}

// The catalogue: the list (moved through by the keys of the first bytes), then add, update,
// remove and withdraw, each checked against the file's length.
void catalogue_case(const std::uint8_t* bytes, int size) {
    put_file("TAB.DAT", bytes, static_cast<std::size_t>(size));
    long before = size;
    for (int k = 0; k < size && k < 8; ++k) {
        platform::key key = bytes[k] % 4 == 0   ? platform::key_up
                            : bytes[k] % 4 == 1 ? platform::key_down
                                                : platform::key_of('x');
        platform::memory_keys({key});
    }
    platform::memory_keys({platform::key_enter});
    store::catalogue_record record;
    int position = ui::catalogue_select("TAB.DAT", &record);
    check(position == -1 || (position >= 1 && position <= 40));
    if (position > 0) check(record.number >= 0 && record.number < 40 && record.title[60] == '\0');
    check(file_size("TAB.DAT") == before);

    store::catalogue_record added;
    std::memset(added.title, 'A', sizeof added.title);
    int add = store::catalogue_add("TAB.DAT", &added);
    long whole = before / 63;
    if (add == 0) {
        check(whole < 40 && added.number >= 0 && added.number < 40);
        check(file_size("TAB.DAT") == (whole + 1) * 63);
        check(store::catalogue_update("TAB.DAT", &added) == 0);
        check(store::catalogue_withdraw("TAB.DAT", &added) == 0);
        check(file_size("TAB.DAT") == whole * 63);
    } else {
        check(add == -3 && whole >= 40 && file_size("TAB.DAT") == before);
    }
    if (position > 0) {
        long length = file_size("TAB.DAT");
        check(store::catalogue_remove("TAB.DAT", &record) == 0);
        check(file_size("TAB.DAT") == length - 63);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch_directory_enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::file_case cases[] = {table_case, proportion_case, mean_case, regression_case, catalogue_case, sur_case,
                                     agr_case,   str_case,        roc_case,  rate_case,       mlr_case,       grp_case};
    fuzz::file_case_run(data, size, cases, 11);
    return 0;
}
