// catalogue_select: the titles of a catalogue as a list on rows 3 to 21 that scrolls one line
// at a time, the current entry in reverse video; Enter picks it.
#include "ui/catalogue_select.h"
#include "store/catalogue.h"
#include "store/catalogue_table.h"
#include "store/data_file_io.h"

#include <cstdio>

#include "platform/key_codes.h"
#include "ui/help.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int first_row = 3;
constexpr int list_rows = 19;
constexpr int last_row = first_row + list_rows - 1;

// The listed records in file order.
struct list_entries {
    int count = 0;
    const store::catalogue_record* entries[store::catalogue_limit] = {};
};

void list_from_table(const store::catalogue_table& table, list_entries& list) {
    for (int k = 0; k < table.count; ++k)
        if (table.listed[k]) list.entries[list.count++] = &table.records[k];
}

// One list line: "%3d - " and the title. A control byte of a damaged title is shown as a blank
// rather than moving the cursor.
void draw_line(int row, int position, const store::catalogue_record& record, bool current) {
    ui::cursor_to(row, 1);
    if (current) ui::attr_reverse();
    char number[16];
    std::snprintf(number, sizeof number, "%3d - ", position);
    ui::put_string(number);
    for (const char* p = record.title; *p != '\0'; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        ui::put_char(c == 7 || c == 8 || c == 10 || c == 13 ? ' ' : c);
    }
    ui::attr_normal();
}

void draw_frame() {
    ui::work_area_clear();
    ui::cursor_to(0, 0);
    ui::clear_to_eol();
    ui::put_string("<Esc>=Previous menu  <F1>=Help");
    ui::cursor_to(24, 0);
    ui::clear_to_eol();
    ui::put_string("Select title from list");
}

// Moves the current entry by step (1 down, -1 up), scrolling at the edge of the list rows.
void move(const list_entries& list, int& current, int& row, int step) {
    draw_line(row, current + 1, *list.entries[current], false);
    current += step;
    if (step > 0 && row == last_row) {
        ui::scroll_region_up(first_row + 1, last_row + 1, 1, 78);
    } else if (step < 0 && row == first_row) {
        ui::scroll_region_down(first_row + 1, last_row + 1, 1, 78);
    } else {
        row += step;
    }
    draw_line(row, current + 1, *list.entries[current], true);
}

}  // namespace

int catalogue_select(const char* file_name, store::catalogue_record* record) {
    draw_frame();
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
    for (int k = 0; k < list.count && k < list_rows; ++k) draw_line(first_row + k, k + 1, *list.entries[k], k == 0);
    int current = 0;
    int row = first_row;
    for (;;) {
        platform::key key = ui::get_key();
        if (key == platform::key_down && current < list.count - 1) {
            move(list, current, row, 1);
        } else if (key == platform::key_up && current > 0) {
            move(list, current, row, -1);
        } else if (key == platform::key_enter) {
            *record = *list.entries[current];
            return current + 1;
        } else if (key == platform::key_esc) {
            return -1;
        } else if (key == platform::key_f1) {
            ui::help_show("sel.hlp");
        }
    }
}

}  // namespace ui
