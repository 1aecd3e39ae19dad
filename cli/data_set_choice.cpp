// kind_named, listed_of, listing_fault and data_set_choose.
#include "cli/data_set_choice.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "cli/messages.h"
#include "store/cp437_text.h"
#include "store/data_file_names.h"
#include "store/widths.h"

namespace cli {
namespace {

// stat follows symbolic links and succeeds for a folder as well, so true means only that the name,
// taken relative to the current folder, exists. Whether it holds usable data is left to kind.read.
bool file_present(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0;
}

// The list position (from 1) of the record titled title, or 0 with the message given.
int position_titled(const store::data_kind& kind, const listed_records& listed, const std::string& title,
                    std::string& message) {
    char field[store::title_width + 1];
    std::string why;
    std::string quoted = "\"" + title + "\"";
    // The typed title is brought into the catalogue's own form first, so that the search compares
    // two fields of the same width. A title that has no such form cannot match a record, and the
    // reason is passed on in the message.
    if (!store::field_from_utf8(title, field, store::title_width, why)) {
        message = why + ": no data set of " + kind.catalogue_file + " has that title";
        return 0;
    }
    std::vector<int> found;
    // All title_width bytes are compared, so upper and lower case count as different. The search
    // goes on after a match because titles need not be unique, and a command must not pick one of
    // several silently.
    for (std::size_t k = 0; k < listed.records.size(); ++k)
        if (std::memcmp(listed.records[k]->title, field, store::title_width) == 0)
            found.push_back(static_cast<int>(k) + 1);
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        message = std::string(kind.catalogue_file) + " lists no data set titled " + quoted;
        return 0;
    }
    std::string numbers;
    // The separator depends on the place in the list: positions 2, 5 and 7 give "", ", " and " and
    // ", so "2, 5 and 7"; two positions give "2 and 5".
    for (std::size_t k = 0; k < found.size(); ++k)
        numbers += (k == 0 ? "" : k + 1 == found.size() ? " and " : ", ") + std::to_string(found[k]);
    message = std::to_string(found.size()) + " data sets of " + kind.catalogue_file + " are titled " + quoted + " (" +
              numbers + "): name one by its number";
    return 0;
}

}  // namespace

const store::data_kind* kind_named(const std::string& name, const char* command) {
    std::string upper = name;
    // Just the letters a to z are changed, whatever the locale. The name as typed is kept for the
    // message.
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const store::data_kind* kind = store::data_kind_named(upper);
    if (kind == nullptr)
        usage_fault(std::string(command) + ": unknown kind '" + name + "' (" + store::data_kind_names() + ")");
    return kind;
}

// The records point into listed.table, so a copy of listed would still point into the original's
// table. A position counts listed records only: with the first and third of three records listed,
// the third is data set 2.
void listed_of(const store::data_kind& kind, listed_records& listed) {
    listed.records.clear();
    listed.state = store::catalogue_table_state(kind.catalogue_file, listed.table, listed.error_number);
    for (int k = 0; k < listed.table.count; ++k)
        if (listed.table.listed[k]) listed.records.push_back(&listed.table.records[k]);
}

std::string listing_fault(const store::data_kind& kind, const listed_records& listed) {
    std::string name = kind.catalogue_file;
    switch (listed.state) {
    case store::catalogue_state::readable:
    case store::catalogue_state::missing: return "";
    case store::catalogue_state::not_regular: return name + " is not a regular file (a folder, a FIFO or a device)";
    case store::catalogue_state::unreadable: return "cannot read " + name + ": " + std::strerror(listed.error_number);
    case store::catalogue_state::damaged:
        return name + " is damaged: " + std::to_string(listed.table.length) + " bytes, " +
               std::to_string(listed.records.size()) + " readable records of " +
               std::to_string(store::catalogue_record_size) + " bytes";
    }
    // Reached only by a state that the switch does not name.
    return "";
}

int data_set_find(const char* command, const command_options& options, chosen_data_set& chosen, arguments& rest) {
    const arguments& operands = options.operands;
    chosen.kind = operands.empty() ? nullptr : kind_named(operands[0], command);
    if (chosen.kind == nullptr) return exit_usage;
    const store::data_kind& kind = *chosen.kind;
    // With --title the kind is the only operand taken, so a second word such as a file name stays
    // in rest.
    std::size_t taken = options.title_given ? 1 : 2;
    if (operands.size() < taken) return usage_fault(std::string(command) + ": KIND and N (or --title T) are needed");
    int position = 0;
    if (!options.title_given) {
        const std::string& number = operands[1];
        // sscanf alone would accept "2x", "+2" or "02". Writing the number back and comparing
        // refuses them: "02" reads as 2, which gives "2" and not "02".
        if (std::sscanf(number.c_str(), "%d", &position) != 1 || std::to_string(position) != number || position < 1)
            return usage_fault(std::string(command) + ": '" + number + "' is not a data-set number");
    }
    rest.assign(operands.begin() + static_cast<long>(taken), operands.end());
    listed_records listed;
    listed_of(kind, listed);
    // A damaged catalogue is not refused here: a record of it that is still listed can be chosen.
    if (listed.state == store::catalogue_state::unreadable || listed.state == store::catalogue_state::not_regular)
        return fault(listing_fault(kind, listed));
    if (options.title_given) {
        std::string message;
        position = position_titled(kind, listed, options.title, message);
        if (position == 0) return fault(message);
    } else if (position > static_cast<int>(listed.records.size())) {
        return fault(std::string(kind.catalogue_file) + " lists no data set " + operands[1]);
    }
    chosen.position = position;
    // The record is copied because listed, with the table its pointers lead into, ends with this
    // call. The position is at least 1 and at most the number of records by now, so the index is
    // in range.
    chosen.record = *listed.records[static_cast<std::size_t>(position - 1)];
    say(std::string(kind.name) + " " + std::to_string(position) + ": " + store::field_utf8(chosen.record.title));
    return exit_done;
}

int data_set_choose(const char* command, const command_options& options, store::data_sets& sets,
                    chosen_data_set& chosen, arguments& rest) {
    if (int status = data_set_find(command, options, chosen, rest); status != exit_done) return status;
    const store::data_kind& kind = *chosen.kind;
    char data_file[store::data_file_name_size];
    store::data_file_name(data_file, kind.name, chosen.record.number);
    // Any negative result of read is reported as damage, so a file that is gone is looked for
    // first to get its own message.
    if (!file_present(data_file)) return fault(std::string(data_file) + ": these data are no longer on disk");
    // The data belong to sets and must not be used after it is gone. The pointer is set before the
    // read, so it says nothing about success: callers go by the status.
    chosen.data = kind.data_in(sets);
    if (kind.read(chosen.data, chosen.record) < 0)
        return fault(std::string(data_file) + ": these data are damaged on disk");
    return exit_done;
}

}  // namespace cli
