// A fuzz target's harness without libFuzzer: each input file named on the command line, or each
// file of a directory named there, given once to LLVMFuzzerTestOneInput, so that the normal build
// runs the harness over the seeds and a check that fails ends the program.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool input_run(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::vector<std::uint8_t> bytes;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

// The regular files of a directory, by name; the path itself when it is not a directory. Each
// absolute, since the harness may change the current directory as it starts.
std::vector<std::string> inputs_of(const char* name) {
    char absolute[PATH_MAX];
    std::string path = realpath(name, absolute) != nullptr ? absolute : name;
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) return {path};
    std::vector<std::string> files;
    for (dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir)) {
        std::string file = path + "/" + entry->d_name;
        struct stat st {};
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(file);
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> inputs;
    for (int k = 1; k < argc; ++k) {
        for (const std::string& file : inputs_of(argv[k])) inputs.push_back(file);
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "No inputs: name input files or directories\n");
        return 2;
    }
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    for (const std::string& input : inputs) {
        if (!input_run(input)) {
            std::fprintf(stderr, "Cannot read %s\n", input.c_str());
            return 2;
        }
    }
    std::printf("%zu inputs run\n", inputs.size());
    return 0;
}
