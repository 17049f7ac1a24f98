// ilp-tutor-window: the window (and `plot`, which draws with the window's libraries). Started by
// ilp-tutor with the same arguments; the command line's subcommands work here too.
#include <iostream>

#include "cli/cli.h"
#include "ui/Application.h"
#include "ui/PlotCommand.h"

int main(int argc, char** argv) {
    if (ilp::ui::WantsPlotCommand(argc, argv)) return ilp::ui::PlotMain(argc, argv, std::cout, std::cerr);
    if (ilp::cli::WantsCommandLine(argc, argv)) return ilp::cli::Main(argc, argv, std::cout, std::cerr);
    return ilp::ui::RunApplication(argc, argv);
}
