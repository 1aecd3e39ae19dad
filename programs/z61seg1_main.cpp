// Z61SEG1: biostatistics, decision analysis and clinical trials, one module per run.
#include "biostat/biostat_module.h"
#include "decision/decision_module.h"
#include "platform/terminal.h"
#include "trials/trials_module.h"
#include "ui/program_entry.h"

// Hands the command line to ui::program_entry with a table that pairs three analysis modules with
// their argument constants and names the terminal's start and end functions; what the call returns
// becomes the exit status.
int main(int argc, char** argv) {
    const ui::program_module modules[] = {{ui::biostat_argument, biostat::biostat_module},
                                          {ui::decision_argument, decision::decision_module},
                                          {ui::trials_argument, trials::trials_module}};
    const ui::program_entry_table table{"Z61SEG1", modules, 3, platform::terminal_start, platform::terminal_end, true};
    return ui::program_entry(argc, argv, table);
}
