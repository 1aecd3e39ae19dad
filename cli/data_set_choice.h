// The data sets of a kind as list numbers them, and the one a command names: by its list
// position N, or by its title with --title T. What list, export, report and plot share.
#pragma once
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "store/catalogue_table.h"
#include "store/data_kinds.h"

namespace cli {

// The kind named (in any case), or nullptr after the usage fault "COMMAND: unknown kind".
const store::data_kind* kind_named(const std::string& name, const char* command);

// The listed records of the kind's catalogue in file order, as the list screen numbers them.
struct listed_records {
    store::catalogue_table table;
    std::vector<const store::catalogue_record*> records;
    store::catalogue_state state = store::catalogue_state::missing;
    int error_number = 0;  // why it is unreadable
};
void listed_of(const store::data_kind& kind, listed_records& listed);

// Why the catalogue cannot be listed ("cannot read TAB.DAT: Permission denied", "TAB.DAT is
// not a regular file", "TAB.DAT is damaged: ..."); empty when it is readable or missing.
std::string listing_fault(const store::data_kind& kind, const listed_records& listed);

// The data set a command named, read.
struct chosen_data_set {
    const store::data_kind* kind = nullptr;
    int position = 0;  // as list shows it, from 1
    store::catalogue_record record;
    void* data = nullptr;  // in the sets given, read from the data file
};

// Reads the data set of the kind options.operands[0] named by N (operands[1]) or, when
// --title was given, by its title, and says which it is on standard error ("corvale: TAB 2:
// Smoking"). The operands after those it took are left in rest. exit_done, or the status after
// the message: exit_usage for an unknown kind or a word that is not a list number; exit_fault
// for a catalogue that cannot be read, no data set of that number or title, two data sets of
// that title, or a data file that is missing or damaged.
int data_set_choose(const char* command, const command_options& options, store::data_sets& sets,
                    chosen_data_set& chosen, arguments& rest);

// The same without reading the data file (chosen.data stays nullptr): the record named, said on
// standard error, for a command that reads the file its own way.
int data_set_find(const char* command, const command_options& options, chosen_data_set& chosen, arguments& rest);

}  // namespace cli
