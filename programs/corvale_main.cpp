// The `corvale` command: the launcher on a data folder, or one of the commands on its data sets.
#include "cli/commands.h"

int main(int argc, char** argv) { return cli::corvale_run(argc, argv); }
