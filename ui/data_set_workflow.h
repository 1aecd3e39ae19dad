// The create / use / delete workflow that every kind of data set shares: the second-level menu,
// the entry screen, saving (catalogue record and data file), the results loop and deleting.
// A module describes its kind of data set with one table entry and calls data_set_menu.
#pragma once

#include "store/catalogue.h"
#include "store/data_kinds.h"
#include "ui/entry_screen.h"
#include "ui/results_screen.h"

namespace ui {

struct data_set_kind {
    const char* menu_title;        // key bar title of the second-level menu, e.g. "Table Analysis"
    const store::data_kind* kind;  // its catalogue, its data files and their operations
    void* data;                    // the module's data set, handed to every operation and screen below
    char* title;                   // its title buffer (60 characters and a NUL)
    const entry_screen* entry;     // shown, then walked
    results_outcome (*results)(void* data, const store::catalogue_record& record);  // the results screen
};

// Runs the second-level menu ("Create new data set", "Use existing data set",
// "Delete existing data set", "Quit") until Esc or Quit. F1 shows "men.hlp".
void data_set_menu(const data_set_kind& kind);

// The three actions, each ending where the menu is shown again.
void data_set_create(const data_set_kind& kind, store::catalogue_record& record);
void data_set_use(const data_set_kind& kind, store::catalogue_record& record);
void data_set_delete(const data_set_kind& kind, store::catalogue_record& record);

}  // namespace ui
