// menu_choose: the vertical menu in the work area, its highlight bar and the description line.
#include "ui/menu.h"

#include <algorithm>
#include <cstring>

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace ui {
namespace {

struct menu_layout {
    int n = 0;
    const char* const* items = nullptr;
    int col = 0;
};

int item_row(const menu_layout& menu, int i) { return menu.n <= 10 ? 13 - menu.n + 2 * i : 12 - menu.n / 2 + i; }

bool separator(const menu_layout& menu, int i) { return menu.items[i][0] == ' '; }

void write_item(const menu_layout& menu, int i, bool highlighted) {
    cursor_to(item_row(menu, i), menu.col);
    if (highlighted) attr_reverse();
    put_string(menu.items[i]);
    attr_normal();
}

// The description on row 24, stopping short of the last cell of the screen (it would scroll).
void write_description(const char* text) {
    cursor_to(24, 0);
    clear_to_eol();
    for (int col = 0; text != nullptr && text[col] != '\0' && col < 79; ++col)
        put_char(static_cast<unsigned char>(text[col]));
}

// One step down (+1) or up (-1), round the ends, over separators; stays when all are separators.
int step(const menu_layout& menu, int current, int direction) {
    int i = current;
    for (int tries = 0; tries < menu.n; ++tries) {
        i = (i + direction + menu.n) % menu.n;
        if (!separator(menu, i)) return i;
    }
    return current;
}

int upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// The last item whose first character matches the low byte of the key, else the current one.
int match_letter(const menu_layout& menu, int current, platform::key key) {
    int wanted = upper(key & 0xFF);
    int found = current;
    for (int i = 0; i < menu.n; ++i)
        if (!separator(menu, i) && upper(static_cast<unsigned char>(menu.items[i][0])) == wanted) found = i;
    return found;
}

int finish(int result) {
    cursor_to(24, 0);
    clear_to_eol();
    return result;
}

}  // namespace

int menu_choose(int n, const char* const* items, const char* const* descriptions, int start_item) {
    if (n < 1 || items == nullptr) return 0;
    menu_layout menu{n, items, 0};
    int longest = 0;
    for (int i = 0; i < n; ++i) longest = std::max(longest, static_cast<int>(std::strlen(items[i])));
    menu.col = (80 - longest) / 2 - 1;
    cursor_hide();
    work_area_clear();
    for (int i = 0; i < n; ++i) write_item(menu, i, false);
    int current = std::clamp(start_item - 1, 0, n - 1);
    for (;;) {
        write_item(menu, current, true);
        write_description(descriptions == nullptr ? nullptr : descriptions[current]);
        platform::key key = get_key();
        if (key == platform::key_enter || key == platform::key_ctrl_enter) return finish(current + 1);
        if (key == platform::key_esc) return finish(0);
        if (key == platform::key_f1) return finish(-(current + 1));
        write_item(menu, current, false);
        if (key == platform::key_down) current = step(menu, current, 1);
        else if (key == platform::key_up) current = step(menu, current, -1);
        else current = match_letter(menu, current, key);
    }
}

}  // namespace ui
