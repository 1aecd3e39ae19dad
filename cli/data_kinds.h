// The kinds of data set the command reads and writes as CSV, one table entry each: the
// catalogue, the data file's reader and writer, and the CSV layout both ways.
#pragma once
#include <string>

#include "cli/csv_table.h"
#include "shell/catalogue.h"

namespace cli {

struct data_kind {
    const char* name;            // "TAB": the catalogue "TAB.DAT", the data files "TAB<n>.DAT"
    const char* catalogue_file;
    // Reads the record's data file into the kind's data set: 0, or negative (missing or damaged).
    int (*read)(const shell::catalogue_record& record);
    // The data set read as CSV text.
    std::string (*csv_of)();
    // Fills the kind's data set (the title given, 60 characters padded) from the table with the
    // checks of the entry screen; false with the error, the data set then being of no use. A
    // value that the entry screen would change (and say so) is changed, and said in notices.
    bool (*from_csv)(const csv_table& table, const char* title, csv_error& error, std::vector<csv_error>& notices);
    // Writes the kind's data set as the data file of the record and its title into the catalogue.
    int (*write)(shell::catalogue_record& record);
};

// "TAB", "PRO", "MEA", "REG", "DCS" and "MET"; nullptr for another name.
const data_kind* data_kind_named(const std::string& name);

// The kinds' names for messages: "TAB, PRO, MEA, REG, DCS or MET".
const char* data_kind_names();

extern const data_kind table_kind;
extern const data_kind proportion_kind;
extern const data_kind mean_kind;
extern const data_kind regression_kind;
extern const data_kind decision_kind;
extern const data_kind meta_kind;

}  // namespace cli
