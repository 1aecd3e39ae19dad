// Z61SEG1: biostatistics, decision analysis and clinical trials, one module per run.
#include "biostat/biostat_module.h"
#include "decision/decision_module.h"
#include "platform/terminal.h"
#include "shell/program_entry.h"
#include "trials/trials_module.h"

int main(int argc, char** argv) {
    // Each row pairs an argument constant with the function of its module.
    const shell::program_module modules[] = {{shell::biostat_argument, biostat::biostat_module},
                                             {shell::decision_argument, decision::decision_module},
                                             {shell::trials_argument, trials::trials_module}};
    // The 3 is the length of modules, written by hand, so adding or removing a row above means
    // changing it too. The terminal functions are handed over here, not called by main.
    const shell::program_entry_table table{"Z61SEG1", modules, 3, platform::terminal_start, platform::terminal_end,
                                           true};
    return shell::program_entry(argc, argv, table);
}
