// ilp-tutor: the window by default; `ilp-tutor solve FILE.tsk` for the command line.
#include <iostream>

#include "cli/cli.h"
#ifdef ILP_HAVE_UI
#include "ui/Application.h"
#endif

int main(int argc, char** argv) {
#ifdef ILP_HAVE_UI
    if (!ilp::cli::WantsCommandLine(argc, argv)) return ilp::ui::RunApplication(argc, argv);
#endif
    return ilp::cli::Main(argc, argv, std::cout, std::cerr);
}
