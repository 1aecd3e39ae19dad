// A sample size in a real terminal, through the launcher: the two-proportion calculator from the
// Biostatistics menu, its results on F2 and its printout in PRINT.OUT.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "terminal_test.h"

namespace {

class SampleSizeE2E : public e2e::terminal_test {};

TEST_F(SampleSizeE2E, TwoProportionsCalculatedAndPrinted) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Sample size and power", 17)) << session.screen();
    session.type("s");
    ASSERT_TRUE(session.wait_for("Number of patients a study needs, or its power", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Sample Size and Power", 1)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("<F2>=Calculate  <F4>=Print", 0)) << session.screen();
    session.key("Enter");
    session.key("Enter");  // past the power to the first proportion
    session.type("0.3");
    session.key("Enter");
    session.type("0.5");
    session.key("F2");
    ASSERT_TRUE(session.wait_for(" Patients needed, total                206", 15 + 2)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(15), "103"), 39) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(5), "103"), 51) << session.screen();  // the patients computed

    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    // The box goes before the file is written: the file is polled until its last line is there.
    const std::string path = (std::filesystem::path(session.directory) / "PRINT.OUT").string();
    std::string out = e2e::file_text(path);
    for (int polls = 0; polls < 500 && out.find("total") == std::string::npos; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        out = e2e::file_text(path);
    }
    EXPECT_EQ(out.rfind("\r\n\r\nSample Size and Power\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find(" Proportion with the event, group 2         0.5\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" Patients needed, total                206\r\n"), std::string::npos) << out;

    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Precision of a proportion", 16)) << session.screen();
    session.key("Escape");
    EXPECT_TRUE(session.wait_for("Sample size and power", 17)) << session.screen();  // the Biostatistics menu
}

}  // namespace
