// field_letter: one character drawn, replaced by the key typed, and read back.
#include "ui/field_letter.h"

#include "platform/key_codes.h"
#include "ui/bottom_message.h"
#include "ui/field.h"
#include "ui/field_keys.h"
#include "ui/help.h"
#include "ui/screen.h"

namespace ui {
namespace {

// A blank is drawn as an underscore, so an empty field can still be seen, while the stored
// character stays a blank.
void show_letter(char letter, cell at, bool highlighted) {
    cursor_to(at);
    if (highlighted) attr_reverse();
    put_char(letter == ' ' ? '_' : static_cast<unsigned char>(letter));
    attr_normal();
}

}  // namespace

platform::key field_letter(char* letter, cell at, const char* help_file, int mode) {
    if (mode == mode_display) {
        show_letter(*letter, at, false);
        return platform::key_none;
    }
    for (;;) {
        show_letter(*letter, at, true);
        platform::key key = get_key();
        // Cleared only after get_key returns, so a message already on the screen stays readable
        // until the next key.
        bottom_message_clear();
        if (ends_field(key)) {
            show_letter(*letter, at, false);
            return key;
        }
        if (key == platform::key_f1) help_show(help_file);
        else if (key == platform::key_backspace || key == platform::key_del) *letter = ' ';
        else if (key >= 32 && key <= 255 && key != 127) *letter = static_cast<char>(key);
    }
}

}  // namespace ui
