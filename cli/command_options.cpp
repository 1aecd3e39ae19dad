// command_options_read and data_folder_enter.
#include "cli/command_options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/messages.h"
#include "store/file_write.h"

namespace cli {
namespace {

// Takes the value after the option at args[k]: exit_done, or the status of usage_fault.
int value_of(const arguments& args, std::size_t& k, const char* command, const char* what, bool& given,
             std::string& value) {
    // A reference to the option word itself, so one function words the messages for --dir and
    // --title alike.
    const std::string& option = args[k];
    if (given) return usage_fault(std::string(command) + ": " + option + " is given twice");
    if (k + 1 >= args.size()) return usage_fault(std::string(command) + ": " + option + " needs " + what + " after it");
    given = true;
    // Moves the caller's index onto the value, so its loop goes on after it. The value is taken as
    // it stands: in "--title --plain" the title is "--plain".
    value = args[++k];
    return exit_done;
}

// True for an empty text too, since there is no character other than a blank to find.
bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

int command_options_read(const arguments& args, const char* command, unsigned takes, command_options& options) {
    // Starts from the defaults, so that nothing of an earlier reading remains, the given flags
    // above all.
    options = command_options{};
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& word = args[k];
        int status = exit_done;
        if (word == "--dir") {
            status = value_of(args, k, command, "a folder", options.dir_given, options.dir);
            if (status == exit_done && options.dir.empty())
                return usage_fault(std::string(command) + ": the folder given with --dir is empty");
        } else if (word == "--title" && (takes & takes_title) != 0) {
            status = value_of(args, k, command, "a title", options.title_given, options.title);
            if (status == exit_done && blank(options.title))
                return usage_fault(std::string(command) + ": the title given with --title is empty");
        } else if (word == "--plain" && (takes & takes_plain) != 0) {
            // A flag without a value may be repeated: the second --plain changes nothing.
            options.plain = true;
        } else if (word == "--csv" && (takes & takes_csv) != 0) {
            options.csv = true;
        } else if (word.size() > 1 && word[0] == '-') {
            // An option that exists but is not in takes ends here as well, so "list --csv" is
            // refused as unknown. A single "-" is too short for this test and becomes an operand.
            return usage_fault(std::string(command) + ": unknown option '" + word + "'");
        } else {
            options.operands.push_back(word);
        }
        if (status != exit_done) return status;
    }
    return exit_done;
}

int data_folder_enter(const command_options& options, bool make) {
    if (options.dir_given) {
        struct stat st {};
        // stat follows links, so a link to a folder passes as a folder.
        bool present = ::stat(options.dir.c_str(), &st) == 0;
        if (present && !S_ISDIR(st.st_mode)) return fault("the data folder '" + options.dir + "' is not a folder");
        if (!present && !make) return fault("there is no data folder '" + options.dir + "'");
        std::error_code failed;
        // Makes missing parent folders too. With the error code passed in, a failure comes back in
        // failed instead of as an exception; failed stays clear when the folder was there already.
        if (!present) std::filesystem::create_directories(options.dir, failed);
        if (failed) return fault("cannot make the data folder '" + options.dir + "': " + failed.message());
        // From here on relative paths start in the data folder. A file named relative to the old
        // directory must be read or made absolute before this call, as import and export do.
        if (::chdir(options.dir.c_str()) != 0)
            return fault("cannot enter the data folder '" + options.dir + "': " + std::strerror(errno));
    }
    // Comes after the chdir, so that it is the chosen data folder that is tidied.
    store::stale_temporaries_remove();
    return exit_done;
}

}  // namespace cli
