// menu_run: a menu table shown with menu_choose, its actions and help pages, until it is left.
#include <algorithm>

#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace ui {

void menu_run(const menu_table& menu, void* context) {
    constexpr int most_items = 127;
    // The clamp keeps the two arrays within bounds: items past 127 are left out, and a count of 0
    // or less makes menu_choose give 0, which ends the loop.
    const int n = std::clamp(menu.item_count, 0, most_items);
    const char* texts[most_items];
    const char* descriptions[most_items];
    for (int k = 0; k < n; ++k) {
        texts[k] = menu.items[k].text;
        descriptions[k] = menu.items[k].description;
    }
    int start = 1;
    for (;;) {
        key_bar(menu.key_hints, menu.title);
        int choice = menu_choose(n, texts, descriptions, start);
        if (choice < 0) {
            // F1 on item 3 gives -3, which is index 2 here.
            const menu_item& item = menu.items[-choice - 1];
            help_show(item.help_file != nullptr ? item.help_file : menu.help_file);
            start = menu.after_help == menu_return::same_item ? -choice : 1;
            continue;
        }
        // 0 is tested first, since it would otherwise index the item before the first.
        if (choice == 0 || menu.items[choice - 1].action == nullptr) return;
        menu.items[choice - 1].action(context);
        start = menu.after_action == menu_return::same_item ? choice : 1;
    }
}

}  // namespace ui
