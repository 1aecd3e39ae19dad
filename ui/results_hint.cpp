// The hint box of the results screens.
#include "ui/results_hint.h"

#include "ui/box.h"

namespace ui {

void results_hint() {
    const char* lines[] = {"Press <Esc> to return to menu, or", "a function key (see top of screen)"};
    ui::message_box("HINT", 2, lines);
}

}  // namespace ui
