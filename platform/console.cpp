// Backend selection and the keyboard services built on the backend's key reader.
#include "platform/console.h"

#include <cstdio>
#include <cstdlib>

#include "platform/bell.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

const console_backend* current = nullptr;
// Holds the second byte of a key whose leading 0 has already been given; -1 means no byte is owed.
int pending_scan = -1;

}  // namespace

void console_use(const console_backend* backend) {
    current = backend;
    // A byte still owed from a key of the previous backend must not turn up as input from the new
    // one.
    pending_scan = -1;
}

const console_backend& console() {
    if (current == nullptr) {
        std::fputs(
            "corvale: no console backend was chosen: the program must start the terminal before it "
            "draws or reads keys\n",
            stderr);
        std::exit(status_no_console);
    }
    return *current;
}

key key_wait() {
    for (;;) {
        const console_backend& c = console();
        c.present();
        key k = c.read_key();
        if (k != key_paste_begin) return k;
        // Pasted keys are dropped unseen, and only key_paste_end leaves this loop, so a backend
        // that gives key_paste_begin must also give the end mark.
        while (c.read_key() != key_paste_end) {}
        console_bell();
    }
}

int console_input_byte(bool alt_keys) {
    if (pending_scan >= 0) {
        int scan = pending_scan;
        pending_scan = -1;
        return scan;
    }
    const console_backend& c = console();
    c.present();
    key k = alt_keys && c.read_key_alt != nullptr ? c.read_key_alt() : c.read_key();
    if (k >= 256) {
        // F1 is 315, so this call gives 0 and the next gives 59 without reading a key.
        pending_scan = k - 256;
        return 0;
    }
    return k & 0xFF;
}

}  // namespace platform
