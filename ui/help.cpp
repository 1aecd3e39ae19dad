// help_show: one page of a help file over the work area, put back when a key is pressed.
#include "ui/help.h"

#include <cstdio>
#include <string>

#include "platform/program_directory.h"
#include "ui/box.h"
#include "ui/frame.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int page_lines = 21;
constexpr int page_cols = 80;

bool shown_byte(int c) { return (c >= 14 && c <= 27) || c >= 32; }

void show_page(std::FILE* file) {
    cursor_to(2, 0);
    int line = 1, column = 0;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c == '\r') {
            c = std::fgetc(file);
            ++line;
            column = 0;
            if (line > page_lines) break;
            cursor_to(1 + line, 0);
            if (c == EOF) break;
        }
        if (!shown_byte(c)) continue;
        if (column < page_cols) put_char(c);
        ++column;
    }
}

// The data folder first, so that a page put there wins; then beside the program (the build
// tree), then the installed help folder (<prefix>/share/corvale beside <prefix>/lib/corvale).
std::FILE* help_open(const char* file_name) {
    if (file_name == nullptr) return nullptr;
    std::FILE* file = std::fopen(file_name, "rb");
    if (file != nullptr || file_name[0] == '/') return file;
    const std::string dir = platform::program_directory();
    for (const char* place : {"/", "/../../share/corvale/"}) {
        file = std::fopen((dir + place + file_name).c_str(), "rb");
        if (file != nullptr) return file;
    }
    return nullptr;
}

}  // namespace

int help_show(const char* file_name) {
    std::FILE* file = help_open(file_name);
    if (file == nullptr) {
        const char* lines[] = {"No help available", "  at this stage"};
        message_box("", 2, lines);
        return 0;
    }
    // The work area and the rule under it, so that the prompt in the rule goes away with the page.
    save_area({2, 0}, {23, 79});
    work_area_clear();
    show_page(file);
    std::fclose(file);
    put_highlighted({23, 32}, "Press any key", true);
    get_key();
    restore_area();
    return 0;
}

}  // namespace ui
