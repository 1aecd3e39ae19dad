// selftest_command: every group of stored reference cases, then the count.
#include <cstdio>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/selftest.h"

namespace cli {

int selftest_command(const arguments& args) {
    command_options options;
    if (int status = command_options_read(args, "selftest", 0, options); status != exit_done) return status;
    if (!options.operands.empty()) return usage_fault("selftest: no arguments are taken");
    if (int status = data_folder_enter(options, false); status != exit_done) return status;
    selftest_tally tally;
    statistics_selftest(tally);
    estimates_selftest(tally);
    pooling_selftest(tally);
    std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? exit_done : exit_fault;  // a failed write of the lines is corvale_run's to say
}

}  // namespace cli
