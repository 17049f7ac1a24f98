// The command line: `ilp-tutor solve FILE.tsk [options]`, through the same file reader, problem
// assembly and solver as the window.
#pragma once

#include <iosfwd>
#include <string>

#include "texts/language.h"

namespace ilp {
struct StoredProblem;
struct ProblemInput;
}  // namespace ilp

namespace ilp::cli {

/// Runs `ilp-tutor solve ...`; argv[0] is the program, argv[1] is "solve". The report goes to
/// `out` as it is made, errors and "Задача неразрешима" to `err`, all in the language of
/// `--lang ru|en` or else of the locale (LanguageFromEnvironment). Returns the exit status:
/// 0 a finished solve, 1 unsolvable, 2 bad usage or an unreadable file, 3 a pass limit, 4 a
/// failed answer check, 5 with --verify an answer the independent optimum disagrees with.
int SolveMain(int argc, char** argv, std::ostream& out, std::ostream& err);

/// Whether the arguments ask for the command line rather than the window (`solve`, `convert`,
/// `--help`, `--version`, after a leading `--lang X` if there is one).
bool WantsCommandLine(int argc, char** argv);

/// Runs the command line when WantsCommandLine is true: `solve`, `convert IN OUT` (the formats
/// by the extensions), `--help` or `--version`; `--lang ru|en` anywhere before a `--` chooses
/// the language of everything it prints for people.
int Main(int argc, char** argv, std::ostream& out, std::ostream& err);

/// The help of `ilp-tutor --help`, which every command's --help prints too.
std::string Help(Language language);

}  // namespace ilp::cli
