// The main menu: six items chosen by hot letter, or moved to with the arrow keys and chosen with Enter.
#pragma once

namespace launcher {

inline constexpr int menu_items = 6;
inline constexpr int item_quit = 6;

struct menu_item {
    char hot_key;
    const char* label;
    int row;
    const char* description;
};

extern const menu_item menu_table[menu_items];

extern int current_item;  // 1 to 6, the highlighted item

void item_plain(int item);
void item_highlight(int item);

// What menu_key makes of a key besides choosing an item.
inline constexpr int menu_no_choice = 0;  // the next key is read
inline constexpr int menu_escaped = -1;   // Esc: the menu is left

// Acts on one key (a hot letter already replaced by its item number); gives menu_no_choice,
// menu_escaped, or the chosen item 1 to 6.
int menu_key(int key);

// Runs the menu with item 1 highlighted; gives the chosen item 1 to 6, Esc giving 6.
int main_menu();

}  // namespace launcher
