// The bell on the terminal (BEL to its output while it is ours) or on the memory console.
#include "platform/bell.h"

#include "platform/memory_console.h"
#include "platform/terminal_state.h"

namespace platform {

void console_bell() {
    if (terminal_started && !terminal_suspended) {
        terminal_write("\a", 1);
    } else {
        memory_bell();
    }
}

}  // namespace platform
