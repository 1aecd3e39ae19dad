// The shared create / use / delete workflow, driven with a fake kind of data set on real files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "store/catalogue.h"
#include "store/file_fault.h"
#include "ui/box.h"
#include "ui/data_set_workflow.h"
#include "ui/store_notices.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Keys come from this script; every read first keeps the screen as it is at that moment, so a
// test can see boxes that are gone again by the time the action returns.
std::deque<int> script;
std::vector<std::string> screens;

key watched_key() {
    screens.push_back(screen_dump());
    if (script.empty()) {
        if (screens.size() > 2000) std::abort();
        return key_esc;
    }
    key k = key_of(script.front());
    script.pop_front();
    return k;
}

void nothing() {}
const console_backend watched{nothing, watched_key, nothing, nothing};

// The attribute mark ('.' normal, '#' reverse) of a cell of a kept screen: each dump line ends
// with the 80 marks of its row.
char mark(const std::string& shot, int row, int col) {
    std::size_t start = 0;
    for (int r = 0; r < row; ++r) start = shot.find('\n', start) + 1;
    std::size_t end = shot.find('\n', start);
    return shot[end - 80 + static_cast<std::size_t>(col)];
}

// The first screen, from index from on, that shows text; -1 when none does.
int screen_with(const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(screens.size()); ++i) {
        if (screens[i].find(text) != std::string::npos) return i;
    }
    return -1;
}

// The fake kind: every callback is logged; entry and results answer from queues.
char title[61];
std::vector<std::string> calls;
std::deque<int> entry_answers;  // the key that ends the entry's one element
std::deque<ui::results_outcome> results_answers;
constexpr ui::results_outcome to_menu = ui::results_outcome::menu;
constexpr ui::results_outcome to_edit = ui::results_outcome::edit;
std::deque<std::string> title_edits;  // applied by the next edit pass that has one
int failing_writes = 0;               // the next this many data files cannot be written
int screens_at_entry = -1;            // the screens kept before the first edit
int read_number = -1;
void (*during_edit)() = nullptr;  // what else happens while the data are typed

void fake_clear(void*) {
    calls.push_back("clear");
    std::memset(title, ' ', 60);
    title[60] = '\0';
}

int fake_read(void*, const store::catalogue_record& record) {
    calls.push_back("read");
    read_number = record.number;
    return 0;
}

std::string data_name(int number) { return "FAK" + std::to_string(number) + ".DAT"; }

// The data file as a kind writes it: under the catalogue's lock, with the number it is saved
// under; failing_writes makes it fail.
int fake_data(int number, bool, const void*) {
    if (failing_writes > 0) {
        --failing_writes;
        return -2;
    }
    std::ofstream(data_name(number)) << "data";
    return 0;
}

int fake_write(void*, store::catalogue_record& record) {
    calls.push_back("write");
    std::memcpy(record.title, title, 61);
    return store::catalogue_save("FAK.DAT", &record, store::data_writer{fake_data, nullptr});
}

void fake_show(void*) { calls.push_back("show"); }

key fake_edit(void*, int) {
    calls.push_back("edit");
    if (screens_at_entry < 0) screens_at_entry = static_cast<int>(screens.size());
    if (during_edit != nullptr) during_edit();
    if (!title_edits.empty()) {
        std::string text = title_edits.front();
        title_edits.pop_front();
        text.resize(60, ' ');
        std::memcpy(title, text.c_str(), 61);
    }
    int answer = entry_answers.empty() ? 27 : entry_answers.front();
    if (!entry_answers.empty()) entry_answers.pop_front();
    return key_of(answer);
}

ui::results_outcome fake_results(void*, const store::catalogue_record&) {
    calls.push_back("results");
    ui::results_outcome answer = results_answers.empty() ? to_menu : results_answers.front();
    if (!results_answers.empty()) results_answers.pop_front();
    return answer;
}

// The entry screen: one element, its answer the key that ends it; the data always complete.
const ui::entry_element fake_elements[] = {{fake_edit, fake_show, nullptr}};
const ui::entry_screen fake_entry{
    "Fake Analysis", "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data", fake_elements, 1, [](void*) { return true; },
    nullptr};

// The read of a kind clears the data set and takes the record's title before the data file.
int fake_kind_read(void* data, const store::catalogue_record& record) {
    fake_clear(data);
    std::memcpy(title, record.title, sizeof title);
    return fake_read(data, record);
}

const store::data_kind fake_kind{"FAK",   "FAK.DAT", nullptr,    fake_clear, fake_kind_read,
                                 nullptr, nullptr,   fake_write, nullptr};
const ui::data_set_kind kind{"Fake Analysis", &fake_kind, nullptr, title, &fake_entry, fake_results};

struct catalogue_entry {
    std::string title;
    int number;
};

std::vector<catalogue_entry> catalogue() {
    std::vector<catalogue_entry> out;
    std::ifstream in("FAK.DAT", std::ios::binary);
    char bytes[63];
    while (in.read(bytes, 63)) {
        std::string text(bytes, 60);
        text.erase(text.find_last_not_of(' ') + 1);
        out.push_back({text, static_cast<unsigned char>(bytes[61]) | (static_cast<unsigned char>(bytes[62]) << 8)});
    }
    return out;
}

void catalogue_write(int records) {
    std::ofstream out("FAK.DAT", std::ios::binary);
    for (int n = 0; n < records; ++n) {
        std::string text = "Set " + std::to_string(n);
        text.resize(60, ' ');
        out.write(text.c_str(), 60);
        const char tail[3] = {'\0', static_cast<char>(n), '\0'};
        out.write(tail, 3);
    }
}

class DataSetWorkflow : public ::testing::Test {
protected:
    void SetUp() override {
        old_dir = fs::current_path();
        dir = fs::temp_directory_path() / ("workflow_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        memory_console_start();
        ui::store_notices_on_screen();
        console_use(&watched);
        script.clear();
        screens.clear();
        calls.clear();
        entry_answers.clear();
        results_answers.clear();
        title_edits.clear();
        failing_writes = 0;
        screens_at_entry = -1;
        read_number = -1;
        during_edit = nullptr;
    }
    void TearDown() override {
        memory_console_start();  // the plain memory console for whatever runs next
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }
    fs::path old_dir, dir;
    store::catalogue_record record;
};

TEST_F(DataSetWorkflow, CreateLeftWithEscWritesNothing) {
    entry_answers = {27};
    ui::data_set_create(kind, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "edit"}));
    EXPECT_FALSE(fs::exists("FAK.DAT"));
    EXPECT_FALSE(fs::exists("FAK0.DAT"));
}

TEST_F(DataSetWorkflow, CreateSavesTheCatalogueEntryAndTheDataFileThenEditsAgainOnF2) {
    catalogue_write(1);  // number 0 in use: the new set gets 1
    title_edits = {"Blood pressure"};
    entry_answers = {13, 13};
    results_answers = {to_edit, to_menu};
    ui::data_set_create(kind, record);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"clear", "edit", "write", "results", "show", "edit", "write", "results"}));
    auto entries = catalogue();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, "Blood pressure");
    EXPECT_EQ(entries[1].number, 1);
    EXPECT_TRUE(fs::exists("FAK1.DAT"));
    EXPECT_EQ(record.number, 1);
    // The entry screen's frame is drawn before the first edit of a new data set.
    ASSERT_GE(screens_at_entry, 0);
    EXPECT_EQ(screen_bytes(0, 0, 49), "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data");
}

TEST_F(DataSetWorkflow, FailingDataFileAddsNoRecordAndEscFromTheEntryLeavesIt) {
    catalogue_write(2);
    entry_answers = {13, 27};  // F2, the message, then Esc on the entry screen
    failing_writes = 1;
    ui::data_set_create(kind, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "edit", "write", "edit"}));
    auto entries = catalogue();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, 0);
    EXPECT_EQ(entries[1].number, 1);
    EXPECT_FALSE(fs::exists("FAK2.DAT"));
    EXPECT_GE(screen_with("Unable to write on the disk"), 0);
}

TEST_F(DataSetWorkflow, FailedSaveGoesBackToTheEntryWithTheEditsAndTheNextF2Saves) {
    // Create, then Use: each time the first F2 cannot save, the entry is walked again without
    // being cleared or read, and the second F2 saves what was typed before the first.
    catalogue_write(1);
    title_edits = {"Typed once"};
    entry_answers = {13, 13};
    results_answers = {to_menu};
    failing_writes = 1;
    ui::data_set_create(kind, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "edit", "write", "edit", "write", "results"}));
    auto entries = catalogue();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, "Typed once");
    EXPECT_EQ(entries[1].number, 1);
    EXPECT_TRUE(fs::exists("FAK1.DAT"));

    calls.clear();
    script = {key_down, key_enter};  // the second title
    title_edits = {"Typed again"};
    entry_answers = {13, 13};
    results_answers = {to_menu};
    failing_writes = 1;
    ui::data_set_use(kind, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "read", "show", "edit", "write", "edit", "write", "results"}));
    entries = catalogue();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, "Typed again");
    EXPECT_EQ(entries[1].number, 1);
}

TEST_F(DataSetWorkflow, UseWithChangedTitleRenamesTheEntryInPlace) {
    catalogue_write(3);
    std::ofstream("FAK1.DAT") << "old";
    script = {key_down, key_enter};  // the second title of the list
    title_edits = {"Renamed"};
    entry_answers = {13};
    results_answers = {to_menu};
    ui::data_set_use(kind, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "read", "show", "edit", "write", "results"}));
    EXPECT_EQ(read_number, 1);
    auto entries = catalogue();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].title, "Set 0");
    EXPECT_EQ(entries[1].title, "Renamed");
    EXPECT_EQ(entries[1].number, 1);
    EXPECT_EQ(entries[2].title, "Set 2");
}

TEST_F(DataSetWorkflow, UseGivesTheEntryTheCatalogueTitleAndEscSavesNothing) {
    catalogue_write(2);
    script = {key_enter};
    entry_answers = {27};
    ui::data_set_use(kind, record);
    EXPECT_EQ(std::string(title, 5), "Set 0");
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "read", "show", "edit"}));
    EXPECT_FALSE(fs::exists("FAK0.DAT"));
}

TEST_F(DataSetWorkflow, DeleteAnsweredNoChangesNothingAndYesRemovesBoth) {
    catalogue_write(2);
    std::ofstream("FAK0.DAT") << "zero";
    std::ofstream("FAK1.DAT") << "one";
    script = {key_down, key_enter, key_enter};  // second entry, then Enter on the preselected No
    ui::data_set_delete(kind, record);
    EXPECT_GE(screen_with("Are you sure you want to delete these data?"), 0);
    EXPECT_EQ(catalogue().size(), 2u);
    EXPECT_TRUE(fs::exists("FAK1.DAT"));

    script = {key_down, key_enter, 'y'};
    ui::data_set_delete(kind, record);
    auto entries = catalogue();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, 0);
    EXPECT_FALSE(fs::exists("FAK1.DAT"));
    EXPECT_TRUE(fs::exists("FAK0.DAT"));
}

TEST_F(DataSetWorkflow, DeleteWhoseCatalogueCannotBeRewrittenKeepsTheDataFile) {
    catalogue_write(2);
    std::ofstream("FAK1.DAT") << "one";
    script = {key_down, key_enter, 'y'};
    store::file_fault_at(1);  // the catalogue's rewrite fails at its first step
    ui::data_set_delete(kind, record);
    store::file_fault_at(0);
    EXPECT_GE(screen_with("Unable to write on the disk"), 0);
    EXPECT_EQ(catalogue().size(), 2u);
    EXPECT_TRUE(fs::exists("FAK1.DAT"));
}

TEST_F(DataSetWorkflow, CreateWithFortyDataSetsSaysSoBeforeTheEntryAndGoesBackToTheMenu) {
    catalogue_write(40);
    script = {key_enter, key_enter, key_esc};  // Create; a key closes the message; Esc leaves the menu
    ui::data_set_menu(kind);
    EXPECT_TRUE(calls.empty());  // neither cleared nor edited
    int message = screen_with("There are too many data sets for");
    ASSERT_GE(message, 0);
    const std::string& shown = screens[static_cast<std::size_t>(message)];
    EXPECT_NE(shown.find(" this option. Please delete one"), std::string::npos) << shown;
    EXPECT_NE(shown.find("   before creating a new one."), std::string::npos) << shown;
    ASSERT_EQ(static_cast<int>(screens.size()), message + 2);
    EXPECT_NE(screens.back().find("Create new data set"), std::string::npos) << screens.back();
    EXPECT_EQ(mark(screens.back(), 9, 27), '#') << screens.back();
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(fs::file_size("FAK.DAT"), 40u * 63u);
}

// The catalogue filled while the data were typed (another program, say): adding still refuses.
TEST_F(DataSetWorkflow, CatalogueFilledDuringTheEntryIsStillRefusedOnSaving) {
    catalogue_write(39);
    during_edit = [] { catalogue_write(40); };
    entry_answers = {13};  // then Esc on the entry screen
    ui::data_set_create(kind, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "edit", "write", "edit"}));
    EXPECT_FALSE(fs::exists("FAK40.DAT"));
    EXPECT_EQ(catalogue().size(), 40u);
    int message = screen_with("There are too many data sets for");
    ASSERT_GE(message, 0);
    EXPECT_GE(message, screens_at_entry);
    EXPECT_EQ(fs::file_size("FAK.DAT"), 40u * 63u);
    for (int n = 0; n < 40; ++n) EXPECT_FALSE(fs::exists(data_name(n)));
}

TEST_F(DataSetWorkflow, MenuRunsTheChosenActionAndComesBackToCreate) {
    // Down, Down, Enter: Delete on an empty catalogue gives the empty-list box; a key closes it;
    // the menu is back with Create highlighted, and Esc leaves.
    script = {key_down, key_down, key_enter, key_enter, key_esc};
    ui::data_set_menu(kind);
    int empty = screen_with("This list is empty.");
    ASSERT_GE(empty, 0);
    ASSERT_EQ(static_cast<int>(screens.size()), empty + 2);
    const std::string& back = screens.back();
    EXPECT_NE(back.find("Fake Analysis"), std::string::npos) << back;
    EXPECT_EQ(mark(back, 9, 27), '#') << back;   // "Create new data set"
    EXPECT_EQ(mark(back, 13, 27), '.') << back;  // "Delete existing data set"
    EXPECT_TRUE(script.empty());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
