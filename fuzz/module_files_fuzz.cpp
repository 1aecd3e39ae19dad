// libFuzzer target for the readers of the module data files: decision analysis "DCS<n>.DAT", the
// clinical trial "CLI<n>.DAT", meta-analysis "MET<n>.DAT" and the reviews of means "MEC<n>.DAT"
// and of published estimates "MEG<n>.DAT". The first byte chooses the file, the rest is its
// bytes, read in a scratch directory with the screen in memory. What a reader accepts is analysed
// as the program would: the results screens walked and printed, the trial's patient list paged
// and printed, the pooled results of a review computed and laid out.
#include <cstdint>
#include <cstring>

#include "decision/decision_entry.h"
#include "decision/decision_results.h"
#include "fuzz/analysis_run.h"
#include "fuzz/fuzz_support.h"
#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "platform/random_source.h"
#include "report/pooled_lines.h"
#include "report/review_effects.h"
#include "report/trial_report.h"
#include "stats/study_effects.h"
#include "store/decision_data.h"
#include "store/decision_file.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "store/trial_file.h"
#include "store/trial_randomize.h"
#include "store/trial_verify.h"
#include "store/widths.h"
#include "trials/patient_list.h"
#include "trials/trial_state.h"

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

// The pooled results of effects, laid out as the views lay them out: every record within its
// table, and a study left out weighing nothing.
void pooled_check(const stats::pooled_result& pooled, const report::result_lines& lines) {
    check(pooled.pooled >= 0 && pooled.pooled <= pooled.studies);
    check(lines.count >= 0 && lines.count <= report::result_line_limit);
    for (int k = 0; k < pooled.studies; ++k) {
        if (!pooled.study[k].present) check(pooled.weight_fixed[k] == 0 && pooled.weight_reml[k] == 0);
    }
}

// A decision data file reads whole or not at all (a short one, or one holding numbers no field
// could, clears the data, title kept); what was read writes back to bytes that read back to the
// same bytes.
void decision_case(const std::uint8_t* bytes, int size) {
    platform::memory_keys({' ', ' '});
    store::decision_set set;
    store::decision_data_clear(set);
    std::memset(set.title, 'T', store::title_width);
    store::catalogue_record record;
    record.number = 3;
    put_file("DCS3.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::decision_data_read(set, record);
    check(read == 0 || read == -1);
    check(size >= store::decision_data_size || read == -1);
    check(set.title[0] == 'T' && set.title[store::title_width] == '\0');
    if (read != 0) return;
    unsigned char once[store::decision_data_size], twice[store::decision_data_size];
    store::decision_data_encode(set.record, once);
    store::decision_data what{};
    store::decision_data_decode(once, what);
    store::decision_data_encode(what, twice);
    check(std::memcmp(once, twice, sizeof once) == 0);
    // The report, printed, and the graph.
    analysis_run(decision::decision_entry, decision::decision_results, &set, record, {print, key_f5, key_esc});
}

// The trial file reads whole or not at all, in either layout; what does not read never verifies
// as intact. A chained definition and its records go to bytes that read back to the same bytes the
// second time. A patient randomized into a file that verifies leaves one that verifies with one
// record more. The patient list, each page printed, Enter on the last one leaving it.
void trial_case(const std::uint8_t* bytes, int size) {
    put_file("CLI3.DAT", bytes, static_cast<std::size_t>(size));
    platform::random_fixed(1);
    store::trial_data trial;
    int read = store::trial_file_read(3, trial);
    check(read == 0 || read == store::trial_damaged);
    store::trial_verification before = store::trial_bytes_verify(bytes, static_cast<std::size_t>(size), "");
    if (read != 0) {
        check(before.verdict != store::trial_verdict::intact);
        return;
    }
    if (trial.layout == store::trial_layout::chained) {
        unsigned char once[store::trial_definition_size], twice[store::trial_definition_size];
        store::trial_definition_to_bytes(trial, once);
        store::trial_data again;
        check(store::trial_definition_from_bytes(once, again));
        store::trial_definition_to_bytes(again, twice);
        check(std::memcmp(once, twice, sizeof once) == 0);
        for (const store::trial_allocation& a : trial.allocations) {
            unsigned char first[store::trial_record_size], second[store::trial_record_size];
            store::trial_record_to_bytes(a, first);
            store::trial_allocation back;
            check(store::trial_record_from_bytes(first, trial.definition, back));
            store::trial_record_to_bytes(back, second);
            check(std::memcmp(first, second, sizeof first) == 0);
        }
    }
    store::trial_patient patient;
    std::memcpy(patient.chart_number, "fuzz", 5);
    for (int f = 0; f < trial.definition.factor_count; ++f) patient.levels[f] = 1;
    store::randomize_result randomized = store::trial_randomize(3, patient);
    if (before.verdict == store::trial_verdict::intact && randomized.outcome == store::randomize_outcome::allocated) {
        store::trial_verification after = store::trial_verify(3, "");
        check(after.verdict == store::trial_verdict::intact && after.records == before.records + 1);
    }
    // The patient list, each page printed.
    platform::memory_console_start();
    trials::trial_in_hand in_hand;
    trials::trial_clear(in_hand);
    in_hand.record.number = 3;
    store::trial_file_read(3, in_hand.trial);
    int pages = report::trial_list_pages(in_hand.trial);
    for (int k = 0; k < pages; ++k) fuzz::script_keys({print, platform::key_enter});
    trials::patient_list(in_hand);
    check(platform::memory_keys_left() == 0);
}

// Reading the file and decoding its bytes agree; a good file encodes to bytes that decode and
// encode again to the same bytes.
void meta_case(const std::uint8_t* bytes, int size) {
    platform::memory_keys({' ', ' '});
    store::meta_data data;
    store::meta_data_clear(data);
    store::catalogue_record record;
    record.number = 7;
    put_file("MET7.DAT", bytes, static_cast<std::size_t>(size));
    int read = store::meta_data_read(data, record);
    store::meta_data decoded;
    store::meta_data_clear(decoded);
    check((read == 0) == (store::meta_data_decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    unsigned char once[store::meta_file_size_second], twice[store::meta_file_size_second];
    int bytes_out = store::meta_data_encode(data, once);
    check(bytes_out == (store::meta_data_first_layout(data) ? store::meta_file_size : store::meta_file_size_second));
    store::meta_data again;
    store::meta_data_clear(again);
    check(store::meta_data_decode(again, once, bytes_out) == 0);
    check(store::meta_data_encode(again, twice) == bytes_out);
    check(std::memcmp(once, twice, static_cast<std::size_t>(bytes_out)) == 0);
    std::memset(data.title, 'T', store::title_width);
    if (!analysis_run(meta::meta_entry, meta::meta_results, &data, record, {print, key_f6, key_f7, key_esc})) return;
    // The random-effects pooling of the same studies.
    stats::study_counts counts[store::meta_studies];
    store::meta_counts_of(data, counts);
    stats::study_effect effects[store::meta_studies];
    for (int k = 0; k < data.studies; ++k) effects[k] = stats::log_odds_ratio_effect(counts[k]);
    stats::pooled_result pooled = stats::pool_studies(data.studies, effects);
    double weights[store::meta_studies];
    stats::mantel_haenszel_weights(data.studies, counts, weights);
    stats::pooled_estimate risk_ratio = stats::mantel_haenszel_risk_ratio(data.studies, counts);
    pooled_check(pooled, report::random_effects_view_lines(pooled, risk_ratio));
}

// A review of means or of published estimates: its file, its reader and decoder, its effects and
// whether they are log ratios.
template <class D>
struct review_kind {
    const char* file;
    void (*clear)(D& data);
    int (*read)(D& data, const store::catalogue_record& record);
    int (*decode)(D& data, const unsigned char* bytes, int size);
    int (*effects)(const D& data, stats::study_effect* out);
    bool (*ratio)(const D& data);
};

// Read and decoded alike; what was read pooled and laid out.
template <class D>
void review_case(const review_kind<D>& kind, const std::uint8_t* bytes, int size) {
    platform::memory_keys({' ', ' '});
    D data;
    kind.clear(data);
    store::catalogue_record record;
    record.number = 5;
    put_file(kind.file, bytes, static_cast<std::size_t>(size));
    int read = kind.read(data, record);
    D decoded;
    kind.clear(decoded);
    check((read == 0) == (kind.decode(decoded, bytes, size) == 0));
    if (read != 0) return;
    stats::study_effect effects[store::meta_studies];
    int studies = kind.effects(data, effects);
    stats::pooled_result pooled = stats::pool_studies(studies, effects);
    pooled_check(pooled, report::pooled_view_lines(pooled, kind.ratio(data)));
}

void mec_case(const std::uint8_t* bytes, int size) {
    const review_kind<store::mec_data> means{"MEC5.DAT",           store::mec_data_clear,
                                             store::mec_data_read, store::mec_data_decode,
                                             report::mec_effects,  [](const store::mec_data&) { return false; }};
    review_case(means, bytes, size);
}

void meg_case(const std::uint8_t* bytes, int size) {
    const review_kind<store::meg_data> published{
        "MEG5.DAT",           store::meg_data_clear,
        store::meg_data_read, store::meg_data_decode,
        report::meg_effects,  [](const store::meg_data& data) { return data.head.kind == 1; }};
    review_case(published, bytes, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch_directory_enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::file_case cases[] = {decision_case, trial_case, meta_case, mec_case, meg_case};
    fuzz::file_case_run(data, size, cases, 5);
    return 0;
}
