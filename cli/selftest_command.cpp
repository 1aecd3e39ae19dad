// selftest_command: every group of stored reference cases, then the count.
#include <cstdio>

#include "cli/commands.h"
#include "cli/selftest.h"

namespace cli {

int selftest_command(const arguments& args) {
    if (!args.empty()) return usage_fault("selftest: no arguments are taken");
    selftest_tally tally;
    statistics_selftest(tally);
    estimates_selftest(tally);
    pooling_selftest(tally);
    std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
    return std::fflush(stdout) == 0 && tally.failed == 0 ? exit_done : exit_fault;
}

}  // namespace cli
