// The module menu: a table of items, their descriptions and actions, run by the kit's menu loop.
#include "trials/trials_module.h"

#include "trials/trial_actions.h"
#include "ui/menu.h"

namespace trials {
namespace {

template <void (*act)(trial_in_hand&)>
void on_trial(void* context) {
    act(*static_cast<trial_in_hand*>(context));
}

const ui::menu_item items[] = {
    {"Randomize a patient", "Randomize a new patient in an existing clinical trial", nullptr,
     on_trial<trial_randomize_patient>},
    {"List all patients of a trial", "List all the patients who have been randomized in an existing clinical trial",
     nullptr, on_trial<trial_list_patients>},
    {"Create a new trial", "Specify the title, treatments, method and strata of a new clinical trial", nullptr,
     on_trial<trial_create>},
    {"Delete a trial", "Delete an existing clinical trial (and any patient randomized in it)", nullptr,
     on_trial<trial_delete>},
    {"Quit", "Go back to previous menu                            ", nullptr, nullptr},
};

// The highlight goes back to the first item after an action and after the help page alike.
const ui::menu_table menu{
    "Clinical Trials",           "<Esc>=Previous menu  <F1>=Help", items, sizeof items / sizeof items[0], "men.hlp",
    ui::menu_return::first_item, ui::menu_return::first_item};

}  // namespace

void trials_module() {
    trial_in_hand in_hand;
    ui::menu_run(menu, &in_hand);
}

}  // namespace trials
