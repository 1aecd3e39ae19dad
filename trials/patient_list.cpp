// The patient list as a paged list of the kit on a results screen: one page of fifteen patients
// at a time, paged with F5, F6 and Enter, the page in hand printed with F4.
#include "trials/patient_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>

#include "platform/key_codes.h"
#include "store/file_descriptor.h"
#include "store/file_open.h"
#include "trials/trial_state.h"
#include "ui/box.h"
#include "ui/list_screen.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace trials {
namespace {

// The page's rows: the patients on rows 7 to 21 (0-based).
constexpr ui::list_window page_window{7, patients_per_page, 0, 79};

// The list on the screen: the trial, its file (open while the list is shown) and the page.
struct patient_pages {
    const trial_data& trial;
    store::file_descriptor file;
    ui::list_place place = {};  // of the patients recorded when the page was last written
};

patient_pages& pages_of(void* results) { return *static_cast<patient_pages*>(results); }

// The top line by page and by whether more records follow.
const char* const top_lines[2][2] = {
    {"<Esc>or<Enter>=Back to menu  <F4>=Print", "<Esc>=Back to menu  <F4>=Print  <F6>or<Enter>=Next patients"},
    {"<Esc>or<Enter>=Back to menu  <F4>=Print  <F5>=Previous patients",
     "<Esc>=Back to menu  <F4>=Print  <F5>=Previous  <F6>or<Enter>=Next patients"},
};

// Record k of the file; false past the last whole record.
bool record_read(const store::file_descriptor& file, off_t k, patient_record& patient) {
    unsigned char bytes[patient_record_size];
    if (!file.is_open() || store::read_whole(file.fd, bytes, sizeof bytes, patient_record_offset(k)) != 0) {
        return false;
    }
    patient_record_from_bytes(bytes, patient);
    return true;
}

// The whole records in the file as it is now.
int records_in(const store::file_descriptor& file) {
    struct stat st;
    if (!file.is_open() || ::fstat(file.fd, &st) != 0) return 0;
    return static_cast<int>(patient_record_count(st.st_size));
}

// Writes the records of the page in hand.
void page_records(const report::sink& out, const patient_pages& pages) {
    const int end = std::min(pages.place.count, pages.place.first + page_window.lines);
    patient_record patient;
    for (int k = pages.place.first; k < end && record_read(pages.file, k, patient); ++k) {
        report::format(out, "\n%24s    %1d   %-20s  %-20s", patient.randomization_time, patient.treatment,
                       patient.patient_name, patient.chart_number);
    }
}

// Writes the page in hand, the patients recorded counted afresh; true when more follow it.
bool page_write(const report::sink& out, patient_pages& pages) {
    pages.place.count = records_in(pages.file);
    report::heading(out, "Clinical Trial");
    if (pages.place.first == 0) {
        report::date_line(out);
    } else {
        report::format(out, "  -more-%62s\n", out.date_time);
    }
    report::format(out, "%s\n", pages.trial.title);
    report::put(out, "\nRandomization time         Trt  Patient name          Chart number\n");
    page_records(out, pages);
    bool more = ui::list_more(page_window, pages.place);
    if (more) report::put(out, "\n  -more-");
    return more;
}

void page_draw(const report::sink& screen, void* results) {
    patient_pages& pages = pages_of(results);
    bool more = page_write(screen, pages);
    ui::cursor_to(0, 0);
    ui::put_string(top_lines[pages.place.first > 0 ? 1 : 0][more ? 1 : 0]);
}

void page_print(const report::sink& out, void* results) { page_write(out, pages_of(results)); }

ui::key_effect page_key(platform::key key, void* results) {
    return ui::list_page_key(page_window, pages_of(results).place, key);
}

void hint_box() {
    const char* lines[1] = {"Press <Esc> to return to menu, or press <Enter> or a function key"};
    ui::message_box("HINT", 1, lines);
}

const ui::results_view views[] = {
    {top_lines[0][0], nullptr, page_draw, page_print, {}},
};

const ui::results_screen screen{"Clinical Trials", nullptr, "CLI", views, 1, false, true, hint_box, page_key};

}  // namespace

void patient_list(const trial_data& trial) {
    char name[16];
    trial_file_name(trial.record.number, name);
    // Opened as for appending, so that a trial without a file gets an empty one, as it always has;
    // never waited for: a FIFO or a device in the file's place lists no patients.
    patient_pages pages{trial, store::file_descriptor(store::regular_open(name, O_RDWR | O_CREAT | O_APPEND))};
    ui::results_run(screen, &pages, trial.record.number);
}

}  // namespace trials
