// A meta-analysis whose chi-square is too wide for its format: the test lines within the line
// limit on all three views and in PRINT.OUT, the frame of the screen in place.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "meta/meta_results.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "store/meta_data_file.h"
#include "tests/support/report_width.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace {

using namespace platform;
using screen_test::shots;

// Goes through the results screens as a user would, so the same long line is checked both as drawn
// and as printed. The risk difference is close to 1 with almost no variance, which drives its
// chi-square to about 1e10, eleven digits before the decimal point.
TEST(MetaReportWidth, AHugeChiSquareKeepsItsLineWithinTheLimit) {
    file_test::scratch_dir dir;
    platform::clock_set(600000000);
    screen_test::start();
    store::meta_data d;
    store::meta_data_clear(d);
    d.studies = 2;
    const std::int32_t counts[2][4] = {{10, 10, 0, 10}, {99999, 99999, 1, 99999}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[i][k];
    store::catalogue_record record;
    record.number = 0;
    memory_keys({key_f6, key_f7, key_f4, 'n', key_esc});  // every view, then all three printed
    EXPECT_EQ(meta::meta_results(&d, record), ui::results_outcome::menu);
    ASSERT_GE(shots.size(), 3u);
    const char* const bars[] = {meta::pooled_keys, meta::studies_keys, meta::forest_keys};
    // The first three shots are the views in the order the keys open them: pooled at the start,
    // studies after F6, forest plot after F7. Changing the keys above changes which bar belongs to
    // which shot.
    for (int v = 0; v < 3; ++v) {
        std::string hints = bars[v];
        EXPECT_EQ(report_width_test::frame_faults(shots[static_cast<std::size_t>(v)], hints, "Meta-analysis"), "")
            << screen_test::shot_text(shots[static_cast<std::size_t>(v)]);
    }
    std::string printed = file_test::file_bytes("PRINT.OUT");
    // Compared with an empty list, so that a failure prints the lines that are too wide.
    EXPECT_EQ(report_width_test::wide_lines(printed), std::vector<std::string>{});
    const std::string words = " Test of RD = 0                   Chi-square = ";
    for (const std::string& line :
         {report_width_test::row_with(shots[0], words), report_width_test::line_with(printed, words)}) {
        // The line has to begin with these words before the number is read, because strtod starts
        // right behind them.
        ASSERT_EQ(line.rfind(words, 0), 0u) << screen_test::shot_text(shots[0]) << printed;
        EXPECT_NE(line.find(" on 1 df, P = 0.000"), std::string::npos) << line;
        double chi_square = std::strtod(line.c_str() + words.size(), nullptr);
        // The number must still be readable to within 1, so a line shortened by dropping digits
        // would fail.
        EXPECT_NEAR(chi_square, 10001700072.0, 1.0) << line;
    }
    platform::clock_real();
}

}  // namespace
