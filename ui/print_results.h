// The F4 step of every results screen: the report to the printer (through a print file) or
// appended to PRINT.OUT.
#pragma once

#include "report/report_sink.h"

namespace ui {

// A report routine: writes one report to the sink from its inputs.
using report_routine = void (*)(const report::sink& out, const void* inputs);

// Asks "PRINTER OR FILE"; runs report(out, inputs) once with a sink on PRINT.OUT (appended) or
// on the print file print_file_name (e.g. "TAB3.PRT", from print_file_name() of
// data_file_names.h), which is then sent to the printer and deleted once printed. A file that
// cannot be written shows "Unable to write on the disk" (PRINT.OUT is cut back to its old
// length, an old print file is kept); a printer that cannot be reached shows "PRINTING PROBLEM"
// with the name of the print file, which stays.
void print_results(const char* print_file_name, report_routine report, const void* inputs);

// The same with any callable taking the sink, e.g. a lambda.
template <class F>
void print_results(const char* print_file_name, const F& report) {
    print_results(
        print_file_name, [](const report::sink& out, const void* f) { (*static_cast<const F*>(f))(out); }, &report);
}

}  // namespace ui
