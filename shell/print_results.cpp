// print_results: the "PRINTER OR FILE" question, the report appended to PRINT.OUT or written to
// a print file that goes to the printer and is deleted only once it has been printed.
#include "shell/print_results.h"

#include <cstdio>

#include "platform/dos_command.h"
#include "shell/data_file_io.h"
#include "shell/file_write.h"
#include "shell/report_sinks.h"
#include "ui/box.h"

namespace shell {
namespace {

bool ask_for_printer() {
    const char* lines[] = {"Do you wish to send these results to a printer?",
                           " If not, they will be saved on file PRINT.OUT"};
    return ui::confirm_box("PRINTER OR FILE", 2, lines, ui::choice_yes) == ui::choice_yes;
}

void print_to_print_out(report_routine report, const void* inputs) {
    file_append out;
    if (!append_open(out, "PRINT.OUT")) {
        unable_to_write();
        return;
    }
    report_target target;
    report(file_sink(target, out.file), inputs);
    out.failed = target.failed;
    if (!append_commit(out)) unable_to_write();
}

// Writes the print file whole (an old one of that name stays if this fails); true when done.
bool write_print_file(const char* name, report_routine report, const void* inputs) {
    file_rewrite file;
    if (!rewrite_open(file, name)) return false;
    report_target target;
    report(file_sink(target, file.file), inputs);
    file.failed = target.failed;
    return rewrite_commit(file);
}

void printing_problem(const char* name) {
    char line[64];
    std::snprintf(line, sizeof line, "Your results have been saved on file %s", name);
    const char* lines[] = {line};
    ui::message_box("PRINTING PROBLEM", 1, lines);
}

void print_to_printer(const char* name, report_routine report, const void* inputs) {
    if (!write_print_file(name, report, inputs)) {
        unable_to_write();
        return;
    }
    char command[64];
    std::snprintf(command, sizeof command, "TYPE %s >PRN:", name);
    if (platform::dos_command(command) != 0) {
        printing_problem(name);
        return;
    }
    std::snprintf(command, sizeof command, "DEL %s", name);
    platform::dos_command(command);
}

}  // namespace

void print_results(const char* print_file_name, report_routine report, const void* inputs) {
    if (ask_for_printer()) {
        print_to_printer(print_file_name, report, inputs);
    } else {
        print_to_print_out(report, inputs);
    }
}

}  // namespace shell
