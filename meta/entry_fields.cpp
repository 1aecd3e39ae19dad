// The shared fields of the meta-analysis entry screens.
#include "meta/entry_fields.h"

#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "store/data_field.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/field_name.h"
#include "ui/screen.h"

namespace meta {

// Puts single entry fields on the screen for editing or display, as mode says, and hands back the
// key that the kit's field gives. The title and names boxes wrap the caller's text pointers for
// field_text, so the caller owns the storage. Two fields check what was typed: edit_studies
// repeats studies_field until the number is in range, and yes_no_field repeats a one-letter field
// until it gets Y or N. In both, Esc leaves at once, before any check.
platform::key title_field(char* title, int mode) {
    char* values[1] = {title};
    const char* labels[1] = {""};
    return ui::field_text("Analysis title", {3, 8}, 1, store::title_width, values, labels, 0, 0, mode);
}

platform::key studies_field(std::int32_t* studies, int mode) {
    ui::cursor_to(7, 2);
    ui::put_string("Number of studies: ");
    return ui::field_integer(studies, 3, {7, 22}, "int.hlp", mode);
}

platform::key edit_studies(std::int32_t* studies, int limit, void (*redraw)(void* data), void* data) {
    auto valid = [limit](std::int32_t n) { return n >= 1 && n <= limit; };
    // Taken once, before the loop, so after a refused entry the comparison is still with the
    // number the caller had.
    std::int32_t before = *studies;
    for (;;) {
        platform::key key = studies_field(studies, ui::mode_edit);
        if (key == platform::key_esc) return key;
        if (!valid(*studies)) {
            // Room for any int: the fixed text takes 25 characters and the number at most 11, with
            // the NUL 37 of the 40.
            char line[40];
            std::snprintf(line, sizeof line, "   between 1 and %d. Retry.", limit);
            ui::error_box("The number of studies must be", line);
            continue;
        }
        // With a limit of 30, going from 5 to 40 brings the error box, and then 8 redraws, since 5
        // was valid and differs. From an invalid 0 to 8 nothing is redrawn, nor from 5 to 5.
        if (valid(before) && before != *studies) redraw(data);
        return key;
    }
}

platform::key names_field(char* const* names, const char* const* labels, int start_line, int mode) {
    return ui::field_text("Names", {7, 34}, 3, store::name_width, names, labels, start_line, 0, mode);
}

platform::key yes_no_field(const char* label, ui::cell at, std::int32_t* answer, int mode) {
    ui::cursor_to(at);
    ui::put_string(label);
    const ui::cell field{at.row, at.col + static_cast<int>(std::strlen(label))};
    for (;;) {
        // Rebuilt from *answer on each turn, so a refused letter gives way to the stored answer,
        // or to a blank when that is neither 1 nor 0.
        char text[2] = {*answer == 1 ? 'Y' : *answer == 0 ? 'N' : ' ', '\0'};
        platform::key key = ui::field_name(text, 1, field, mode);
        // Display mode must leave here: a blank answer would otherwise bring up the error box and
        // loop.
        if (mode == ui::mode_display || key == platform::key_esc) return key;
        if (text[0] == 'Y' || text[0] == 'y' || text[0] == 'N' || text[0] == 'n') {
            *answer = text[0] == 'Y' || text[0] == 'y' ? 1 : 0;
            // The field is shown once more so that a typed "y" or "n" appears as its capital.
            text[0] = *answer == 1 ? 'Y' : 'N';
            ui::field_name(text, 1, field, ui::mode_display);
            return key;
        }
        ui::error_box("Please answer Y (yes) or N (no).", "   Retry.");
    }
}

}  // namespace meta
