// The "ERROR" boxes of the entry screens.
#include "ui/entry_messages.h"

#include "ui/box.h"

namespace ui {

void error_box(const char* line1, const char* line2, const char* line3) {
    const char* lines[] = {line1, line2, line3};
    ui::message_box("ERROR", line3 == nullptr ? 2 : 3, lines);
}

void incomplete_message() {
    error_box("The data entered so far are incomplete.", "   The analysis cannot be performed.");
}

}  // namespace ui
