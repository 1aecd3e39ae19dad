// The main-menu table and the loop that walks it.
#include "launcher/main_menu.h"

#include <cctype>
#include <cstring>

#include "launcher/display.h"
#include "platform/key_codes.h"

namespace launcher {
namespace {

// Shows six labels with one highlighted and turns keys into a choice. Each key passes through
// key_to_item, which makes a hot letter an item number, and then menu_key, which moves the
// highlight, chooses or ignores it. current_item holds the highlight between keys, and main_menu
// resets it to 1 on entry.
constexpr int label_column = 30;
constexpr int label_width = 20;
constexpr int hint_row = 24;

// A key below 128 whose upper-case form is a hot letter becomes that item's number. A control
// key whose code happens to be 1 to 6 is no item number: it becomes 0, a key that does nothing.
int key_to_item(platform::key key) {
    // Codes from 128 up pass unchanged and so never reach toupper, which is defined only for
    // unsigned char values and EOF. Below that, 'd' becomes 'D' and gives item 2.
    if (key >= 128) return key;
    for (int item = 1; key > 0 && item <= menu_items; ++item)
        if (menu_table[item - 1].hot_key == std::toupper(key)) return item;
    if (key >= 1 && key <= menu_items) return 0;
    return key;
}

// The old item goes plain first because item_plain also blanks the hint row; in the other order
// the new description would be wiped out.
void highlight_move(int item) {
    item_plain(current_item);
    current_item = item;
    item_highlight(current_item);
}

int first(int) { return 1; }
int last(int) { return menu_items; }
// Wraps round: up from item 1 goes to 6, and next takes 6 back to 1.
int previous(int item) { return item == 1 ? menu_items : item - 1; }
int next(int item) { return item == menu_items ? 1 : item + 1; }

struct key_move {
    int key;
    int (*target)(int current);
};

// The keys that move the highlight without choosing.
const key_move key_moves[] = {
    {platform::key_home, first}, {platform::key_pgup, first},  {platform::key_end, last},
    {platform::key_pgdn, last},  {platform::key_up, previous}, {platform::key_down, next},
};

}  // namespace

// An item's number is its position plus 1. Hot keys must be capitals, since they are compared with
// the upper-cased key.
const menu_item menu_table[menu_items] = {
    {'B', "Biostatistics", 6, "Analysis of tables, proportions or means and linear regression analysis"},
    {'D', "Decision analysis", 8, "Decision trees and calculation of threshold values"},
    {'C', "Clinical trials", 10, "Randomization and lists of patients"},
    {'M', "Meta-analysis", 12, "Analysis of odds ratios and of risk differences"},
    {'L', "Literature searches", 14, "Information on literature searching and management"},
    {'Q', "Quit", 16, "Leave this program and return to DOS"},
};

int current_item = 1;

void item_plain(int item) {
    const menu_item& entry = menu_table[item - 1];
    text_at(label_column, entry.row, attr_normal, label_width, "%s", entry.label);
    window_scroll(scroll_direction::down, 1, 0, hint_row, 79, hint_row, attr_black);
}

void item_highlight(int item) {
    const menu_item& entry = menu_table[item - 1];
    text_at(label_column, entry.row, attr_highlight, label_width, "%s", entry.label);
    int length = static_cast<int>(std::strlen(entry.description));
    // Centres the description: 35 characters start at column 22.
    text_at((80 - length) / 2, hint_row, attr_normal, length, "%s", entry.description);
    cursor_place(78, hint_row);
}

int menu_key(int key) {
    // A hot letter arrives here as its item number, and both moves the highlight and chooses at
    // once.
    if (key >= 1 && key <= menu_items) {
        highlight_move(key);
        return key;
    }
    if (key == platform::key_enter) return current_item;
    if (key == platform::key_esc) return menu_escaped;
    for (const key_move& move : key_moves) {
        if (move.key == key) {
            highlight_move(move.target(current_item));
            return menu_no_choice;
        }
    }
    return menu_no_choice;
}

int main_menu() {
    // Item 1 is drawn last, since each item_plain call blanks the row that holds its description.
    for (int item = 2; item <= menu_items; ++item) item_plain(item);
    current_item = 1;
    item_highlight(1);
    int result = menu_no_choice;
    while (result == menu_no_choice) result = menu_key(key_to_item(key_read()));
    // Esc becomes 6 here, so the caller handles it just like Quit.
    return result == menu_escaped ? item_quit : result;
}

}  // namespace launcher
