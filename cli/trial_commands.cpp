// verify_command and randomize_command: a trial of CLI.DAT named by its list number (or --title),
// its chain verified, or one patient randomized into it; the command says the verdict or the
// announcement, and what went wrong in its own words.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/data_set_choice.h"
#include "cli/messages.h"
#include "report/trial_report.h"
#include "store/cp437_text.h"
#include "store/trial_data.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_randomize.h"
#include "store/trial_verify.h"

namespace cli {
namespace {

// The name is returned as a std::string because the local buffer ends with the call; its 16
// characters must hold the longest name trial_file_name writes, with the closing null.
std::string file_of(int number) {
    char name[16];
    store::trial_file_name(number, name);
    return name;
}

// 1 gives "1 allocation"; 0 and 2 give "0 allocations" and "2 allocations".
std::string plural(int n, const char* one, const char* more) { return std::to_string(n) + " " + (n == 1 ? one : more); }

// Why the chain does not hold, in words.
std::string verdict_words(const store::trial_verification& v, const std::string& receipt) {
    std::string k = std::to_string(v.record);
    // Every case returns, and there is no default, so a compiler that checks switches over
    // enumerations can point out a verdict added later without words here. A value that matches no
    // case gets the general sentence at the end.
    switch (v.verdict) {
    case store::trial_verdict::intact: return "intact";
    case store::trial_verdict::missing: return "these data are no longer on disk";
    case store::trial_verdict::old_layout:
        return "a trial file of the old layout, whose records carry no hashes: there is no chain to verify";
    case store::trial_verdict::unknown_version:
        return "a trial file of another version, which this program cannot verify";
    case store::trial_verdict::not_a_trial: return "not a trial file (or shorter than a trial file's header)";
    case store::trial_verdict::definition_damaged:
        return "the trial's definition is damaged: a field is outside the range a definition allows";
    case store::trial_verdict::out_of_order:
        return "record " + k + " carries the sequence number " + std::to_string(v.sequence) +
               ": a record was removed, added or moved before it";
    case store::trial_verdict::record_changed:
        // Record 1 has no record before it: its hash starts from the trial's definition, so a
        // mismatch there can come from either. For record 5 the words name record 4's hash
        // instead.
        return v.record == 1 ? "record 1: its hash does not follow from the trial's definition and the record's "
                               "content: the definition or the record was changed"
                             : "record " + k + ": its hash does not follow from record " +
                                   std::to_string(v.record - 1) + "'s hash and its own content: the record was changed";
    case store::trial_verdict::record_damaged:
        return "record " + k + ": its hash holds but a field of it is outside the trial's definition";
    case store::trial_verdict::header_changed:
        return "the header's last hash is not the hash of allocation " + std::to_string(v.header_count) +
               ", the last it counts: the header was changed";
    case store::trial_verdict::records_missing:
        // The header counts more than the file holds: with 12 counted and 10 present, the last 2
        // are reported as removed. The next case is the opposite, more records than counted.
        return "the header counts " + plural(v.header_count, "allocation", "allocations") + " but the file holds " +
               std::to_string(v.records) + ": the last " + std::to_string(v.header_count - v.records) + " were removed";
    case store::trial_verdict::records_beyond:
        return "the file holds " + plural(v.records, "allocation", "allocations") + " but the header counts " +
               std::to_string(v.header_count) + ": records were added beyond it";
    case store::trial_verdict::receipt_missing:
        return "no allocation's hash begins with " + receipt + ": the allocation of that receipt is not in the file";
    case store::trial_verdict::header_not_written:
        return "the header could not be brought up to date with the last allocation";
    }
    return "cannot be verified";
}

// Takes "--last HEX" out of the arguments: exit_done, or the usage fault.
int receipt_taken(arguments& args, std::string& receipt) {
    // The loop runs through all the arguments, not just to the first --last, so that a second one
    // is refused instead of being taken for an operand.
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] != "--last") continue;
        // An empty receipt means that none has been read yet, which is also how verify_command
        // passes on that --last was not given.
        if (!receipt.empty()) return usage_fault("verify: --last is given twice");
        if (k + 1 >= args.size()) return usage_fault("verify: --last needs the receipt's hex digits after it");
        receipt = args[k + 1];
        if (!store::trial_hex_digits(receipt))
            return usage_fault("verify: '" + receipt + "' is not a receipt: 1 to 64 hex digits are needed");
        // The option and its value go out together, so the later reading of options sees neither.
        args.erase(args.begin() + static_cast<long>(k), args.begin() + static_cast<long>(k) + 2);
        // The erase moved the next argument into place k, and stepping back keeps the loop from
        // skipping it. At k = 0 the unsigned index wraps round and ++k brings it back to 0.
        --k;
    }
    return exit_done;
}

// The trial named by the options' operands (CLI and N, or CLI with --title).
int trial_found(const char* command, const command_options& options, chosen_data_set& chosen, arguments& rest) {
    // The folder is entered before the search, and a failure there ends the command with that
    // status. What the operands hold beyond the trial's own name comes back in rest.
    if (int status = data_folder_enter(options, false); status != exit_done) return status;
    return data_set_find(command, options, chosen, rest);
}

// Only A to Z are changed. The bytes of other UTF-8 letters pass through, so accented letters
// still have to match in their case.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// The levels of "<factor>=<level>" words, every factor of the trial given once and each level one
// of its own (names compared without their case): exit_done, or exit_fault after the message.
int levels_read(const store::trial_definition& d, const arguments& words, std::int32_t* levels) {
    // A level of 0 means "not given yet" and real levels count from 1, so the caller must hand in
    // levels set to 0. Every check for a repeated or missing factor rests on this.
    for (const std::string& word : words) {
        // The first equals sign divides the word, so a level may contain one but a factor name may
        // not: "dose=a=b" is factor "dose", level "a=b".
        std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            return fault("randomize: '" + word + "' is not <factor>=<level> (one chart number comes first)");
        std::string factor = lower(word.substr(0, equals)), level = lower(word.substr(equals + 1));
        int f = 0;
        while (f < d.factor_count && lower(store::field_utf8(d.factors[f].name)) != factor) ++f;
        if (f == d.factor_count)
            return fault("randomize: the trial has no factor '" + word.substr(0, equals) + "'" +
                         (d.factor_count == 0 ? " (it has no strata factors)" : ""));
        if (levels[f] != 0) return fault("randomize: the factor '" + word.substr(0, equals) + "' is given twice");
        // The loop ends at the first match, and the index is stored plus 1: the second level, l =
        // 1, is kept as 2.
        for (int l = 0; l < d.factors[f].level_count && levels[f] == 0; ++l)
            if (lower(store::field_utf8(d.factors[f].levels[l])) == level) levels[f] = l + 1;
        if (levels[f] == 0) {
            std::string known;
            for (int l = 0; l < d.factors[f].level_count; ++l)
                known += (l == 0 ? "" : ", ") + store::field_utf8(d.factors[f].levels[l]);
            return fault("randomize: '" + word.substr(equals + 1) + "' is not a level of " +
                         store::field_utf8(d.factors[f].name) + " (" + known + ")");
        }
    }
    // This runs after all the words are read, so a mistyped word is reported before a missing
    // factor. A trial without factors passes with no words.
    for (int f = 0; f < d.factor_count; ++f)
        if (levels[f] == 0)
            return fault("randomize: the level of " + store::field_utf8(d.factors[f].name) + " is missing: give " +
                         store::field_utf8(d.factors[f].name) + "=<level>");
    return exit_done;
}

// The report's line is in the code page of the stored fields and is turned into UTF-8 for the
// terminal. A new allocation and one found already in the trial are both announced through here.
std::string announcement_utf8(const store::trial_data& trial, const store::trial_allocation& allocation) {
    return store::field_utf8(report::trial_announcement_line(trial, allocation).c_str());
}

// A short write gives exit_fault without a message. stdout is buffered, so exit_done says that the
// text was accepted, not that it has reached its destination.
int printed(const std::string& line) {
    std::string text = line + "\n";
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? exit_done : exit_fault;
}

}  // namespace

// The receipt is taken out first, from a copy because the given arguments are const; the general
// option reader then gets a command line without --last.
int verify_command(const arguments& given) {
    arguments args = given;
    std::string receipt;
    if (int status = receipt_taken(args, receipt); status != exit_done) return status;
    command_options options;
    if (int status = command_options_read(args, "verify", takes_title, options); status != exit_done) return status;
    // With --title the title stands in for the list number, so one operand is left instead of two.
    // The count must be exact, as verify takes nothing further.
    if (options.operands.size() != (options.title_given ? 1u : 2u))
        return usage_fault(options.title_given ? "verify: CLI is needed with --title T"
                                               : "verify: CLI and N are needed");
    if (lower(options.operands[0]) != "cli") return usage_fault("verify: only trials (CLI) have a chain to verify");
    chosen_data_set chosen;
    arguments rest;
    if (int status = trial_found("verify", options, chosen, rest); status != exit_done) return status;
    std::string file = file_of(chosen.record.number);
    // Checking can also write: header_updated reports that an allocation the header had not
    // counted was added to its count. An empty receipt asks for the chain alone.
    store::trial_verification v = store::trial_verify(chosen.record.number, receipt);
    // Any verdict but intact ends the command here, so the two remarks below go with an intact
    // chain and do not change its exit status.
    if (v.verdict != store::trial_verdict::intact) return fault(file + ": " + verdict_words(v, receipt));
    if (v.header_updated)
        say(file + ": allocation " + std::to_string(v.records) +
            " was written but not yet counted by the header (a program ended between the two): it is counted now");
    if (v.unfinished_bytes > 0)
        say(file + ": " + std::to_string(v.unfinished_bytes) +
            " bytes of an allocation that was never finished follow the last one; the next randomization removes "
            "them");
    return printed("intact, " + plural(v.records, "allocation", "allocations"));
}

// The checks run from the command line to the trial's definition, and trial_randomize is called
// after all of them have passed, so a mistyped argument leaves the trial as it was.
int randomize_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "randomize", takes_title, options); status != exit_done) return status;
    // This is a minimum, not an exact count, because the <factor>=<level> words follow the chart
    // number.
    std::size_t least = options.title_given ? 1 : 2;
    if (options.operands.size() < least)
        return usage_fault(options.title_given ? "randomize: the chart number is needed with --title T"
                                               : "randomize: N and the chart number are needed");
    // The user does not type CLI for this command, but the search expects it as the first operand,
    // as verify has it. It goes in after the count above, which would otherwise be one too high.
    options.operands.insert(options.operands.begin(), "CLI");
    chosen_data_set chosen;
    arguments rest;
    if (int status = trial_found("randomize", options, chosen, rest); status != exit_done) return status;
    store::trial_patient patient;
    std::string why;
    // The count was checked before the search; this check is on what the search left over, and
    // rest[0] and rest.begin() + 1 below depend on it.
    if (rest.empty()) return usage_fault("randomize: the chart number is needed");
    const std::string& chart = rest[0];
    if (!store::field_from_utf8(chart, patient.chart_number, store::trial_patient_width, why))
        return fault("randomize: the chart number " + why);
    // A chart number of spaces fits the field but identifies nobody, so it is refused like an
    // empty one.
    if (chart.find_first_not_of(' ') == std::string::npos) return fault("randomize: the chart number is empty");
    // The command takes no patient name, so the field is filled as blank instead of being left
    // unset.
    store::field_blank(patient.patient_name, store::trial_patient_width);
    std::string file = file_of(chosen.record.number);
    store::trial_data trial;
    // The definition is read here to turn the level words into numbers. trial_randomize gets the
    // trial's number, not this copy, and the announcement uses the trial it returns.
    int read = store::trial_definition_read(chosen.record.number, trial);
    if (read == store::data_missing) return fault(file + ": these data are no longer on disk");
    if (read != 0) return fault(file + ": these data are damaged on disk");
    if (int status = levels_read(trial.definition, arguments(rest.begin() + 1, rest.end()), patient.levels);
        status != exit_done)
        return status;
    store::randomize_result result = store::trial_randomize(chosen.record.number, patient);
    switch (result.outcome) {
    case store::randomize_outcome::allocated:
        // The allocation stands even though the header lags behind it, so this is a remark and the
        // command still succeeds.
        if (result.header_behind)
            say(file + ": the header could not be brought up to date; the next randomization or verify does it");
        return printed(announcement_utf8(result.trial, result.allocation));
    case store::randomize_outcome::already_in_trial:
        // The earlier allocation is printed as for a new patient, but the status is a fault, so a
        // script can tell that nobody was randomized by this call.
        if (printed(announcement_utf8(result.trial, result.allocation)) != exit_done) return exit_fault;
        return fault("randomize: chart number " + chart + " is in the trial already: its allocation is above, " +
                     "nothing was written");
    case store::randomize_outcome::missing: return fault(file + ": these data are no longer on disk");
    case store::randomize_outcome::damaged: return fault(file + ": these data are damaged on disk");
    // The suggested command uses the position in the list, which is what verify takes, while the
    // file name comes from the record's number; the two can differ.
    case store::randomize_outcome::chain_broken:
        return fault(file + ": the end of its chain does not hold: nobody was randomized (corvale verify CLI " +
                     std::to_string(chosen.position) + " says why)");
    case store::randomize_outcome::unidentified: return fault("randomize: the chart number is empty");
    case store::randomize_outcome::level_missing: return fault("randomize: a level is not one of its factor's");
    case store::randomize_outcome::no_random:
        return fault("randomize: the system's random generator cannot be read: nobody was randomized");
    case store::randomize_outcome::not_written:
        return fault(file + ": cannot write the allocation: nobody was randomized");
    }
    // Each outcome above returns, so this is reached only by a value outside them.
    return exit_fault;
}

}  // namespace cli
