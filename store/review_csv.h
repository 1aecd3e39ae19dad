// What the CSV layouts of the mean-difference and published-estimate data sets share: a header,
// one row per study under its name (with its subgroup last when a study has one), the kind of
// effect as "# note,yes|no" and the three names on note lines.
#pragma once
#include <string>
#include <vector>

#include "store/csv_table.h"
#include "store/review_head.h"

namespace store {

struct review_layout {
    const char* const* header;  // the column names, the study's first
    int columns;
    const char* kind_note;      // "standardized", "ratio": kind 1 is yes
    const char* name_notes[3];  // the outcome (or measure), treatment and control names
};

// The header, one row per study (its name, then its cells), the kind and the names.
std::string review_csv_of(const store::review_head& head, const review_layout& layout,
                          const std::vector<std::vector<std::string>>& study_cells);

// Reads the notes and the rows into the head (1 to 100 studies, each row of the layout's columns
// under its name, and the subgroup column when the header has it), handing each row to row_from
// for the rest of its cells; false with the error.
bool review_head_from(store::review_head& head, const csv_table& table, const review_layout& layout,
                      bool (*row_from)(void* data, int study, const csv_record& row, char separator, csv_error& error),
                      void* data, csv_error& error);

// The error on the cell: the text of the cell, then why.
csv_error review_cell_fault(const csv_record& row, int column, const char* why);

}  // namespace store
