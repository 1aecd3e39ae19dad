// catalogue_select: the titles of a catalogue as a list of the kit to choose from, on rows 3 to 21
// (0-based).
#include "ui/catalogue_select.h"
#include "store/catalogue.h"
#include "store/catalogue_table.h"
#include "store/data_file_io.h"

#include <cstdio>

#include "ui/list_screen.h"
#include "ui/screen.h"

namespace ui {
namespace {

// The listed records in file order.
struct list_entries {
    int count = 0;
    const store::catalogue_record* entries[store::catalogue_limit] = {};
};

void list_from_table(const store::catalogue_table& table, list_entries& list) {
    for (int k = 0; k < table.count; ++k)
        if (table.listed[k]) list.entries[list.count++] = &table.records[k];
}

// One list line from column 1: "%3d - " and the title. A control byte of a damaged title is shown
// as a blank rather than moving the cursor.
void draw_line(const void* rows, int index, int row, bool current) {
    const store::catalogue_record& record = *static_cast<const list_entries*>(rows)->entries[index];
    ui::cursor_to(row, 1);
    if (current) ui::attr_reverse();
    char number[16];
    std::snprintf(number, sizeof number, "%3d - ", index + 1);
    ui::put_string(number);
    for (const char* p = record.title; *p != '\0'; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        ui::put_char(c == 7 || c == 8 || c == 10 || c == 13 ? ' ' : c);
    }
    ui::attr_normal();
}

// Nineteen rows from row 3; a line scrolled takes columns 0 to 77.
const list_screen screen{
    {3, 19, 0, 77}, "<Esc>=Previous menu  <F1>=Help", "Select title from list", "sel.hlp", draw_line};

}  // namespace

int catalogue_select(const char* file_name, store::catalogue_record* record) {
    list_frame(screen);
    store::catalogue_table table;
    list_entries list;
    bool special = false;
    if (store::catalogue_table_load(file_name, table, &special)) list_from_table(table, list);
    if (special) {
        store::data_file_damaged();  // a FIFO, a device or a directory: never waited for
        return -1;
    }
    if (list.count == 0) {
        store::catalogue_empty_message();
        return -1;
    }
    int chosen = list_choose(screen, &list, list.count);
    if (chosen < 0) return -1;
    *record = *list.entries[chosen];
    return chosen + 1;
}

}  // namespace ui
