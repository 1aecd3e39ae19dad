// The store's notices as the screens show them: each in its message box, waiting for a key.
#pragma once

#include "store/notice.h"

namespace ui {

// The message box of one notice.
void show_store_notice(store::notice n);

// Makes the store's notices show as message boxes from now on (every program with a screen
// calls this before it touches a data set).
void store_notices_on_screen();

}  // namespace ui
