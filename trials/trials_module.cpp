// The Clinical Trials module's entry, for now a screen in the package frame that Esc leaves.
#include "trials/trials_module.h"

#include "platform/key_codes.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace trials {

void trials_module() {
    ui::key_bar("<Esc>=Previous menu", "Clinical Trials");
    ui::cursor_to(12, 20);
    ui::put_string("Clinical Trials: this module is not available yet.");
    ui::cursor_hide();
    while (ui::get_key() != platform::key_esc) {
    }
}

}  // namespace trials
