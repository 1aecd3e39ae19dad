// Z61SEG2: meta-analysis and literature searching.
#include "meta/literature_module.h"
#include "meta/meta_module.h"
#include "meta/program_entry.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    // The terminal's start and end functions and both modules are handed over as data;
    // program_entry's result becomes the exit status.
    const meta::program_entry_table table{platform::terminal_start, platform::terminal_end,
                                          {meta::meta_module, meta::literature_module}};
    return meta::program_entry(argc, argv, table);
}
