// corvale selftest: every stored reference case runs and passes; a build with one reference
// changed on purpose fails on that case alone, with a line that names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/reference/estimate_values.h"
#include "cli/reference/pooling_values.h"
#include "cli/reference/quantile_values.h"
#include "cli/reference/reference_values.h"
#include "tests/cli/command_run.h"

namespace {

template <class T, std::size_t n>
int count(const T (&)[n]) {
    return static_cast<int>(n);
}

// Every row of every stored table is one case; the mean tables hold four samples each.
int stored_cases() {
    namespace e = estimate_reference;
    return count(t_references) + count(chi_square_references) + count(normal_quantile_references) +
           count(t_tail_references) + count(t_quantile_references) + count(chi_square_quantile_references) +
           count(table_references) + count(proportion_references) + 3 * 4 + count(regression_references) +
           count(e::two_by_two_references) + count(e::diagnostic_references) + count(e::proportion_references) +
           count(e::one_mean_references) + count(e::two_mean_references) + count(e::paired_references) +
           count(e::regression_references) + count(pooling_reference::cases);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(Selftest, EveryStoredCasePassesOnALineOfItsOwn) {
    cli_test::run_result r = cli_test::corvale("selftest");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> lines = lines_of(r.out);
    int cases = stored_cases();
    ASSERT_EQ(static_cast<int>(lines.size()), cases + 1) << r.out;
    EXPECT_EQ(lines.back(), std::to_string(cases) + " passed, 0 failed");
    for (int k = 0; k < cases; ++k) EXPECT_EQ(lines[k].rfind("pass  ", 0), 0u) << lines[k];
    EXPECT_EQ(lines[0], "pass  Student t P, t = 0.158384 on 1 df");
    EXPECT_EQ(lines[cases - 1].rfind("pass  meta-analysis pooling, ", 0), 0u);
}

TEST(Selftest, AChangedReferenceFailsWithALineNamingItAndStatusOne) {
    cli_test::run_result r = cli_test::program_run(CORVALE_CHANGED_REFERENCE, "selftest");
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> lines = lines_of(r.out);
    int cases = stored_cases();
    ASSERT_EQ(static_cast<int>(lines.size()), cases + 1) << r.out;
    // R's 0.90000002504 made 0.1% larger; the engine's value agrees with the true one to 5e-6.
    EXPECT_EQ(lines[0].rfind("FAIL  Student t P, t = 0.158384 on 1 df: P is 0.90000", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(", R gives 0.9009000251"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("pass  ", 0), 0u);
    EXPECT_EQ(lines.back(), std::to_string(cases - 1) + " passed, 1 failed");
}

TEST(Selftest, TakesNoArguments) {
    cli_test::run_result r = cli_test::corvale("selftest now");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("corvale: selftest: no arguments are taken\nUsage: corvale", 0), 0u) << r.err;
}

}  // namespace
