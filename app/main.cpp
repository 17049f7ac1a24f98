// ilp-tutor: the window by default; `ilp-tutor solve FILE.tsk` for the command line;
// `ilp-tutor plot FILE.tsk --out FILE.svg` for the picture of a two-variable solve.
#include <iostream>

#include "cli/cli.h"
#ifdef ILP_HAVE_UI
#include "ui/Application.h"
#include "ui/PlotCommand.h"
#endif

int main(int argc, char** argv) {
#ifdef ILP_HAVE_UI
    if (ilp::ui::WantsPlotCommand(argc, argv)) return ilp::ui::PlotMain(argc, argv, std::cout, std::cerr);
    if (!ilp::cli::WantsCommandLine(argc, argv)) return ilp::ui::RunApplication(argc, argv);
#endif
    return ilp::cli::Main(argc, argv, std::cout, std::cerr);
}
