// The trial file at 10,000 allocations, minimization over two factors: one randomization through
// the command line (`corvale randomize`, the program started, the trial read, the chain's end
// checked, the record and the header written and flushed), the same randomization in process, and
// verify of the whole chain. Targets: 10 ms for a randomization, 50 ms for verify.
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "platform/random_source.h"
#include "store/byte_order.h"
#include "store/catalogue.h"
#include "store/data_field.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_randomize.h"
#include "store/trial_verify.h"

// POSIX has the program declare environ itself; randomized_by_command passes it to posix_spawn, so
// the child runs with this process's environment.
extern char** environ;

namespace {

// string::copy writes no terminator and stops at width characters, so a shorter text leaves the
// rest of the field as field_blank made it, and a longer one is cut. An empty text gives a blank
// field.
void named(char* field, const std::string& text, int width) {
    store::field_blank(field, width);
    text.copy(field, static_cast<std::size_t>(width));
}

// Trial 0 of CLI.DAT: two arms by minimization over Sex and Site, with n allocations chained.
bool trial_written(int n) {
    store::trial_data trial;
    store::trial_data_clear(trial);
    store::trial_definition& d = trial.definition;
    named(d.treatment_names[0], "Placebo", store::name_width);
    named(d.treatment_names[1], "Aspirin", store::name_width);
    d.method = store::trial_method::minimization;
    d.factor_count = 2;
    named(d.factors[0].name, "Sex", store::name_width);
    named(d.factors[0].levels[0], "M", store::name_width);
    named(d.factors[0].levels[1], "F", store::name_width);
    d.factors[0].level_count = 2;
    named(d.factors[1].name, "Site", store::name_width);
    for (int l = 0; l < 3; ++l) {
        std::string site = "Site ";
        site.push_back(static_cast<char>('A' + l));
        named(d.factors[1].levels[l], site, store::name_width);
    }
    d.factors[1].level_count = 3;
    if (store::trial_file_create(0, trial) != 0) return false;
    std::string file(static_cast<std::size_t>(store::trial_header_size), '\0');
    auto* header = reinterpret_cast<unsigned char*>(file.data());
    store::trial_definition_to_bytes(trial, header);
    unsigned char last[store::trial_hash_size];
    // The chain starts from the header as it stands here, before the count and the last hash are
    // put into it below; taken after them, the first link would be a different one.
    store::trial_first_hash(header, last);
    std::string records;
    for (int k = 1; k <= n; ++k) {
        store::trial_allocation a;
        a.sequence = k;
        named(a.patient_name, "", store::trial_patient_width);
        char chart[16];
        std::snprintf(chart, sizeof chart, "P%d", k);
        named(a.chart_number, chart, store::trial_patient_width);
        // Treatments and levels are numbered from 1 and follow from k alone; no minimization runs
        // here. k = 1 gives treatment 2 with levels 2 and 2, k = 6 gives treatment 1 with levels 1
        // and 1, and the pattern repeats every six records.
        a.treatment = 1 + k % 2;
        a.levels[0] = 1 + k % 2;
        a.levels[1] = 1 + k % 3;
        std::snprintf(a.time, sizeof a.time, "Thu Jan  1 10:00:00 2026");
        unsigned char record[store::trial_record_size];
        store::trial_record_to_bytes(a, record);
        // The previous link goes in through last and the new one comes out in its place. It is
        // then stored behind the record's content and carried into the next turn, so the records
        // have to be built in sequence.
        store::trial_link_hash(last, record, last);
        std::memcpy(record + store::trial_record_content_size, last, sizeof last);
        records.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    // The count and the last hash are known only after the loop. They must be set before the
    // records are appended: header points into file's buffer, which += may move.
    store::put_u64(header + store::trial_count_offset, static_cast<std::uint32_t>(n), 4);
    std::memcpy(header + store::trial_last_hash_offset, last, sizeof last);
    file += records;
    std::FILE* out = std::fopen("CLI0.DAT", "wb");
    if (out == nullptr) return false;
    bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    store::catalogue_record record;
    named(record.title, "Benchmark trial", store::title_width);
    // fclose stands first so that the stream is closed even after a short write, and its result
    // counts because buffered bytes may fail only then. The catalogue gets its entry only once the
    // file is complete.
    return std::fclose(out) == 0 && written && store::catalogue_add("CLI.DAT", &record) == 0;
}

// corvale randomize 1 <chart> Sex=M Site='Site B', its output thrown away: its exit status.
int randomized_by_command(const std::string& program, int chart) {
    char number[16];
    std::snprintf(number, sizeof number, "Q%d", chart);
    // The arguments go to the program without a shell, so the blank in Site B needs no quotes.
    // Trial 1 of the command line is the one the calls in process name as 0.
    const char* args[] = {program.c_str(), "randomize", "1", number, "Sex=M", "Site=Site B", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output and errors of the child go to /dev/null, so they neither mix with the figures nor add
    // a terminal's time to them.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Waiting for the child puts its whole run into the measured time. A child that could not be
    // started, or that ended by a signal, gives -1, which the caller counts as a failure like any
    // status other than 0.
    if (spawned != 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The exit status is 0 with every figure under its target, 1 when one is missed, and 2 when the
// set-up, a randomization or the verify failed.
int main() {
    const std::string program = CORVALE_BIN_DIR "/corvale";
    const char* tmp = std::getenv("TMPDIR");
    std::string folder_pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/corvale_trial_benchXXXXXX";
    // mkdtemp writes the folder's name over the X's, so it needs a writable buffer with its own
    // terminator. The trial's files have relative names, hence the chdir, which the spawned
    // program inherits.
    std::vector<char> folder(folder_pattern.begin(), folder_pattern.end());
    folder.push_back('\0');
    if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.data()) != 0) {
        std::perror("mkdtemp");
        return 2;
    }
    if (!trial_written(10000)) {
        std::fputs("cannot write the trial of 10,000 allocations\n", stderr);
        return 2;
    }
    // Both randomization benchmarks count on from this number, and their prefixes Q and R differ
    // from the P of the written records, so no chart number comes twice.
    int chart = 0;
    bool failed = false;
    // After a first failure the || skips the remaining runs. The times then mean nothing, and main
    // returns 2 before printing them.
    double command =
        bench::milliseconds_per_call([&] { failed = failed || randomized_by_command(program, ++chart) != 0; });
    double in_process = bench::milliseconds_per_call([&] {
        store::trial_patient patient;
        char number[16];
        std::snprintf(number, sizeof number, "R%d", ++chart);
        named(patient.chart_number, number, store::trial_patient_width);
        named(patient.patient_name, "", store::trial_patient_width);
        patient.levels[0] = 2;
        patient.levels[1] = 1;
        failed = failed || store::trial_randomize(0, patient).outcome != store::randomize_outcome::allocated;
    });
    store::trial_verification last;
    // Verify comes last, so it reads the 10,000 written records and those the two benchmarks
    // before it added; last keeps the result of the final call.
    double verify = bench::milliseconds_per_call([&] { last = store::trial_verify(0, ""); });
    failed = failed || last.verdict != store::trial_verdict::intact;
    // The process steps out of the temporary folder before deleting it, and does so before looking
    // at failed, so a failed run leaves no folder behind either.
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder.data());
    if (failed) {
        std::fputs("a randomization or the verify failed\n", stderr);
        return 2;
    }
    struct figure {
        const char* what;
        double ms, target;
    } figures[] = {
        {"corvale randomize, 10,000 allocations", command, 10},
        {"trial_randomize in process, 10,000", in_process, 10},
        {"verify, 10,000 allocations and more", verify, 50},
    };
    bool over = false;
    for (const figure& f : figures) {
        bool missed = f.ms >= f.target;
        over = over || missed;
        std::printf("%-46s %9.3f ms  (target %g ms)%s\n", f.what, f.ms, f.target, missed ? "  OVER" : "");
    }
    std::printf("(%d allocations at the end)\n", last.records);
    return over ? 1 : 0;
}
