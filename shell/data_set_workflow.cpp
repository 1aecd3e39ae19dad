// The second-level menu of a kind of data set and its Create, Use and Delete actions.
#include "shell/data_set_workflow.h"

#include <cstdio>
#include <cstring>

#include "platform/dos_command.h"
#include "shell/data_set_add.h"
#include "shell/data_file_names.h"
#include "stored/widths.h"
#include "ui/box.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace shell {
namespace {

constexpr const char* menu_hints = "<Esc>=Previous menu  <F1>=Help";
constexpr const char* menu_help = "men.hlp";

constexpr int item_count = 4;

constexpr const char* items[item_count] = {
    "Create new data set",
    "Use existing data set",
    "Delete existing data set",
    "Quit",
};

constexpr const char* descriptions[item_count] = {
    "Create a new data set for this analysis            ",
    "Update and/or analyse a previously entered data set",
    "Delete a previously entered data set               ",
    "Go back to previous menu                            ",
};

using action = void (*)(const data_set_kind&, catalogue_record&);
// Runs parallel to items and descriptions, so a new entry needs the same place in all three. The
// nullptr stands for Quit, which data_set_menu takes as the order to return.
constexpr action actions[item_count] = {data_set_create, data_set_use, data_set_delete, nullptr};

void title_to_record(const data_set_kind& kind, catalogue_record& record) {
    std::memcpy(record.title, kind.title, stored::title_width);
    record.title[stored::title_width] = '\0';
}

// The opposite direction of title_to_record: used after a selection, when the catalogue holds the
// title and the data set in memory does not yet.
void record_to_title(const catalogue_record& record, const data_set_kind& kind) {
    std::memcpy(kind.title, record.title, stored::title_width);
    kind.title[stored::title_width] = '\0';
}

// The edit loop shared by Use and by F2 on the results screen: show, edit, save, results.
void edit_loop(const data_set_kind& kind, catalogue_record& record) {
    for (;;) {
        entry_show(*kind.entry, kind.data);
        // 13 means the data are complete and the analysis was asked for. Anything else, such as
        // Esc, leaves before the write below, so the edits of this round are not saved.
        if (entry_walk(*kind.entry, kind.data) != 13) return;
        // The title may have been edited on the screen, so the record gets it before write is
        // called with that record.
        title_to_record(kind, record);
        if (kind.write(kind.data, record) < 0) return;
        // 13 from the results screen asks for another round of editing; any other result ends the
        // loop and leads back to the menu.
        if (kind.results(kind.data, record) != 13) return;
    }
}

}  // namespace

void data_set_menu(const data_set_kind& kind) {
    catalogue_record record;
    int start = 1;
    for (;;) {
        ui::key_bar(menu_hints, kind.menu_title);
        int choice = ui::menu_choose(item_count, items, descriptions, start);
        // A negative choice asks for help and carries the item it was asked on: -3 shows the help
        // and then opens the menu again on item 3.
        if (choice < 0) {
            ui::help_show(menu_help);
            start = -choice;
            continue;
        }
        // Zero has to be tested first, because choice - 1 would otherwise index before the start
        // of actions.
        if (choice == 0 || actions[choice - 1] == nullptr) return;
        actions[choice - 1](kind, record);
        start = 1;
    }
}

void data_set_create(const data_set_kind& kind, catalogue_record& record) {
    // The data buffer is shared by all actions of this kind, so values from the data set used
    // before must go before entry starts.
    kind.clear(kind.data);
    ui::key_bar(kind.entry->key_hints, kind.entry->title);
    if (entry_walk(*kind.entry, kind.data) != 13) return;
    title_to_record(kind, record);
    // Only this first save goes through data_set_add; later rounds in edit_loop call kind.write
    // with the same record.
    if (data_set_add(kind.catalogue_file, record, kind.write, kind.data) < 0) return;
    if (kind.results(kind.data, record) != 13) return;
    edit_loop(kind, record);
}

void data_set_use(const data_set_kind& kind, catalogue_record& record) {
    if (catalogue_select(kind.catalogue_file, &record) < 0) return;
    // The order matters: clear wipes the title too, so the title is copied from the record after
    // it, and before read, so that a data set whose file cannot be read still shows its title.
    kind.clear(kind.data);
    record_to_title(record, kind);
    kind.read(kind.data, record);  // a missing file has shown its message and left the cleared data
    edit_loop(kind, record);
}

void data_set_delete(const data_set_kind& kind, catalogue_record& record) {
    if (catalogue_select(kind.catalogue_file, &record) < 0) return;
    const char* lines[] = {"Are you sure you want to delete these data?"};
    // Every answer other than an explicit yes keeps the data set.
    if (ui::confirm_box("CONFIRM", 1, lines, ui::choice_no) != ui::choice_yes) return;
    // The data file goes only with its catalogue entry, so no entry is left pointing at nothing.
    if (catalogue_remove(kind.catalogue_file, &record) != 0) return;
    char name[data_file_name_size];
    // The 4 extra bytes are for "DEL "; the NUL is already counted in the name size. Prefix "TAB"
    // and number 7 give "DEL TAB7.DAT".
    char command[data_file_name_size + 4];
    std::snprintf(command, sizeof command, "DEL %s", data_file_name(name, kind.data_prefix, record.number));
    platform::dos_command(command);
}

}  // namespace shell
