// The start table, the loop over the menu, and the start and its report.
#include "launcher/launcher_loop.h"

#include <cstring>
#include <string>

#include "launcher/display.h"
#include "launcher/main_menu.h"
#include "launcher/title_screen.h"
#include "platform/glyphs.h"
#include "platform/module_codes.h"
#include "platform/process.h"

namespace launcher {
namespace {

// Runs the launcher from title screen to exit: each pass redraws the menu screen, takes a choice,
// starts that program and reports a bad result. The start function is passed down as a pointer, so
// the loop depends only on its result. Row 24 is shared by the loading notice, the messages and
// the menu's descriptions, so it is blanked between uses.
constexpr int hint_row = 24;

void hint_row_blank(std::uint8_t attribute) {
    window_scroll(scroll_direction::down, 1, 0, hint_row, 79, hint_row, attribute);
}

void menu_screen() {
    screen_clear();
    std::string banner(80, glyph::box_horizontal);
    // Replaces exactly 11 characters with 11, so the rule stays 80 cells wide.
    banner.replace(20, 11, "[ CORVALE ]");
    text_at(0, 1, attr_normal, 80, "%s", banner.c_str());
    text_at(0, 23, attr_normal, 80, "%s", std::string(80, glyph::box_horizontal).c_str());
}

void message_wait(int column, const char* message) {
    text_at(column, hint_row, attr_highlight, static_cast<int>(std::strlen(message)), "%s", message);
    key_read();
    hint_row_blank(attr_bright);
}

}  // namespace

// Indexed by menu item less 1, so the order must match menu_table. The last entry is not started,
// because the loop returns on item 6.
const start_entry start_table[6] = {
    {"Z61SEG1.EXE", {static_cast<char>(platform::module_code_biostat), '\0'}},
    {"Z61SEG1.EXE", {static_cast<char>(platform::module_code_decision), '\0'}},
    {"Z61SEG1.EXE", {static_cast<char>(platform::module_code_trials), '\0'}},
    {"Z61SEG2.EXE", "4"},
    {"Z61SEG2.EXE", "5"},
    {nullptr, ""},
};

int module_start(const char* program_file, const char* argument) {
    return platform::program_start(program_file, argument);
}

void start_report(int start_result) {
    if (start_result < 0) {
        message_wait(4, "Program not found. Insert PROGRAM disk if appropriate. Press any key...");
    } else if (start_result > 0) {
        message_wait(14, "Program execution error. Press any key to resume...");
    }
}

void launcher_loop(start_function start) {
    for (;;) {
        // main_menu draws only the labels and the hint row, so the banner and rules have to be
        // restored before it.
        menu_screen();
        int choice = main_menu();
        if (choice < 1 || choice > 5) return;
        hint_row_blank(attr_black);
        text_at(31, hint_row, attr_highlight, 18, "Loading program...");
        const start_entry& entry = start_table[choice - 1];
        start_report(start(entry.program_file, entry.argument));
    }
}

void launcher_run(start_function start) {
    // Comes before any drawing, which needs the attribute table it builds.
    display_setup();
    screen_clear();
    title_screen();
    key_read();
    launcher_loop(start);
    screen_clear();
    cursor_place(0, 0);
}

}  // namespace launcher
