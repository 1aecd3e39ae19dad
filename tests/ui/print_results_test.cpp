// print_results: PRINT.OUT appended, the print file handed to a stand-in for the spooler client
// lp (a script first on PATH), and every way the printing can fail keeping the report.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/child_wait.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/video.h"
#include "report/report_sinks.h"
#include "store/date_time_text.h"
#include "store/file_fault.h"
#include "tests/support/cp437_text.h"
#include "tests/support/files_fixture.h"
#include "ui/print_results.h"
#include "ui/screen.h"
#include "ui/screen_sink.h"

namespace {

using namespace files_test;

// Records its arguments and where its output went, sleeps FAKE_LP_SLEEP seconds (in a child of
// its own) when that is set, copies the file, prints chatter and ends with FAKE_LP_EXIT.
const char* const fake_lp =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$#\" \"$@\" > lp_args.txt\n"
    "out=$(readlink /proc/$$/fd/1); err=$(readlink /proc/$$/fd/2)\n"
    "printf '%s\\n%s\\n' \"$out\" \"$err\" > lp_out.txt\n"
    "if [ -n \"$FAKE_LP_SLEEP\" ]; then sleep \"$FAKE_LP_SLEEP\" & echo $! > lp_sleep.txt; wait; fi\n"
    "cp \"$1\" printed.txt\n"
    "echo 'request id is printer-1 (1 file(s))'\n"
    "echo 'lp: some warning' >&2\n"
    "exit ${FAKE_LP_EXIT:-0}\n";

// Counts the runs of sample_report since SetUp, so a test can tell a report that ran once per
// print from one that was never started.
int report_calls = 0;
// What the latest run of sample_report saw in its sink. It starts true, so finding it false shows
// that the report ran and was given a printing sink.
bool on_screen_inside = true;

// A report as the mean and regression reports begin: heading, then a line.
void sample_report(const report::sink& out, const void* inputs) {
    ++report_calls;
    on_screen_inside = !out.printing;
    report::heading(out, "Regression Analysis");
    // The inputs arrive as an untyped pointer. The cast holds because each caller here passes a
    // string literal; any other type would be read as characters.
    report::format(out, "%s\n", static_cast<const char*>(inputs));
}

// The bytes sample_report leaves in a file: the heading's title with an empty line after it and
// two line ends before it, then the line itself, each line end as CR LF.
std::string in_file(const char* line) { return std::string("\r\n\r\nRegression Analysis\r\n\r\n") + line + "\r\n"; }

// Runs each test with the fake lp in bin and an empty directory called nothing, both made under
// the working directory. PATH, the FAKE_LP variables and the wait limit belong to the whole
// process, so TearDown has to put them back for the next test.
class PrintResults : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        // getenv gives null when PATH is unset, and a std::string must not be built from null, so
        // that case is kept as an empty string.
        const char* path = std::getenv("PATH");
        old_path = path == nullptr ? "" : path;
        std::filesystem::create_directory("bin");
        file_put("bin/lp", fake_lp);
        ::chmod("bin/lp", 0755);
        std::filesystem::create_directory("nothing");
        use_lp(true);
        ::unsetenv("FAKE_LP_EXIT");
        report_calls = 0;
    }
    void TearDown() override {
        ::setenv("PATH", old_path.c_str(), 1);
        ::unsetenv("FAKE_LP_EXIT");
        ::unsetenv("FAKE_LP_SLEEP");
        platform::print_wait_limit_set(30000);
        FilesFixture::TearDown();
    }
    // With lp present, the system directories follow bin because the script itself needs cp, sleep
    // and readlink. Without it, PATH holds the empty directory alone, so an lp installed on the
    // machine is not found either.
    void use_lp(bool present) {
        std::string path = directory + (present ? "/bin:/usr/bin:/bin" : "/nothing");
        ::setenv("PATH", path.c_str(), 1);
    }
    std::string old_path;
};

TEST_F(PrintResults, NoTwiceAppendsBothReportsToPrintOut) {
    file_put("PRINT.OUT", "earlier run\r\n");
    // Keys are queued before the call, since print_results asks its question and reads the answer
    // before it returns.
    platform::memory_keys({'N'});
    ui::print_results("TAB3.PRT", sample_report, "first report");
    EXPECT_TRUE(shown("PRINTER OR FILE"));
    EXPECT_TRUE(shown("Do you wish to send these results to a printer?"));
    EXPECT_TRUE(shown(" If not, they will be saved on file PRINT.OUT"));
    platform::memory_keys({'n'});
    ui::print_results("REG12.PRT", sample_report, "second report");
    // The earlier bytes come first and each report follows with its own heading, so both prints
    // appended and neither started the file again.
    EXPECT_EQ(file_bytes("PRINT.OUT"), "earlier run\r\n" + in_file("first report") + in_file("second report"));
    EXPECT_EQ(report_calls, 2);
    EXPECT_FALSE(on_screen_inside);
    EXPECT_FALSE(file_exists("TAB3.PRT"));
    EXPECT_FALSE(file_exists("lp_args.txt"));

    // On the screen the same report has no heading: it starts at the cursor.
    ui::cursor_to(0, 0);
    report::report_target target;
    sample_report(ui::screen_sink(target), "on the screen");
    EXPECT_EQ(platform::screen_bytes(0, 0, 13), "on the screen");
}

TEST_F(PrintResults, YesPrintsThePrintFileAndDeletesIt) {
    platform::memory_keys({platform::key_enter});  // Yes is preselected
    ui::print_results("REG12.PRT", sample_report, "to the printer");
    // The script writes the number of its arguments and then each on a line of its own: one
    // argument, the bare file name, with no options.
    EXPECT_EQ(file_bytes("lp_args.txt"), "1\nREG12.PRT\n");
    // The script's copy is the evidence of what was sent, because the print file itself is deleted
    // once lp has succeeded.
    EXPECT_EQ(file_bytes("printed.txt"), in_file("to the printer"));
    EXPECT_EQ(file_bytes("lp_out.txt"), "/dev/null\n/dev/null\n");
    EXPECT_FALSE(file_exists("REG12.PRT"));
    EXPECT_FALSE(file_exists("PRINT.OUT"));
    EXPECT_FALSE(shown("PRINTING PROBLEM"));
    EXPECT_FALSE(shown("request id")) << all_shots();
}

TEST_F(PrintResults, PrintFileAndPrintOutGetUtf8WithTheGlyphsOfControlBytes) {
    // Every byte but the line end as the screen shows it: controls as their glyphs (code 0 a
    // blank), the upper half as its letters and lines; CR LF kept.
    const std::string text =
        std::string("\x01\x04\x07\x09\x0d\x1b[2J\x7f \x00|", 13) + screen_test::cp437("│─┌µσ²±\u00a0|");
    // The literal's explicit length of 13 keeps the zero byte inside the text, where it would
    // otherwise end the string. The lone CR comes out as ♪, and only the \n of a line end turns
    // into CR LF.
    const std::string utf8 = "☺♦•○♪←[2J⌂  |│─┌µσ²±\u00a0|";
    auto report = [&](const report::sink& out) {
        report::put(out, text);
        report::put(out, "\nnext\n");
    };
    platform::memory_keys({platform::key_enter});
    ui::print_results("TAB4.PRT", report);
    EXPECT_EQ(file_bytes("printed.txt"), utf8 + "\r\nnext\r\n");  // what lp got
    platform::memory_keys({'n'});
    ui::print_results("TAB4.PRT", report);
    EXPECT_EQ(file_bytes("PRINT.OUT"), utf8 + "\r\nnext\r\n");
}

TEST_F(PrintResults, PrinterThatFailsOrIsMissingKeepsThePrintFile) {
    struct printer_case {
        const char* what;
        bool present;
        const char* exit_status;
    };
    // 1 and 255 are the lowest and highest statuses a failing process can end with; in the third
    // case there is no program to start.
    const printer_case cases[] = {{"lp fails", true, "1"}, {"lp fails badly", true, "255"}, {"no lp", false, nullptr}};
    for (const printer_case& c : cases) {
        use_lp(c.present);
        if (c.exit_status != nullptr) ::setenv("FAKE_LP_EXIT", c.exit_status, 1);
        // The cases share one directory and one list of shots. Arguments or a message left from
        // the case before would make the next one pass or fail wrongly.
        std::filesystem::remove("lp_args.txt");
        shots.clear();
        platform::memory_keys({'Y'});
        ui::print_results("TAB3.PRT", sample_report, "kept");
        // TAB3.PRT still lies there from the case before, so finding exactly one report also shows
        // that a print file is written afresh, not appended to.
        EXPECT_EQ(file_bytes("TAB3.PRT"), in_file("kept")) << c.what;
        EXPECT_TRUE(shown("PRINTING PROBLEM")) << c.what;
        EXPECT_TRUE(shown("Your results have been saved on file TAB3.PRT")) << c.what << all_shots();
        EXPECT_EQ(file_exists("lp_args.txt"), c.present) << c.what;
    }
}

// Whether process pid has ended (a zombie nobody reaps counts as ended), within 5 seconds: a
// signal is sent at once but the process takes its time to die on a busy machine.
bool ended(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        std::string stat = file_bytes(("/proc/" + std::to_string(pid) + "/stat").c_str());
        // The line reads "pid (name) state ..." and the name may itself hold a parenthesis, so the
        // last one is sought. In "123 (sleep) Z" it is at index 10 and the state letter at 12.
        std::size_t close = stat.rfind(')');
        // An empty reading is taken to mean that the process has left /proc altogether.
        if (stat.empty() || (close != std::string::npos && stat.substr(close + 2, 1) == "Z")) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(PrintResults, SpoolerThatNeverReturnsIsStoppedAndTheReportKept) {
    platform::print_wait_limit_set(300);
    ::setenv("FAKE_LP_SLEEP", "60", 1);
    platform::memory_keys({'Y'});
    auto started = std::chrono::steady_clock::now();
    ui::print_results("TAB3.PRT", sample_report, "kept");
    auto took = std::chrono::steady_clock::now() - started;
    // Ten seconds leaves room for a slow machine yet is far below the 60 the script would sleep,
    // so passing means the wait was cut short.
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_EQ(file_bytes("TAB3.PRT"), in_file("kept"));
    // The script copies the file only after its sleep, so a missing copy shows that it was stopped
    // before it got that far.
    EXPECT_FALSE(file_exists("printed.txt"));
    EXPECT_TRUE(shown("PRINTING PROBLEM"));
    EXPECT_TRUE(shown("Your results have been saved on file TAB3.PRT"));
    // While it waited, row 24 said so; afterwards the row is as it was.
    int sending = screen_test::first_shot_with(" Sending the results to the printer...");
    // An assertion that ends the test, because the number is used as an index into shots next.
    ASSERT_GE(sending, 0) << all_shots();
    EXPECT_EQ(shot_row(shots[static_cast<std::size_t>(sending)], 24).substr(0, 38),
              " Sending the results to the printer...");
    EXPECT_EQ(platform::screen_bytes(24, 0, 38), std::string(38, ' '));
    // The client and what it started are stopped with it.
    std::string sleeper = file_bytes("lp_sleep.txt");
    ASSERT_FALSE(sleeper.empty());
    // The sleep is a child of the script, so stopping the script alone would leave it running for
    // the rest of its minute.
    EXPECT_TRUE(ended(static_cast<pid_t>(std::stoi(sleeper))));
}

TEST_F(PrintResults, TheLambdaFormRunsTheSameStep) {
    int calls = 0;
    platform::memory_keys({'N'});
    ui::print_results("TAB0.PRT", [&](const report::sink& out) {
        ++calls;
        report::put(out, "one line\n");
    });
    EXPECT_EQ(calls, 1);
    // No empty lines at the start: those come from report::heading, which this report does not
    // call.
    EXPECT_EQ(file_bytes("PRINT.OUT"), "one line\r\n");
}

TEST_F(PrintResults, PrintOutThatCannotBeOpenedIsSaid) {
    // A directory of that name makes the opening fail for every user; taking away write permission
    // would not stop root.
    std::filesystem::create_directory("PRINT.OUT");
    platform::memory_keys({'N'});
    ui::print_results("TAB3.PRT", sample_report, "lost");
    EXPECT_TRUE(shown("Unable to write on the disk")) << all_shots();
    // The file is opened before the report is run, so a failed opening leaves the report uncalled.
    EXPECT_EQ(report_calls, 0);
}

TEST_F(PrintResults, DateLineOfAReportInAFile) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 6605 days and 50709 seconds after the start of 1970. The zone is fixed first so that the
    // expected text does not depend on the machine's own.
    platform::clock_set(570722709);  // Mon Feb  1 14:05:09 1988
    platform::memory_keys({'N'});
    ui::print_results("MEA0.PRT", [](const report::sink& out) {
        report::date_line(out);
        report::format(out, "\n%s \n\n", "A title");
    });
    platform::clock_real();
    ::unsetenv("TZ");
    ::tzset();
    // 50 blanks and the 24 characters of the date make a line of 74 columns.
    EXPECT_EQ(file_bytes("PRINT.OUT"), std::string(50, ' ') + "Mon Feb  1 14:05:09 1988\r\n\r\nA title \r\n\r\n");
}

// Prints the sample report as TAB3.PRT.
int print_sample() {
    ui::print_results("TAB3.PRT", sample_report, "report");
    return 0;
}

TEST_F(PrintResults, PrintOutThatFailsIsCutBackToItsOldLength) {
    for (bool existing : {true, false}) {
        // The four arguments are the preparation, the print, the check after a failure at the
        // given step, and the check of a print that succeeds.
        with_each_fault(
            [&] {
                std::filesystem::remove("PRINT.OUT");
                if (existing) file_put("PRINT.OUT", "earlier run\r\n");
                platform::memory_keys({'N'});
            },
            print_sample,
            [&](int, int step) {
                EXPECT_TRUE(shown("Unable to write on the disk")) << step;
                if (existing) {
                    EXPECT_EQ(file_bytes("PRINT.OUT"), "earlier run\r\n") << step;
                } else {
                    // A file that the failed print itself created has to go again, not stay behind
                    // empty.
                    EXPECT_FALSE(file_exists("PRINT.OUT")) << step;
                }
                // The whole listing is compared so that a leftover under any other name is noticed
                // too; bin and nothing come from SetUp.
                EXPECT_EQ(directory_names(), existing ? "PRINT.OUT bin nothing " : "bin nothing ") << step;
            },
            [&](int) { EXPECT_EQ(file_bytes("PRINT.OUT"), (existing ? "earlier run\r\n" : "") + in_file("report")); });
    }
}

TEST_F(PrintResults, PrintFileThatFailsIsNeitherPrintedNorLeftHalf) {
    with_each_fault(
        [&] {
            file_put("TAB3.PRT", "an older print file");
            std::filesystem::remove("lp_args.txt");
            platform::memory_keys({'Y'});
        },
        print_sample,
        [&](int, int step) {
            EXPECT_TRUE(shown("Unable to write on the disk")) << step;
            EXPECT_FALSE(shown("PRINTING PROBLEM")) << step;
            EXPECT_FALSE(file_exists("lp_args.txt")) << step;
            // The older file keeps its bytes at whichever step the writing fails, so a
            // half-written report never takes its place.
            EXPECT_EQ(file_bytes("TAB3.PRT"), "an older print file") << step;
            EXPECT_EQ(directory_names(), "TAB3.PRT bin nothing ") << step;
        },
        [&](int) {
            // Only the new report reached lp, so the older contents were replaced and not added
            // to.
            EXPECT_EQ(file_bytes("printed.txt"), in_file("report"));
            EXPECT_FALSE(file_exists("TAB3.PRT"));
        });
}

}  // namespace

namespace {

TEST(DateTimeText, DayAndMonthNamesThePaddedDayAndTheYear) {
    struct date_case {
        // The year is as written, but the month counts from 0 and the weekday from Sunday as 0, as
        // in std::tm: 6, 4, 6 is Saturday, July 4.
        int year, month, day, weekday, hour, minute, second;
        const char* text;
    };
    const date_case cases[] = {{1988, 1, 1, 1, 14, 5, 9, "Mon Feb  1 14:05:09 1988"},
                               {1989, 11, 31, 0, 23, 59, 59, "Sun Dec 31 23:59:59 1989"},
                               {2026, 6, 4, 6, 0, 0, 7, "Sat Jul  4 00:00:07 2026"}};
    for (const date_case& c : cases) {
        std::tm t{};
        // tm_year counts from 1900, so 1988 is stored as 88.
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month;
        t.tm_mday = c.day;
        t.tm_wday = c.weekday;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        // One more than the length, for the zero that ends the string.
        char text[store::date_time_length + 1];
        EXPECT_STREQ(store::date_time_text(t, text), c.text);
    }
}

}  // namespace
