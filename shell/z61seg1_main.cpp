// Z61SEG1: biostatistics, decision analysis and clinical trials, one module per run.
#include "biostat/biostat_module.h"
#include "decision/decision_module.h"
#include "platform/terminal.h"
#include "shell/program_entry.h"
#include "trials/trials_module.h"

int main(int argc, char** argv) {
    const shell::program_entry_table table{
        {biostat::biostat_module, decision::decision_module, trials::trials_module},
        platform::terminal_start,
        platform::terminal_end};
    return shell::program_entry(argc, argv, table);
}
