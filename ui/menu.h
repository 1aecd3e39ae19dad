// The vertical menu centred in the work area, with the highlighted item's description on row 24.
#pragma once

namespace ui {

// Items (n of them, 1 to 127) whose text begins with a blank are separators the arrows skip.
// start_item is 1-based. Gives k (1 to n) for the chosen item, 0 for Esc, -k for F1 on item k.
int menu_choose(int n, const char* const* items, const char* const* descriptions, int start_item);

}  // namespace ui
