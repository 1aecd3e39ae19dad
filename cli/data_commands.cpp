// list_command, export_command, report_command and import_command: the data sets of the data folder (the current
// directory, or that of --dir) through the store's catalogues and data files; the command says what went wrong in its
// own words.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/csv_files.h"
#include "cli/data_set_choice.h"
#include "cli/kind_reports.h"
#include "cli/messages.h"
#include "report/report_sinks.h"
#include "report/result_rows.h"
#include "store/cp437_text.h"
#include "store/data_file_names.h"
#include "store/data_set_add.h"
#include "store/notice.h"
#include "store/widths.h"

namespace cli {
namespace {

std::string located(const std::string& file, const store::csv_error& e) {
    char at[64] = "";
    if (e.line > 0 && e.column > 0) std::snprintf(at, sizeof at, ":%d: column %d: ", e.line, e.column);
    else if (e.line > 0) std::snprintf(at, sizeof at, ":%d: ", e.line);
    else std::snprintf(at, sizeof at, ": ");
    return file + at + e.what;
}

void print_entry(int position, const store::catalogue_record& record) {
    std::printf("%d\t%s\n", position, store::field_utf8(record.title).c_str());
}

// The title given, or the file's name without its folder and its extension ("stdin" for "-").
std::string title_of(const std::string& file, const command_options& options) {
    if (options.title_given) return options.title;
    if (file == "-") return "stdin";
    std::string name = file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The notices of the store during a save, and the errno of the moment each was given.
struct told_notices {
    bool too_many = false, unable = false, damaged = false;
    int error_number = 0;
};
told_notices told;

void notice_taken(store::notice n) {
    if (n == store::notice::too_many_data_sets) told.too_many = true;
    if (n == store::notice::data_damaged) told.damaged = true;
    if (n == store::notice::unable_to_write) {
        told.unable = true;
        told.error_number = errno;
    }
}

std::string too_many_words(const store::data_kind& kind) {
    return std::string(kind.catalogue_file) + " already holds " + std::to_string(store::catalogue_limit) +
           " data sets, the most it can; delete one first";
}

// Why the save of a new data set failed, in the words of its notices.
std::string save_fault(const store::data_kind& kind) {
    if (told.too_many) return too_many_words(kind);
    if (told.damaged) return std::string(kind.catalogue_file) + " is not a regular file (a folder, a FIFO or a device)";
    std::string why = "cannot write the data set into " + std::string(kind.catalogue_file) + " and its data file";
    if (::access(".", W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        return why + ": the folder is read-only";
    if (::access(kind.catalogue_file, F_OK) == 0 && ::access(kind.catalogue_file, W_OK) != 0)
        return why + ": " + kind.catalogue_file + " is read-only";
    if (told.error_number == ENOSPC || told.error_number == EDQUOT) return why + ": the disk is full";
    return told.error_number != 0 ? why + ": " + std::strerror(told.error_number) : why;
}

// The numbers below the one a new data set took whose data file is a folder: said, with why
// the data set took its number.
void blocked_numbers_said(const store::data_kind& kind, int number) {
    for (int n = 0; n < number; ++n) {
        if (!store::data_number_blocked(kind.catalogue_file, n)) continue;
        char name[store::data_file_name_size], taken[store::data_file_name_size];
        store::data_file_name(name, kind.name, n);
        store::data_file_name(taken, kind.name, number);
        say(std::string(name) + " is a folder, not a data file: the data set is kept in " + taken);
    }
}

// The data set of the kind from the CSV document, with the checks of its entry screen: false
// with the error.
bool data_set_from(const store::data_kind& kind, const store::csv_document& document,
                   const store::catalogue_record& record, void* data, store::csv_table& table,
                   std::vector<store::csv_error>& notices, store::csv_error& error) {
    notices.clear();
    return store::csv_table_of(document, table, error) && kind.from_csv(data, table, record.title, error, notices);
}

}  // namespace

int list_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "list", 0, options); status != exit_done) return status;
    if (options.operands.size() != 1) return usage_fault("list: one KIND is needed");
    const store::data_kind* kind = kind_named(options.operands[0], "list");
    if (kind == nullptr) return exit_usage;
    if (int status = data_folder_enter(options, false); status != exit_done) return status;
    listed_records listed;
    listed_of(*kind, listed);
    for (std::size_t k = 0; k < listed.records.size(); ++k) print_entry(static_cast<int>(k) + 1, *listed.records[k]);
    std::string why = listing_fault(*kind, listed);
    return why.empty() ? exit_done : fault(why);
}

int export_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "export", takes_title | takes_plain, options); status != exit_done)
        return status;
    std::size_t least = options.title_given ? 1 : 2;
    if (options.operands.size() < least || options.operands.size() > least + 1)
        return usage_fault(options.title_given ? "export: KIND is needed with --title T, then FILE if any"
                                               : "export: KIND and N are needed, then FILE if any");
    if (kind_named(options.operands[0], "export") == nullptr) return exit_usage;
    // FILE is where the command was given, as the FILE of import is, whatever folder --dir names.
    std::string file = options.operands.size() > least ? options.operands[least] : "";
    if (options.dir_given && !file.empty() && file != "-" && file[0] != '/')
        file = (std::filesystem::current_path() / file).string();
    if (int status = data_folder_enter(options, false); status != exit_done) return status;
    auto sets = std::make_unique<store::data_sets>();
    chosen_data_set chosen;
    arguments rest;
    if (int status = data_set_choose("export", options, *sets, chosen, rest); status != exit_done) return status;
    std::string csv = chosen.kind->csv_of(chosen.data);
    return csv_file_write(file, options.plain ? store::csv_without_notes(csv) : csv);
}

int report_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "report", takes_title | takes_csv, options); status != exit_done)
        return status;
    if (options.operands.size() != (options.title_given ? 1u : 2u))
        return usage_fault(options.title_given ? "report: KIND is needed with --title T"
                                               : "report: KIND and N are needed");
    if (kind_named(options.operands[0], "report") == nullptr) return exit_usage;
    if (int status = data_folder_enter(options, false); status != exit_done) return status;
    auto sets = std::make_unique<store::data_sets>();
    chosen_data_set chosen;
    arguments rest;
    if (int status = data_set_choose("report", options, *sets, chosen, rest); status != exit_done) return status;
    if (options.csv) {
        // The report written nowhere, its estimate and test lines kept as data.
        report::result_capture capture;
        report::report_target target;
        std::FILE* nowhere = std::fopen("/dev/null", "w");
        if (nowhere == nullptr) return fault("cannot open /dev/null");
        report_of (*chosen.kind)(report::utf8_sink(target, nowhere), chosen.data);
        std::fclose(nowhere);
        std::string csv = report::results_csv(capture.rows);
        if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0)
            return fault(std::string("cannot write the output: ") + std::strerror(errno));
        return exit_done;
    }
    report::report_target target;
    report_of (*chosen.kind)(report::utf8_sink(target, stdout), chosen.data);
    if (target.failed || std::fflush(stdout) != 0)
        return fault(std::string("cannot write the output: ") + std::strerror(errno));
    return exit_done;
}

int import_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "import", takes_title, options); status != exit_done) return status;
    if (options.operands.size() != 2) return usage_fault("import: KIND and FILE are needed");
    const store::data_kind* kind = kind_named(options.operands[0], "import");
    if (kind == nullptr) return exit_usage;
    const std::string& file = options.operands[1];
    std::string text;
    if (int status = csv_file_read(file, text); status != exit_done) return status;
    if (int status = data_folder_enter(options, true); status != exit_done) return status;
    store::csv_document document;
    store::csv_error error;
    if (!store::csv_parse(text, document, error)) return fault(located(file, error));
    store::catalogue_record record;
    std::string title_text = title_of(file, options);
    if (!store::field_from_utf8(title_text, record.title, store::title_width, error.what))
        return fault(file + ": the title " + error.what);
    // A first column under an empty header is R's row names, left out; unless the data set reads
    // only with it (the names of a table's rows under a row variable left blank).
    store::csv_document without_row_names = document;
    bool row_names = store::csv_row_names_drop(without_row_names);
    store::csv_table table;
    std::vector<store::csv_error> notices;
    auto sets = std::make_unique<store::data_sets>();
    void* data = kind->data_in(*sets);
    if (!data_set_from(*kind, row_names ? without_row_names : document, record, data, table, notices, error)) {
        store::csv_error fault_found = error;
        if (row_names) store::csv_error_in_file(table, fault_found);
        if (!row_names || !data_set_from(*kind, document, record, data, table, notices, error))
            return fault(located(file, fault_found));
        row_names = false;
    }
    // The checks above name the place of a fault; the entry screen's own check has the last word.
    if (store::data_check check = kind->check(data); !check.complete()) return fault(file + ": " + check_words(check));
    listed_records listed;
    listed_of(*kind, listed);
    if (listed.state == store::catalogue_state::unreadable || listed.state == store::catalogue_state::not_regular)
        return fault(file + ": " + listing_fault(*kind, listed));
    if (listed.table.whole >= store::catalogue_limit) return fault(file + ": " + too_many_words(*kind));
    if (row_names) say(file + ": the first column has no header: it is taken as row names and left out");
    for (store::csv_error& notice : notices) {
        if (row_names) store::csv_error_in_file(table, notice);
        say(located(file, notice));
    }
    told = told_notices{};
    store::notice_handler before = store::notices_to(notice_taken);
    int added = store::data_set_add(record, kind->write, data);
    store::notices_to(before);
    if (added < 0) return fault(file + ": " + save_fault(*kind));
    blocked_numbers_said(*kind, record.number);
    listed_of(*kind, listed);
    for (std::size_t k = 0; k < listed.records.size(); ++k)
        if (listed.records[k]->number == record.number) print_entry(static_cast<int>(k) + 1, record);
    return exit_done;
}

}  // namespace cli
