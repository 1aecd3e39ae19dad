// The literature-searching guide: each item shows its page "lit<k>.hlp" and comes back to it.
#include "meta/literature_module.h"

#include <cstdio>

#include "ui/help.h"
#include "ui/menu.h"

namespace meta {
namespace {

// Offers a menu whose entries each open one help page. The page number is a template argument, so
// every page<k> is a plain function of the type the menu table takes, with its number built in and
// the data pointer left unused. The file name is put together at the call, page<3> giving
// "lit3.hlp", in a buffer that has room for any int.
template <int k>
void page(void*) {
    char name[24];
    std::snprintf(name, sizeof name, "lit%d.hlp", k);
    ui::help_show(name);
}

// The number in page<k> ties an entry to its help file, so reordering entries must carry the
// number along. "Quit" has no function to call.
const ui::menu_item items[] = {
    {"Asking an answerable question", "Turn a clinical problem into a question that a search can answer", nullptr,
     page<1>},
    {"Where to search", "Bibliographic databases and other sources of clinical evidence", nullptr, page<2>},
    {"Building a search", "Free text, thesaurus terms, truncation and Boolean operators", nullptr, page<3>},
    {"Finding the right kind of study", "Search filters for trials, reviews, diagnosis and prognosis", nullptr,
     page<4>},
    {"Judging what you find", "Questions to ask of a paper before relying on it", nullptr, page<5>},
    {"Managing references", "Keeping, sharing and citing the references you found", nullptr, page<6>},
    {"Quit", "Go back to previous menu", nullptr, nullptr},
};

// The number of entries is taken from the array, so an added page needs only its line in items.
const ui::menu_table menu{
    "Literature Searches",      "<Esc>=Previous menu  <F1>=Help", items, sizeof items / sizeof items[0], "men.hlp",
    ui::menu_return::same_item, ui::menu_return::same_item};

}  // namespace

void literature_module() { ui::menu_run(menu); }

}  // namespace meta
