// The vertical menu centred in the work area, with the highlighted item's description on row 24;
// and the one loop that runs every menu of the modules from a table of its items.
#pragma once

namespace ui {

// Items (n of them, 1 to 127) whose text begins with a blank are separators the arrows skip.
// start_item is 1-based. Gives k (1 to n) for the chosen item, 0 for Esc, -k for F1 on item k.
int menu_choose(int n, const char* const* items, const char* const* descriptions, int start_item);

// One item of a menu: what Enter on it does, and the help page F1 on it shows.
struct menu_item {
    const char* text;               // a text beginning with a blank is a separator
    const char* description;        // row 24 while the item is highlighted
    const char* help_file;          // shown by F1 on the item (nullptr: the menu's)
    void (*action)(void* context);  // run by Enter (or the item's letter and Enter); nullptr leaves the menu
};

// Where the highlight stands when the menu is shown again after an item's action or its help.
enum class menu_return { first_item, same_item };

struct menu_table {
    const char* title;      // of the key bar
    const char* key_hints;  // the top row
    const menu_item* items;
    int item_count;
    const char* help_file;  // F1 on an item that names none
    menu_return after_action;
    menu_return after_help;
};

// Draws the key bar and the menu from the first item and reads keys until Esc or an item
// without an action; every action and help page ends with the menu drawn again. context is
// handed to every action.
void menu_run(const menu_table& menu, void* context = nullptr);

}  // namespace ui
