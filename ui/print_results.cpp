// print_results: the "PRINTER OR FILE" question, the report appended to PRINT.OUT or written to
// a print file that goes to the printer and is deleted only once it has been printed.
#include "ui/print_results.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/dos_command.h"
#include "report/report_sinks.h"
#include "store/data_file_io.h"
#include "store/file_write.h"
#include "ui/box.h"
#include "ui/screen.h"

namespace ui {
namespace {

bool ask_for_printer() {
    const char* lines[] = {"Do you wish to send these results to a printer?",
                           " If not, they will be saved on file PRINT.OUT"};
    return ui::confirm_box("PRINTER OR FILE", 2, lines, ui::choice_yes) == ui::choice_yes;
}

void print_to_print_out(report_routine report, const void* inputs) {
    store::file_append out;
    if (!store::append_open(out, "PRINT.OUT")) {
        store::unable_to_write();
        return;
    }
    report::report_target target;
    report(report::file_sink(target, out.file), inputs);
    out.failed = target.failed;
    if (!store::append_commit(out)) store::unable_to_write();
}

// Writes the print file whole (an old one of that name stays if this fails); true when done.
bool write_print_file(const char* name, report_routine report, const void* inputs) {
    store::file_rewrite file;
    if (!store::rewrite_open(file, name)) return false;
    report::report_target target;
    report(report::file_sink(target, file.file), inputs);
    file.failed = target.failed;
    return store::rewrite_commit(file);
}

void printing_problem(const char* name) {
    char line[64];
    std::snprintf(line, sizeof line, "Your results have been saved on file %s", name);
    const char* lines[] = {line};
    ui::message_box("PRINTING PROBLEM", 1, lines);
}

// Runs the print command with " Sending the results to the printer..." on row 24 while it
// runs (at most the spooler's time limit); the row is put back afterwards.
int sending_to_printer(const char* command) {
    int saved = ui::save_area({24, 0}, {24, 79});
    ui::cursor_to(24, 0);
    ui::clear_to_eol();
    ui::put_string(" Sending the results to the printer...");
    platform::console().present();
    int result = platform::dos_command(command);
    if (saved != 0) ui::restore_area();
    return result;
}

void print_to_printer(const char* name, report_routine report, const void* inputs) {
    if (!write_print_file(name, report, inputs)) {
        store::unable_to_write();
        return;
    }
    char command[64];
    std::snprintf(command, sizeof command, "TYPE %s >PRN:", name);
    if (sending_to_printer(command) != 0) {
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

}  // namespace ui
