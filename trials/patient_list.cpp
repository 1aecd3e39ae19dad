// The patient list as a paged list of the kit on a results screen: the pages of report/trial_report
// one at a time, paged with F5, F6 and Enter, every page printed with F4.
#include "trials/patient_list.h"

#include <cstring>

#include "platform/key_codes.h"
#include "report/trial_report.h"
#include "store/trial_file.h"
#include "ui/box.h"
#include "ui/list_screen.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace trials {
namespace {

// A page is a window of fifteen lines on the list's pages laid end to end.
constexpr ui::list_window page_window{7, report::trial_page_lines, 0, 79};

// The list on the screen: the trial as its file holds it when the page was last written, and the page.
struct patient_pages {
    const trial_in_hand& in_hand;
    store::trial_data trial;
    ui::list_place place = {};
};

patient_pages& pages_of(void* results) { return *static_cast<patient_pages*>(results); }

// The top line by page and by whether more pages follow.
const char* const top_lines[2][2] = {
    {"<Esc>or<Enter>=Back to menu  <F4>=Print", "<Esc>=Back to menu  <F4>=Print  <F6>or<Enter>=Next patients"},
    {"<Esc>or<Enter>=Back to menu  <F4>=Print  <F5>=Previous patients",
     "<Esc>=Back to menu  <F4>=Print  <F5>=Previous  <F6>or<Enter>=Next patients"},
};

// The trial read afresh under the title in hand; a file that cannot be read lists the definition
// in hand without patients.
void trial_reread(patient_pages& pages) {
    if (store::trial_file_read(pages.in_hand.record.number, pages.trial) != 0) {
        pages.trial = pages.in_hand.trial;
        pages.trial.allocations.clear();
    }
    std::memcpy(pages.trial.title, pages.in_hand.trial.title, sizeof pages.trial.title);
    pages.place.count = report::trial_list_pages(pages.trial) * report::trial_page_lines;
    if (pages.place.first >= pages.place.count) pages.place.first = pages.place.count - report::trial_page_lines;
}

void page_draw(const report::sink& screen, void* results) {
    patient_pages& pages = pages_of(results);
    trial_reread(pages);
    bool more = report::trial_list_page(screen, pages.trial, pages.place.first / report::trial_page_lines);
    ui::cursor_to(0, 0);
    ui::put_string(top_lines[pages.place.first > 0 ? 1 : 0][more ? 1 : 0]);
}

void pages_print(const report::sink& out, void* results) {
    patient_pages& pages = pages_of(results);
    trial_reread(pages);
    report::trial_reports(out, pages.trial);
}

ui::key_effect page_key(platform::key key, void* results) {
    return ui::list_page_key(page_window, pages_of(results).place, key);
}

void hint_box() {
    const char* lines[1] = {"Press <Esc> to return to menu, or press <Enter> or a function key"};
    ui::message_box("HINT", 1, lines);
}

const ui::results_view views[] = {
    {top_lines[0][0], nullptr, page_draw, pages_print, {}},
};

const ui::results_screen screen{"Clinical Trials", "tri.hlp", "CLI", views, 1, false, true, hint_box, page_key};

}  // namespace

void patient_list(const trial_in_hand& in_hand) {
    patient_pages pages{in_hand, {}, {}};
    ui::results_run(screen, &pages, in_hand.record.number);
}

}  // namespace trials
