// Z61SEG2: meta-analysis ("4") and literature searching ("5"), one per run.
#include "meta/literature_module.h"
#include "meta/meta_module.h"
#include "platform/terminal.h"
#include "ui/program_entry.h"

// Passes a table of two modules and the terminal's start and end functions to ui::program_entry,
// whose return value becomes the exit status.
int main(int argc, char** argv) {
    const ui::program_module modules[] = {{"4", meta::meta_module}, {"5", meta::literature_module}};
    const ui::program_entry_table table{"Z61SEG2", modules, 2, platform::terminal_start, platform::terminal_end, false};
    return ui::program_entry(argc, argv, table);
}
