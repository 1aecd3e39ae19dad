// Z61SEG2: meta-analysis and literature searching.
#include "meta/meta_entry.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    const meta::meta_entry_table table{platform::terminal_start, platform::terminal_end};
    return meta::meta_entry(argc, argv, table);
}
