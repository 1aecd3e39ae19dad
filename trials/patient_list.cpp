// The list loop, the writing of one page to the report stream, and printing that page.
#include "trials/patient_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/key_codes.h"
#include "shell/date_time_text.h"
#include "shell/file_open.h"
#include "shell/print_results.h"
#include "shell/report_stream.h"
#include "shell/results_hint.h"
#include "trials/trial_state.h"
#include "ui/box.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace trials {
namespace {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::FILE* list_file = nullptr;  // the trial file, open while the list is on the screen

// The top line by page and by whether more records follow.
const char* const top_lines[2][2] = {
    {"<Esc>or<Enter>=Back to menu  <F4>=Print",
     "<Esc>=Back to menu  <F4>=Print  <F6>or<Enter>=Next patients"},
    {"<Esc>or<Enter>=Back to menu  <F4>=Print  <F5>=Previous patients",
     "<Esc>=Back to menu  <F4>=Print  <F5>=Previous  <F6>or<Enter>=Next patients"},
};

bool record_read(patient_record& patient) {
    unsigned char bytes[patient_record_size];
    if (std::fread(bytes, patient_record_size, 1, list_file) != 1) return false;
    patient_record_from_bytes(bytes, patient);
    return true;
}

void page_heading(int p) {
    char date[shell::date_time_length + 2];
    shell::date_time_now(date);
    date[shell::date_time_length] = '\n';
    date[shell::date_time_length + 1] = '\0';
    if (shell::report_on_screen()) {
        ui::key_bar(top_lines[0][0], "Clinical Trials");
    } else {
        shell::report_write("\n\nClinical Trial\n\n");
    }
    ui::cursor_to(2, 0);
    if (p == 0) {
        shell::report_printf("%75s", date);
    } else {
        shell::report_printf("  -more-%63s", date);
    }
    shell::report_printf("%s\n", trial.title);
}

// Writes up to fifteen records from the file position; true when another one follows.
bool page_records() {
    patient_record patient;
    for (int shown = 0; record_read(patient); ++shown) {
        if (shown == patients_per_page) return true;
        shell::report_printf("\n%24s    %1d   %-20s  %-20s", patient.randomization_time, patient.treatment,
                             patient.patient_name, patient.chart_number);
    }
    return false;
}

void hint_box() {
    const char* lines[1] = {"Press <Esc> to return to menu, or press <Enter> or a function key"};
    ui::message_box("HINT", 1, lines);
}

enum list_action { list_leave, list_print, list_previous, list_next };

// Waits for a key that does something on page p; from the fifth useless key on, each one
// shows the hint.
list_action list_key(int p, int shown) {
    for (int keys = 1;; ++keys) {
        int key = ui::get_key();
        if (key == platform::key_esc || (key == platform::key_enter && shown == page_last)) return list_leave;
        if (key == platform::key_f4) return list_print;
        if (key == platform::key_f5 && p > 0) return list_previous;
        if ((key == platform::key_enter || key == platform::key_f6) && shown == page_more) return list_next;
        if (keys >= shell::hint_after_keys) hint_box();
    }
}

}  // namespace

int patient_list_page(int p) {
    page_heading(p);
    shell::report_write("\nRandomization time         Trt  Patient name          Chart number\n");
    off_t start = patient_record_offset(static_cast<off_t>(p) * patients_per_page);
    bool more = list_file != nullptr && fseeko(list_file, start, SEEK_SET) == 0 && page_records();
    if (more) shell::report_write("\n  -more-");
    ui::cursor_to(0, 0);
    ui::put_string(top_lines[p > 0 ? 1 : 0][more ? 1 : 0]);
    return more ? page_more : page_last;
}

void patient_list_print(int p) {
    char name[16];
    std::snprintf(name, sizeof name, "CLI%d.PRT", trial.record.number);
    shell::print_results(name, [p] { patient_list_page(p); });
}

void patient_list() {
    char name[16];
    trial_file_name(trial.record.number, name);
    // Never waited for: a FIFO or a device in the file's place lists no patients.
    int fd = shell::regular_open(name, O_RDWR | O_APPEND | O_CREAT);
    std::unique_ptr<std::FILE, file_closer> file(fd >= 0 ? ::fdopen(fd, "a+b") : nullptr);
    if (fd >= 0 && file == nullptr) ::close(fd);
    list_file = file.get();
    int p = 0;
    for (;;) {
        list_action action = list_key(p, patient_list_page(p));
        if (action == list_leave) break;
        if (action == list_print) patient_list_print(p);
        if (action == list_previous) --p;
        if (action == list_next) ++p;
    }
    list_file = nullptr;
}

}  // namespace trials
