// Z61SEG2's entry: the table of its two parts and, for now, a framed screen for each.
#include "meta/meta_entry.h"

#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace meta {
namespace {

struct meta_part {
    const char* argument;
    const char* title;
};

const meta_part meta_parts[] = {
    {"4", "Meta-analysis"},
    {"5", "Literature searches"},
};

void part_screen(const char* title) {
    ui::key_bar("<Esc>=Previous menu", title);
    ui::cursor_to(12, 20);
    ui::put_string(title);
    ui::put_string(": this part is not available yet.");
    ui::cursor_hide();
    while (ui::get_key() != platform::key_esc) {
    }
}

}  // namespace

const char* meta_part_title(const char* argument) {
    for (const meta_part& part : meta_parts) {
        if (std::strcmp(argument, part.argument) == 0) return part.title;
    }
    return nullptr;
}

int meta_entry(int argc, char** argv, const meta_entry_table& table) {
    if (argc < 2 || argv[1] == nullptr) return 0;
    const char* title = meta_part_title(argv[1]);
    if (title == nullptr) return 0;
    if (!table.screen_start()) {
        std::fputs("Z61SEG2: the standard input and output must be a terminal\n", stderr);
        return 1;
    }
    part_screen(title);
    table.screen_end();
    return 0;
}

}  // namespace meta
