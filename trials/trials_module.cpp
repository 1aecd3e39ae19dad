// The module menu: a table of items, their descriptions and actions, walked by one loop.
#include "trials/trials_module.h"

#include "trials/trial_actions.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace trials {
namespace {

constexpr int menu_items = 5;

const char* const items[menu_items] = {"Randomize a patient", "List all patients of a trial", "Create a new trial",
                                       "Delete a trial", "Quit"};

const char* const descriptions[menu_items] = {
    "Randomize a new patient in an existing clinical trial",
    "List all the patients who have been randomized in an existing clinical trial",
    "Specify the name and treatment groups for a new clinical trial",
    "Delete an existing clinical trial (and any patient randomized in it)",
    "Go back to previous menu                            ",
};

void (*const actions[menu_items - 1])(trial_data& trial) = {trial_randomize_patient, trial_list_patients, trial_create,
                                                            trial_delete};

}  // namespace

void trials_module() {
    trial_data trial;
    for (;;) {
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Clinical Trials");
        int choice = ui::menu_choose(menu_items, items, descriptions, 1);
        while (choice < 0) {
            ui::help_show("men.hlp");
            choice = ui::menu_choose(menu_items, items, descriptions, 1);
        }
        if (choice == 0 || choice == menu_items) return;
        actions[choice - 1](trial);
    }
}

}  // namespace trials
