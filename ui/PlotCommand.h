// `ilp-tutor plot FILE.tsk [--min | --max] [--method N] [--max-passes N] [--exact]
// [--decimal-separator C] [--step K | --all] --out FILE`: solves a two-variable problem file
// through the solve runner, as `solve` and the window do, and writes the picture of one step
// (the final one by default), or of every step with --all, as SVG or PNG. Its options are read
// by the command line's parser (cli/options.h). It needs Qt's painting but no display: it runs
// on the offscreen platform.
#pragma once

#include <iosfwd>

namespace ilp::ui {

/// Whether the arguments ask for `plot`.
bool WantsPlotCommand(int argc, char** argv);

/// Runs `ilp-tutor plot ...` (argv[1] is "plot"); creates the application object on the
/// offscreen platform unless one exists. Written file names go to `out`, errors to `err`.
/// Returns 0 when every picture was written, 2 for bad usage, a file that cannot be read, a
/// problem without exactly two variables or a picture that cannot be written.
int PlotMain(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace ilp::ui
