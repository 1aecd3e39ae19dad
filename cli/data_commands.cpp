// list_command, export_command, report_command and import_command: the data sets of the data folder (the current
// directory) through the store's catalogues and data files; the command says what went wrong in its own words.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/kind_reports.h"
#include "report/report_sinks.h"
#include "report/result_rows.h"
#include "store/catalogue_table.h"
#include "store/cp437_text.h"
#include "store/data_file_names.h"
#include "store/data_kinds.h"
#include "store/data_set_add.h"
#include "store/widths.h"

namespace cli {
namespace {

constexpr long csv_size_most = 4 << 20;

int fault(const std::string& message) {
    std::fprintf(stderr, "corvale: %s\n", message.c_str());
    return exit_fault;
}

std::string located(const std::string& file, const store::csv_error& e) {
    char at[64] = "";
    if (e.line > 0 && e.column > 0) std::snprintf(at, sizeof at, ":%d: column %d: ", e.line, e.column);
    else if (e.line > 0) std::snprintf(at, sizeof at, ":%d: ", e.line);
    else std::snprintf(at, sizeof at, ": ");
    return file + at + e.what;
}

const store::data_kind* kind_of(const std::string& name, const char* command) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const store::data_kind* kind = store::data_kind_named(upper);
    if (kind == nullptr)
        usage_fault(std::string(command) + ": unknown kind '" + name + "' (" + store::data_kind_names() + ")");
    return kind;
}

// The listed records of the kind's catalogue in file order, as the list screen numbers them.
struct listed_records {
    store::catalogue_table table;
    std::vector<const store::catalogue_record*> records;
};

void listed_of(const store::data_kind& kind, listed_records& listed) {
    listed.records.clear();
    if (!store::catalogue_table_load(kind.catalogue_file, listed.table)) return;
    for (int k = 0; k < listed.table.count; ++k)
        if (listed.table.listed[k]) listed.records.push_back(&listed.table.records[k]);
}

void print_entry(int position, const store::catalogue_record& record) {
    std::printf("%d\t%s\n", position, store::field_utf8(record.title).c_str());
}

bool file_present(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0;
}

bool text_write(const std::string& file, const std::string& text) {
    if (file.empty() || file == "-")
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written;
}

bool text_read(const std::string& file, std::string& text) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return false;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0 && static_cast<long>(text.size()) <= csv_size_most)
        text.append(buffer, n);
    bool read = !std::ferror(in);
    std::fclose(in);
    return read;
}

// Reads data set number (as list numbers them) of the kind into its place in sets: exit_done with
// data pointing at it, or the status of the fault after its message.
int data_set_of(const store::data_kind& kind, const std::string& number, const char* command, store::data_sets& sets,
                void*& data) {
    int position = 0;
    if (std::sscanf(number.c_str(), "%d", &position) != 1 || std::to_string(position) != number || position < 1)
        return usage_fault(std::string(command) + ": '" + number + "' is not a data-set number");
    listed_records listed;
    listed_of(kind, listed);
    if (position > static_cast<int>(listed.records.size()))
        return fault(std::string(kind.catalogue_file) + " lists no data set " + number);
    const store::catalogue_record& record = *listed.records[static_cast<std::size_t>(position - 1)];
    char data_file[store::data_file_name_size];
    store::data_file_name(data_file, kind.name, record.number);
    if (!file_present(data_file)) return fault(std::string(data_file) + ": these data are no longer on disk");
    data = kind.data_in(sets);
    if (kind.read(data, record) < 0) return fault(std::string(data_file) + ": these data are damaged on disk");
    return exit_done;
}

// The title given, or the file's name without its folder and its extension.
std::string title_of(const std::string& file, const std::string* given) {
    if (given != nullptr) return *given;
    std::string name = file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

int list_command(const arguments& args) {
    if (args.size() != 1) return usage_fault("list: one KIND is needed");
    const store::data_kind* kind = kind_of(args[0], "list");
    if (kind == nullptr) return exit_usage;
    listed_records listed;
    listed_of(*kind, listed);
    for (std::size_t k = 0; k < listed.records.size(); ++k) print_entry(static_cast<int>(k) + 1, *listed.records[k]);
    return exit_done;
}

int export_command(const arguments& args) {
    if (args.size() < 2 || args.size() > 3) return usage_fault("export: KIND and N are needed, then FILE if any");
    const store::data_kind* kind = kind_of(args[0], "export");
    if (kind == nullptr) return exit_usage;
    auto sets = std::make_unique<store::data_sets>();
    void* data = nullptr;
    if (int status = data_set_of(*kind, args[1], "export", *sets, data); status != exit_done) return status;
    std::string file = args.size() == 3 ? args[2] : "";
    if (!text_write(file, kind->csv_of(data))) return fault("cannot write " + (file.empty() ? "the output" : file));
    return exit_done;
}

int report_command(const arguments& args) {
    arguments plain;
    bool as_csv = false;
    for (const std::string& a : args) {
        if (a == "--csv") as_csv = true;
        else plain.push_back(a);
    }
    if (plain.size() != 2) return usage_fault("report: KIND and N are needed");
    const store::data_kind* kind = kind_of(plain[0], "report");
    if (kind == nullptr) return exit_usage;
    auto sets = std::make_unique<store::data_sets>();
    void* data = nullptr;
    if (int status = data_set_of(*kind, plain[1], "report", *sets, data); status != exit_done) return status;
    if (as_csv) {
        // The report written nowhere, its estimate and test lines kept as data.
        report::result_capture capture;
        report::report_target target;
        std::FILE* nowhere = std::fopen("/dev/null", "w");
        if (nowhere == nullptr) return fault("cannot open /dev/null");
        report_of (*kind)(report::utf8_sink(target, nowhere), data);
        std::fclose(nowhere);
        std::string csv = report::results_csv(capture.rows);
        if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0)
            return fault("cannot write the output");
        return exit_done;
    }
    report::report_target target;
    report_of (*kind)(report::utf8_sink(target, stdout), data);
    if (target.failed || std::fflush(stdout) != 0) return fault("cannot write the output");
    return exit_done;
}

int import_command(const arguments& args) {
    arguments plain;
    const std::string* title = nullptr;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--title" && k + 1 < args.size()) {
            title = &args[++k];
        } else if (args[k].size() > 1 && args[k][0] == '-') {
            return usage_fault("import: unknown option '" + args[k] + "'");
        } else {
            plain.push_back(args[k]);
        }
    }
    if (plain.size() != 2) return usage_fault("import: KIND and FILE are needed");
    const store::data_kind* kind = kind_of(plain[0], "import");
    if (kind == nullptr) return exit_usage;
    const std::string& file = plain[1];
    std::string text;
    if (!text_read(file, text)) return fault("cannot read " + file + ": " + std::strerror(errno));
    if (static_cast<long>(text.size()) > csv_size_most) return fault(file + ": the file is too large for a data set");
    store::csv_document document;
    store::csv_table table;
    store::csv_error error;
    if (!store::csv_parse(text, document, error) || !store::csv_table_of(document, table, error))
        return fault(located(file, error));
    store::catalogue_record record;
    std::string title_text = title_of(file, title);
    if (!store::field_from_utf8(title_text, record.title, store::title_width, error.what))
        return fault(file + ": the title " + error.what);
    std::vector<store::csv_error> notices;
    auto sets = std::make_unique<store::data_sets>();
    void* data = kind->data_in(*sets);
    if (!kind->from_csv(data, table, record.title, error, notices)) return fault(located(file, error));
    // The checks above name the place of a fault; the entry screen's own check has the last word.
    if (store::data_check check = kind->check(data); !check.complete()) return fault(file + ": " + check_words(check));
    listed_records listed;
    listed_of(*kind, listed);
    if (listed.table.whole >= store::catalogue_limit)
        return fault(file + ": " + kind->catalogue_file + " already holds " + std::to_string(store::catalogue_limit) +
                     " data sets, the most it can; delete one first");
    for (const store::csv_error& notice : notices) std::fprintf(stderr, "corvale: %s\n", located(file, notice).c_str());
    int added = store::data_set_add(record, kind->write, data);
    if (added < 0)
        return fault(std::string("cannot write the data set into ") + kind->catalogue_file + " and its data file");
    listed_of(*kind, listed);
    for (std::size_t k = 0; k < listed.records.size(); ++k)
        if (listed.records[k]->number == record.number) print_entry(static_cast<int>(k) + 1, record);
    return exit_done;
}

}  // namespace cli
