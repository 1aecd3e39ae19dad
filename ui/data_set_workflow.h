// The create / use / delete workflow that every kind of data set shares: the second-level menu,
// the entry screen, saving (catalogue record and data file), the results loop and deleting.
// A module describes its kind of data set with one table entry and calls data_set_menu.
#pragma once

#include "store/catalogue.h"
#include "ui/entry_screen.h"

namespace ui {

struct data_set_kind {
    const char* menu_title;      // key bar title of the second-level menu, e.g. "Table Analysis"
    const char* catalogue_file;  // e.g. "TAB.DAT"
    const char* data_prefix;     // the data file is "<prefix><number>.DAT", e.g. "TAB"
    void* data;                  // the module's data set, handed to every callback and screen below
    char* title;                 // its title buffer (60 characters and a NUL)
    void (*clear)(void* data);   // clears the data set in memory (title included)
    int (*read)(void* data,
                const store::catalogue_record& record);         // reads the data file: 0, or negative after its message
    int (*write)(void* data, store::catalogue_record& record);  // writes the data file and updates the catalogue title
    const entry_screen* entry;                                  // shown, then walked (27 leaves, 13 analyses)
    int (*results)(void* data, const store::catalogue_record& record);  // results screen: 27 (menu) or 13 (edit again)
};

// Runs the second-level menu ("Create new data set", "Use existing data set",
// "Delete existing data set", "Quit") until Esc or Quit. F1 shows "men.hlp".
void data_set_menu(const data_set_kind& kind);

// The three actions, each ending where the menu is shown again.
void data_set_create(const data_set_kind& kind, store::catalogue_record& record);
void data_set_use(const data_set_kind& kind, store::catalogue_record& record);
void data_set_delete(const data_set_kind& kind, store::catalogue_record& record);

}  // namespace ui
