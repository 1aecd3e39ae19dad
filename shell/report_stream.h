// The report stream: every report writes here with formatted output. It is the screen (text at
// the cursor, through the primitives) except while a report is being printed to a file.
// Every newline goes out as CR LF, on the screen and in a file; text is code page 437 bytes.
#pragma once
#include <cstdio>
#include <string_view>

namespace shell {

void report_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void report_write(std::string_view text);

// True while the stream is the screen (the standard output of the system).
bool report_on_screen();

// The heading of a report with a key bar: on the screen the key bar of its results screen
// (which clears the screen) and the cursor to row 2; in a file "\n\n<analysis>\n\n".
void report_heading(const char* analysis, const char* key_hints, const char* title);

// The date line of a report: the date and time text with its line end, right-aligned in 75
// characters (50 blanks, the 24 characters of the text, the line end).
void report_date_line();

// While printing: the stream writes to this open file; report_failed() tells whether any write
// to it failed since. report_to_screen() puts the stream back on the screen.
void report_to_file(std::FILE* file);
void report_to_screen();
bool report_failed();

}  // namespace shell
