// The second-level menu of a kind of data set and its Create, Use and Delete actions.
#include "ui/data_set_workflow.h"

#include <cstdio>
#include <cstring>

#include "platform/dos_command.h"
#include "store/data_file_names.h"
#include "store/widths.h"
#include "ui/box.h"
#include "ui/catalogue_select.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace ui {
namespace {

void title_to_record(const data_set_kind& kind, store::catalogue_record& record) {
    std::memcpy(record.title, kind.title, store::title_width);
    record.title[store::title_width] = '\0';
}

// The entry walk until its data are saved (true) or Esc leaves it (false). A save that fails has
// shown its message ("Unable to write on the disk"); the walk then goes on where the analysis
// was asked for with every edit kept, so that room can be made on the disk and F2 pressed again.
bool walk_until_saved(const data_set_kind& kind, store::catalogue_record& record) {
    int element = 0;
    for (;;) {
        if (entry_walk_from(*kind.entry, kind.data, element) == entry_outcome::left) return false;
        title_to_record(kind, record);
        if (kind.kind->write(kind.data, record) >= 0) return true;
    }
}

// The edit loop shared by Use and by F2 on the results screen: show, edit, save, results.
void edit_loop(const data_set_kind& kind, store::catalogue_record& record) {
    for (;;) {
        entry_show(*kind.entry, kind.data);
        if (!walk_until_saved(kind, record)) return;
        if (kind.results(kind.data, record) == results_outcome::menu) return;
    }
}

// Run under the catalogue's lock once the record is gone: a new data set cannot take the number
// before its old file is deleted.
void data_file_delete(const store::catalogue_record& record, const void* prefix) {
    char name[store::data_file_name_size];
    char command[store::data_file_name_size + 4];
    std::snprintf(command, sizeof command, "DEL %s",
                  store::data_file_name(name, static_cast<const char*>(prefix), record.number));
    platform::dos_command(command);
}

// What the menu's actions work on: the kind, and the record of the data set in hand.
struct menu_context {
    const data_set_kind& kind;
    store::catalogue_record record;
};

template <void (*act)(const data_set_kind&, store::catalogue_record&)>
void run_action(void* context) {
    menu_context& c = *static_cast<menu_context*>(context);
    act(c.kind, c.record);
}

const menu_item items[] = {
    {"Create new data set", "Create a new data set for this analysis            ", nullptr,
     run_action<data_set_create>},
    {"Use existing data set", "Update and/or analyse a previously entered data set", nullptr, run_action<data_set_use>},
    {"Delete existing data set", "Delete a previously entered data set               ", nullptr,
     run_action<data_set_delete>},
    {"Quit", "Go back to previous menu                            ", nullptr, nullptr},
};

}  // namespace

void data_set_menu(const data_set_kind& kind) {
    const menu_table menu{kind.menu_title,
                          "<Esc>=Previous menu  <F1>=Help",
                          items,
                          sizeof items / sizeof items[0],
                          "men.hlp",
                          menu_return::first_item,
                          menu_return::same_item};
    menu_context context{kind, {}};
    menu_run(menu, &context);
}

void data_set_create(const data_set_kind& kind, store::catalogue_record& record) {
    // Said before anything is typed; adding checks again when the data set is saved.
    if (store::catalogue_full(kind.kind->catalogue_file)) return;
    kind.kind->clear(kind.data);
    ui::key_bar(kind.entry->key_hints, kind.entry->title);
    // The save gives the data set its number: its data file first, then its record.
    record.number = store::number_new;
    record.listed_title[0] = '\0';
    if (!walk_until_saved(kind, record)) return;
    if (kind.results(kind.data, record) == results_outcome::menu) return;
    edit_loop(kind, record);
}

void data_set_use(const data_set_kind& kind, store::catalogue_record& record) {
    if (catalogue_select(kind.kind->catalogue_file, &record) < 0) return;
    kind.kind->read(kind.data, record);  // a missing file has shown its message and left the cleared data
    edit_loop(kind, record);
}

void data_set_delete(const data_set_kind& kind, store::catalogue_record& record) {
    if (catalogue_select(kind.kind->catalogue_file, &record) < 0) return;
    const char* lines[] = {"Are you sure you want to delete these data?"};
    if (ui::confirm_box("CONFIRM", 1, lines, ui::choice_no) != ui::choice_yes) return;
    // The data file goes only with its catalogue entry, so no entry is left pointing at nothing.
    store::catalogue_remove(kind.kind->catalogue_file, &record, data_file_delete, kind.kind->name);
}

}  // namespace ui
