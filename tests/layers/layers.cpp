// The table of the layers, top to bottom, and the walk over the sources that checks each
// #include "..." line against it.
#include "layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace layers {
namespace {

namespace fs = std::filesystem;

}  // namespace

// programs -> the modules biostat, decision, trials, meta, launcher, and cli -> ui -> report ->
// store -> platform. stats uses nothing of the project, and every folder above platform may use
// it. No module uses another; launcher uses only platform; cli uses only store, report, stats
// and platform (to start the launcher), and the figures. figure draws from plain inputs and, like
// stats, uses nothing of the project. tests/, bench/ and fuzz/ may include anything.
const std::vector<layer>& table() {
    static const std::vector<layer> layers = {
        {"tests", 7, {"*"}},
        {"bench", 7, {"*"}},
        {"fuzz", 7, {"*"}},
        {"programs",
         6,
         {"biostat", "decision", "trials", "meta", "launcher", "cli", "ui", "report", "store", "platform", "stats"}},
        {"biostat", 5, {"ui", "report", "store", "platform", "stats"}},
        {"decision", 5, {"ui", "report", "store", "platform", "stats"}},
        {"trials", 5, {"ui", "report", "store", "platform", "stats"}},
        {"meta", 5, {"ui", "report", "store", "platform", "stats"}},
        {"launcher", 5, {"platform", "stats"}},
        {"cli", 5, {"report", "store", "platform", "stats", "figure"}},
        {"ui", 4, {"report", "store", "platform", "stats"}},
        {"report", 3, {"store", "platform", "stats"}},
        {"store", 2, {"platform", "stats"}},
        {"platform", 1, {}},
        {"stats", 0, {}},
        {"figure", 0, {}},
        {"cmake", 0, {}},
    };
    return layers;
}

namespace {

const layer* layer_of(const std::string& folder) {
    for (const layer& l : table())
        if (folder == l.folder) return &l;
    return nullptr;
}

// The first component of a path relative to the top ("" for a file at the top).
std::string folder_of(const fs::path& relative) {
    auto first = relative.begin();
    if (first == relative.end() || std::next(first) == relative.end()) return "";
    return first->string();
}

// The file named between the quotes of an #include "..." line, or "" for any other line.
std::string quoted_include(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return "";
    std::size_t end = line.find('"', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

// The folder of an included file, looked for as the compiler does: beside the including file
// first, then from the top of the tree (the one include folder of the build).
std::string included_folder(const fs::path& top, const fs::path& file, const std::string& included) {
    fs::path beside = (file.parent_path() / included).lexically_normal();
    if (fs::exists(beside)) return folder_of(beside.lexically_relative(top));
    fs::path relative = fs::path(included).lexically_normal();
    if (relative.has_parent_path()) return folder_of(relative);
    return folder_of(file.lexically_relative(top));  // not found: a file of its own folder
}

bool left_out(const fs::directory_entry& entry, const fs::path& top) {
    std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') return true;
    const fs::path relative = entry.path().lexically_relative(top);
    if (std::distance(relative.begin(), relative.end()) == 1 && name.rfind("build", 0) == 0) return true;
    return fs::exists(entry.path() / "CMakeCache.txt");
}

}  // namespace

verdict include_verdict(const std::string& from, const std::string& to) {
    if (from == to) return verdict::allowed;
    const layer* upper = layer_of(from);
    if (upper == nullptr) return verdict::from_no_layer;
    if (upper->uses.size() == 1 && upper->uses[0] == "*") return verdict::allowed;
    const layer* lower = layer_of(to);
    if (lower == nullptr) return verdict::to_no_layer;
    if (std::find(upper->uses.begin(), upper->uses.end(), to) != upper->uses.end()) return verdict::allowed;
    if (lower->level > upper->level) return verdict::upward;
    if (lower->level == upper->level) return verdict::sideways;
    return verdict::not_among_its_uses;
}

const char* verdict_text(verdict why) {
    switch (why) {
    case verdict::allowed: return "allowed";
    case verdict::upward: return "upward";
    case verdict::sideways: return "sideways";
    case verdict::not_among_its_uses: return "not among the folders it may use";
    case verdict::from_no_layer: return "in no layer";
    case verdict::to_no_layer: return "to a folder in no layer";
    }
    return "?";
}

std::string violation_text(const violation& v) {
    if (v.line == 0) return v.file + ": the folder " + v.from + "/ is in no layer";
    return v.file + ":" + std::to_string(v.line) + ": #include \"" + v.included + "\": " + v.from + " -> " + v.to +
           " is " + verdict_text(v.why);
}

std::vector<violation> tree_violations(const std::string& top_folder) {
    const fs::path top = fs::weakly_canonical(top_folder);
    std::vector<violation> found;
    fs::recursive_directory_iterator walk(top), end;
    for (; walk != end; ++walk) {
        if (walk->is_directory()) {
            if (left_out(*walk, top)) walk.disable_recursion_pending();
            continue;
        }
        const fs::path& file = walk->path();
        if (!walk->is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
        const std::string name = file.lexically_relative(top).string();
        const std::string from = folder_of(file.lexically_relative(top));
        if (layer_of(from) == nullptr) {
            found.push_back({name, 0, "", from, "", verdict::from_no_layer});
            continue;
        }
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::string included = quoted_include(line);
            if (included.empty()) continue;
            std::string to = included_folder(top, file, included);
            verdict why = include_verdict(from, to);
            if (why != verdict::allowed) found.push_back({name, number, included, from, to, why});
        }
    }
    std::sort(found.begin(), found.end(), [](const violation& a, const violation& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

}  // namespace layers
