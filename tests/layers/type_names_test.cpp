// Every folder of the layers is one namespace, so a type defined at the top level of two of its
// headers is two definitions of one name: the files that include both do not compile, and the
// program holds two different types of one name. Each such name once per folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "layers.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// "folder: name in a.h and b.h" for every struct, class or enum named at the start of a line (the
// top level of its namespace) in two headers of one folder under top.
std::vector<std::string> names_defined_twice(const fs::path& top) {
    const std::regex definition("^(struct|class|enum class|enum) ([A-Za-z_][A-Za-z_0-9]*) *(\\{|:|$)");
    std::vector<std::string> found;
    for (const layers::layer& layer : layers::table()) {
        if (layer.uses.size() == 1 && layer.uses[0] == "*") continue;  // tests, benchmarks, fuzzing
        const fs::path folder = top / layer.folder;
        if (!fs::is_directory(folder)) continue;
        std::map<std::string, std::string> first;  // name -> the header that defines it
        std::vector<fs::path> headers;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".h") headers.push_back(entry.path());
        std::sort(headers.begin(), headers.end());
        for (const fs::path& header : headers) {
            std::ifstream in(header);
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, definition)) continue;
                const std::string name = m[2], file = header.filename().string();
                auto [at, added] = first.emplace(name, file);
                if (!added && at->second != file)
                    found.push_back(std::string(layer.folder) + ": " + name + " in " + at->second + " and " + file);
            }
        }
    }
    return found;
}

TEST(TypeNames, ANameDefinedInTwoHeadersOfAFolderIsFound) {
    file_test::scratch_dir dir;
    fs::create_directories("stats");
    fs::create_directories("report");
    std::ofstream("stats/a.h")
        << "namespace stats {\nstruct f_test {\n    double p;\n};\nenum class kind { one };\n}\n";
    std::ofstream("stats/b.h") << "namespace stats {\nstruct f_test {\n    double p, df;\n};\n"
                               << "struct other {\n    struct kind {};\n};\n}\n";
    std::ofstream("report/c.h") << "namespace report {\nstruct f_test;\nstruct other {};\n}\n";
    EXPECT_EQ(names_defined_twice(fs::current_path()), std::vector<std::string>{"stats: f_test in a.h and b.h"})
        << "a nested type, a declaration and another folder's namespace are no second definition";
}

TEST(TypeNames, EachOnceInItsFolderOfTheTree) {
    std::vector<std::string> found = names_defined_twice(CORVALE_SOURCE_DIR);
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << list;
}

}  // namespace
