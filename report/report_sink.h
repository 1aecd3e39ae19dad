// Where a report goes: text out, and whether the text is printed (to a file) rather than shown.
// The statistics write their reports to a sink passed to them; shell/ provides the screen sink
// and the file sinks of printing. Text is code page 437 bytes; "\n" ends a line (a sink that
// needs CR LF adds the CR; a file sink writes each other byte as UTF-8).
#pragma once
#include <string_view>

namespace report {

struct sink {
    void (*write)(void* target, std::string_view text);
    void* target;
    bool printing;                      // a print file or PRINT.OUT: each report starts with its own heading
    const char* date_time;              // the 24-character date and time of the report's date line
    int (*column)(const void* target);  // where the line being written stands (nullptr: no fitting)
};

// Text out; with a column, each line is first fitted into report::line_limit (report_fit.h).
void put(const sink& out, std::string_view text);
void format(const sink& out, const char* text_format, ...) __attribute__((format(printf, 2, 3)));

// "\n\n<analysis>\n\n" when printing; nothing on the screen, where the results screen's key bar
// names the analysis.
void heading(const sink& out, const char* analysis);

// The date and time with its line end, right-aligned in 75 characters (50 blanks first).
void date_line(const sink& out);

}  // namespace report
