// The kinds of data set, one table entry each: the code, the catalogue, the data file's reader
// and writer, the CSV layout both ways and the check of the entry screen.
#pragma once
#include <cstring>
#include <string>

#include "store/agr_data.h"
#include "store/catalogue.h"
#include "store/csv_table.h"
#include "store/decision_data.h"
#include "store/grp_data.h"
#include "store/mean_data.h"
#include "store/mec_data.h"
#include "store/meg_data.h"
#include "store/meta_data.h"
#include "store/mlr_data.h"
#include "store/proportion_data.h"
#include "store/rate_data.h"
#include "store/regression_data.h"
#include "store/roc_data.h"
#include "store/str_data.h"
#include "store/sur_data.h"
#include "store/table_data.h"
#include "store/trial_data.h"

namespace store {

// One data set of each kind, handed to the kinds' functions below.
struct data_sets {
    table_data table;
    proportion_data proportion;
    mean_data mean;
    regression_data regression;
    store::decision_set decision;
    store::meta_data meta;
    store::mec_data mec;
    store::meg_data meg;
    store::grp_data groups;
    store::sur_data sur;
    agr_data agr;
    str_data str;
    roc_data roc;
    rate_data rate;
    store::mlr_data mlr;
    store::trial_data trial;
};

struct data_kind {
    const char* name;  // "TAB": the catalogue "TAB.DAT", the data files "TAB<n>.DAT"
    const char* catalogue_file;
    // The kind's data set among sets: the data that every function below takes.
    void* (*data_in)(data_sets& sets);
    // Clears the data set in memory, its title included.
    void (*clear)(void* data);
    // Reads the record's data file and its title into the data set, cleared first: 0, or negative
    // (missing: the data set stays cleared under the title; or damaged).
    int (*read)(void* data, const store::catalogue_record& record);
    // The data set read as CSV text.
    std::string (*csv_of)(const void* data);
    // Fills the data set (the title given, 60 characters padded) from the table with the
    // checks of the entry screen; false with the error, the data set then being of no use. A
    // value that the entry screen would change (and say so) is changed, and said in notices.
    bool (*from_csv)(void* data, const csv_table& table, const char* title, csv_error& error,
                     std::vector<csv_error>& notices);
    // Writes the data set as the data file of the record and its title into the catalogue.
    int (*write)(void* data, store::catalogue_record& record);
    // Whether the data set can be analysed, as the entry screen decides it on F2 (and what that
    // check then sets, such as the counts of values); the last word on imported data.
    data_check (*check)(void* data);
};

// The table entry's functions for a kind whose data set is of type T, the member of data_sets
// that holds it, with its clear, read and write operations.
template <class T, T data_sets::*member>
void* kind_data(data_sets& sets) {
    return &(sets.*member);
}

template <class T, void (*clear)(T&)>
void kind_clear(void* data) {
    clear(*static_cast<T*>(data));
}

// Reads the record's data file into a cleared data set under the record's title.
template <class T, void (*clear)(T&), int (*read)(T&, const catalogue_record&)>
int kind_read(void* data, const catalogue_record& record) {
    T& set = *static_cast<T*>(data);
    clear(set);
    std::memcpy(set.title, record.title, sizeof set.title);
    return read(set, record);
}

template <class T, int (*write)(const T&, catalogue_record&)>
int kind_write(void* data, catalogue_record& record) {
    return write(*static_cast<const T*>(data), record);
}

// "TAB", "PRO", "MEA", "REG", "DCS", "MET", "MEC", "MEG", "GRP", "SUR", "AGR", "STR", "ROC",
// "RAT", "MLR" and "CLI"; nullptr for another name.
const data_kind* data_kind_named(const std::string& name);

// The kinds' names for messages: "TAB, PRO, MEA, REG, DCS, MET, MEC, MEG, GRP, SUR, AGR, STR, ROC, RAT,
// MLR or CLI".
const char* data_kind_names();

extern const data_kind table_kind;
extern const data_kind proportion_kind;
extern const data_kind mean_kind;
extern const data_kind regression_kind;
extern const data_kind decision_kind;
extern const data_kind meta_kind;
extern const data_kind mean_sd_kind;
extern const data_kind estimate_kind;
extern const data_kind grp_kind;
extern const data_kind sur_kind;
extern const data_kind agreement_kind;
extern const data_kind stratified_kind;
extern const data_kind roc_kind;
extern const data_kind rate_kind;
extern const data_kind mlr_kind;
extern const data_kind trial_kind;

}  // namespace store
