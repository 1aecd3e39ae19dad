// The launcher: title screen, main menu, and the module programs started from it.
#include <cstdio>

#include "launcher/launcher_loop.h"
#include "platform/console.h"
#include "platform/terminal.h"

int main() {
    if (!platform::terminal_start()) {
        std::fputs("launcher: the standard input and output must be a terminal\n", stderr);
        return 1;
    }
    launcher::launcher_run();
    platform::console().present();
    platform::terminal_end();
    return 0;
}
