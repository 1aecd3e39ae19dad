// The include graph of the sources against the one table of the layers (layers.cpp): an include
// goes down only, to a folder the including one may use; the rules, the walk over a small tree
// that breaks them, and the project's own tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "layers.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using layers::verdict;

// Checks the layer rules in stages: the table agrees with itself, include_verdict answers rightly
// for chosen pairs of folders, tree_violations finds the planted breaks in a small tree, and the
// project's own tree has none. The last stage leans on the earlier ones, since an empty list says
// something only if the walk is known to find breaks. The rules themselves come from
// layers::table().
TEST(Layers, EveryFolderATableRowUsesSitsLowerDown) {
    for (const layers::layer& upper : layers::table()) {
        for (const std::string& used : upper.uses) {
            // The star is no folder name, so there is no row to look up.
            if (used == "*") continue;
            auto lower = std::find_if(layers::table().begin(), layers::table().end(),
                                      [&](const layers::layer& l) { return used == l.folder; });
            // Has to stop the test, because the next line reads through lower.
            ASSERT_NE(lower, layers::table().end()) << upper.folder << " uses " << used << ", which has no row";
            // Strictly lower, not equal: as each permitted step between different folders goes
            // down a level, the named uses can never form a circle.
            EXPECT_LT(lower->level, upper.level) << upper.folder << " uses " << used;
        }
    }
}

TEST(Layers, WhichFolderMayIncludeWhich) {
    // The refusals are distinct: ui to cli is upward, while cli to ui goes down but is not listed
    // for cli. A folder without a row is refused as the including side, as with shell, though
    // tests may still include from it. The name "stored" checks that folders are matched whole and
    // not by the beginning "store".
    struct {
        const char* from;
        const char* to;
        verdict expected;
    } cases[] = {
        {"ui", "ui", verdict::allowed},
        {"programs", "biostat", verdict::allowed},
        {"programs", "cli", verdict::allowed},
        {"meta", "ui", verdict::allowed},
        {"biostat", "stats", verdict::allowed},
        {"ui", "report", verdict::allowed},
        {"report", "store", verdict::allowed},
        {"store", "platform", verdict::allowed},
        {"store", "stats", verdict::allowed},
        {"cli", "store", verdict::allowed},
        {"cli", "report", verdict::allowed},
        {"launcher", "platform", verdict::allowed},
        {"tests", "shell", verdict::allowed},
        {"fuzz", "meta", verdict::allowed},
        {"store", "ui", verdict::upward},
        {"platform", "store", verdict::upward},
        {"stats", "report", verdict::upward},
        {"ui", "cli", verdict::upward},
        {"meta", "programs", verdict::upward},
        {"meta", "biostat", verdict::sideways},
        {"cli", "biostat", verdict::sideways},
        {"launcher", "trials", verdict::sideways},
        {"cli", "ui", verdict::not_among_its_uses},
        {"cli", "platform", verdict::allowed},
        {"launcher", "ui", verdict::not_among_its_uses},
        {"launcher", "store", verdict::not_among_its_uses},
        {"platform", "stats", verdict::not_among_its_uses},
        {"shell", "ui", verdict::from_no_layer},
        {"ui", "stored", verdict::to_no_layer},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layers::include_verdict(c.from, c.to), c.expected)
            << c.from << " -> " << c.to << " gave " << layers::verdict_text(layers::include_verdict(c.from, c.to));
}

// A small tree whose files break the layers in each way; the build folders are left out.
TEST(Layers, TheWalkNamesEachFileLineAndTheTwoFolders) {
    // Must come before the files: the relative paths below, and the "." given to tree_violations,
    // are meant to lie in this scratch folder.
    file_test::scratch_dir dir;
    for (const char* folder : {"store", "ui", "cli", "meta", "shell", "tests/ui", "out/store", "build-old/ui", "deep"})
        fs::create_directories(folder);
    file_test::file_put("store/file.h", "#pragma once\n");
    file_test::file_put("store/file.cpp",
                        "// #include \"ui/menu.h\" in a comment is no include\n"
                        "#include \"store/file.h\"\n"
                        "#include <vector>\n"
                        "  #  include \"ui/screen.h\"  // drawn\n"
                        "#include \"platform/console.h\"\n");
    file_test::file_put("ui/parts.h", "#pragma once\n");
    file_test::file_put("ui/screen.h",
                        "#include \"store/file.h\"\n#include \"parts.h\"\n#include \"stored/widths.h\"\n");
    file_test::file_put("cli/command.cpp",
                        "#include \"ui/screen.h\"\n#include \"meta/pool.h\"\n#include \"../ui/parts.h\"\n");
    file_test::file_put("meta/pool.h", "#include \"ui/screen.h\"\n");
    // Reported once for its folder, with no line number; its include gets no verdict of its own.
    file_test::file_put("shell/old.cpp", "#include \"ui/screen.h\"\n");
    // The first folder of the path decides, so this file belongs to tests and not to ui.
    file_test::file_put("tests/ui/screen_test.cpp", "#include \"shell/old.h\"\n#include \"cli/command.h\"\n");
    // This file marks out/ as a build folder, whatever its name; build-old/ has no such file and
    // must be left out all the same. Both hold an include that would otherwise be reported.
    file_test::file_put("out/CMakeCache.txt", "");
    file_test::file_put("out/store/generated.cpp", "#include \"ui/screen.h\"\n");
    file_test::file_put("build-old/ui/menu.cpp", "#include \"cli/command.h\"\n");
    // The folder deep has no row, yet nothing is reported, because a .txt file is not read as a
    // source.
    file_test::file_put("deep/notes.txt", "#include \"ui/screen.h\"\n");

    std::vector<std::string> found;
    for (const layers::violation& v : layers::tree_violations(".")) found.push_back(layers::violation_text(v));
    const std::vector<std::string> expected = {
        "cli/command.cpp:1: #include \"ui/screen.h\": cli -> ui is not among the folders it may use",
        "cli/command.cpp:2: #include \"meta/pool.h\": cli -> meta is sideways",
        "cli/command.cpp:3: #include \"../ui/parts.h\": cli -> ui is not among the folders it may use",
        "shell/old.cpp: the folder shell/ is in no layer",
        "store/file.cpp:4: #include \"ui/screen.h\": store -> ui is upward",
        "ui/screen.h:3: #include \"stored/widths.h\": ui -> stored is to a folder in no layer",
    };
    // The order counts as well: by path, then by line, although store was written first.
    EXPECT_EQ(found, expected);
}

TEST(Layers, EveryIncludeOfTheSourcesGoesDownToAFolderItMayUse) {
    // Makes sure the path leads to the sources; a wrong one could yield an empty list and let the
    // test pass without checking anything.
    ASSERT_TRUE(fs::is_directory(CORVALE_SOURCE_DIR "/tests/layers"));
    const std::vector<layers::violation> found = layers::tree_violations(CORVALE_SOURCE_DIR);
    std::string listing;
    // Gathers every break into one message, so a single run shows all the lines to mend.
    for (const layers::violation& v : found) listing += layers::violation_text(v) + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " includes break the layers of layers.cpp:\n" << listing;
}

}  // namespace
