// The options of the commands, anywhere after the command's name: --dir DIR for every command,
// --title T, --plain and --csv where the command takes them; every other word is an operand ("-"
// among them). The data folder that --dir names is entered before anything else is done.
#pragma once
#include <string>

#include "cli/commands.h"

namespace cli {

// The options a command takes besides --dir.
inline constexpr unsigned takes_title = 1;
inline constexpr unsigned takes_plain = 2;
inline constexpr unsigned takes_csv = 4;

struct command_options {
    arguments operands;
    bool dir_given = false;
    std::string dir;  // --dir DIR
    bool title_given = false;
    std::string title;   // --title T: never empty nor blanks only
    bool plain = false;  // --plain
    bool csv = false;    // --csv
};

// Reads the arguments of command: exit_done, or the status of usage_fault for an option the
// command does not take, an option without its value, one given twice or an empty title.
int command_options_read(const arguments& args, const char* command, unsigned takes, command_options& options);

// Enters the data folder of --dir (the current directory without it), made first when it is
// missing and make is set; then removes what saves of programs that no longer run left there
// (store::stale_temporaries_remove, as the screen programs do when they start). exit_done, or
// exit_fault after the message.
int data_folder_enter(const command_options& options, bool make);

}  // namespace cli
