// `ilp-tutor practice FILE`: the method's own steps as the teacher's key (--key), the check of a
// learner's whole answer (--answers), or a practice in dialogue on standard input and output.
#pragma once

#include <iosfwd>

#include "algorithm/problem.h"
#include "cli/options.h"
#include "texts/language.h"

namespace ilp::cli {

struct PracticeStreams {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    /// Repeat each line read in the dialogue (standard input is no terminal: nothing shows it).
    bool echo = false;
};

/// Runs practice on `problem` (as entered) by `method` with the options `o` (key, answers,
/// follow, max-passes, tables). Returns the exit status: 0 every step right (or the key
/// written, or a dialogue ended), 4 a step of the answers wrong, 2 a file that cannot be read or
/// written (said on `err` with the place of the fault) or a problem that cannot be practised.
int RunPractice(const CommandOptions& o, const ProblemInput& problem, Method method,
                Language language, PracticeStreams streams);

}  // namespace ilp::cli
