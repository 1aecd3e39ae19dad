// The literature-searching guide: each item shows its page "lit<k>.hlp" and comes back to it.
#include "meta/literature_module.h"

#include <cstdio>

#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace meta {
namespace {

constexpr int item_count = 7;
constexpr int quit_item = 7;

const char* const items[item_count] = {
    "Asking an answerable question",
    "Where to search",
    "Building a search",
    "Finding the right kind of study",
    "Judging what you find",
    "Managing references",
    "Quit",
};

const char* const descriptions[item_count] = {
    "Turn a clinical problem into a question that a search can answer",
    "Bibliographic databases and other sources of clinical evidence",
    "Free text, thesaurus terms, truncation and Boolean operators",
    "Search filters for trials, reviews, diagnosis and prognosis",
    "Questions to ask of a paper before relying on it",
    "Keeping, sharing and citing the references you found",
    "Go back to previous menu",
};

}  // namespace

void literature_module() {
    int start = 1;
    for (;;) {
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Literature Searches");
        int choice = ui::menu_choose(item_count, items, descriptions, start);
        if (choice == 0 || choice == quit_item) return;
        if (choice < 0) {
            ui::help_show("men.hlp");
            start = -choice;
            continue;
        }
        char page[24];
        std::snprintf(page, sizeof page, "lit%d.hlp", choice);
        ui::help_show(page);
        start = choice;
    }
}

}  // namespace meta
