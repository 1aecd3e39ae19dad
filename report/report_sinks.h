// The sinks that reports write to outside the screen: an open file (PRINT.OUT or a print file),
// where every newline goes out as CR LF, and a text stream for other programs. The file gets
// UTF-8: each code page 437 byte as the character the screen shows for it (4 the diamond, the
// box lines, the Greek letters), control bytes included, so that no byte of a stored name reaches
// a file or the printer as a control character. The text stream sink writes the same UTF-8 with
// line feeds. The screen's own sink is ui::screen_sink.
#pragma once
#include <cstdio>

#include "report/report_sink.h"
#include "store/date_time_text.h"

namespace report {

// What a sink writes to, and the date and time of the reports written through it.
struct report_target {
    std::FILE* file = nullptr;  // nullptr: the screen
    bool failed = false;        // a write to the file failed
    char date_time[store::date_time_length + 1] = {};
    int column = 0;     // of the line being written to the file
    int held_row = -1;  // the screen row whose last column is written: more text there waits for a line end
};

// Takes the clock's time for the date lines; the sink writes through target (the screen's sink
// is ui::screen_sink).
report::sink file_sink(report_target& target, std::FILE* file);

// A printing sink on a text stream for other programs (standard output): the code page 437
// bytes as UTF-8, and "\n" as a line feed alone.
report::sink utf8_sink(report_target& target, std::FILE* file);

}  // namespace report
