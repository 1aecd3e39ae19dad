// The layers of the source tree and the check of every #include "..." against them: the table in
// layers.cpp is the one place that says which folder may use which.
#pragma once
#include <string>
#include <vector>

namespace layers {

// A folder of the source tree, how high it sits, and the folders below it that it may include
// besides its own ({"*"}: any folder at all).
struct layer {
    const char* folder;
    int level;
    std::vector<std::string> uses;
};

const std::vector<layer>& table();

enum class verdict {
    allowed,
    upward,              // the included folder sits above the including one
    sideways,            // both sit on one level (one module including another)
    not_among_its_uses,  // lower down, but not a folder this one may use (cli including ui)
    from_no_layer,       // the including file's folder is in no layer
    to_no_layer,         // the included file's folder is in no layer
};

verdict include_verdict(const std::string& from, const std::string& to);
const char* verdict_text(verdict why);

struct violation {
    std::string file;  // from the top of the tree
    int line = 0;      // 0: the file as a whole (its folder is in no layer)
    std::string included, from, to;
    verdict why = verdict::allowed;
};

// "file:line: #include "x/y.h": from -> to is upward", or the file with its folder in no layer.
std::string violation_text(const violation& v);

// The include lines that the table does not allow in every *.cpp and *.h under top, sorted by
// file and line. Hidden folders and build folders (build* at the top, or any folder holding a
// CMakeCache.txt) are left out.
std::vector<violation> tree_violations(const std::string& top);

}  // namespace layers
