// The solve command: from a ProblemInput to the simplex table, the solve with its text report
// (and any other writer), and the release. The solve runner (solve_runner.h) runs it for every
// front end; tests call it directly.
#pragma once

#include <atomic>
#include <string>

#include "algorithm/problem.h"
#include "algorithm/steps.h"
#include "report/solver_host.h"
#include "texts/language.h"

namespace ilp {

struct SolveOptions {
    /// The method. Method::None takes it from the host's method text (a test's host).
    Method method = Method::None;
    char decimalSeparator = '.';
    /// Pass limit of the methods that have none of their own (Gomory 1, Gomory 2, Dalton and
    /// Llewellyn). Dantzig's method and Gomory 3 keep their limit of 42 passes.
    int maxPasses = 1000;
    /// The time limit of the solve in seconds (wall clock, counted from the solve's start); past
    /// it the solve ends unfinished (SolveStatus::TimeLimit). 0: none.
    double timeLimit = 0;
    /// Exact arithmetic: the same methods on rational numbers, every comparison exact.
    bool exact = false;
    /// Explanations for learners ("Пояснения"): lines starting with "» " between the report's
    /// parts. Off, the report is exactly the one without them.
    bool explain = false;
    /// The language of the report's texts. Numbers, tables and their layout do not depend on it.
    Language language = Language::Russian;
    /// When the problem handed to the solve was converted from rows with senses (or scaled): the
    /// problem as entered and the conversion, for the explanations. Not owned; null otherwise.
    const ProblemConversion* conversion = nullptr;
    /// Set from another thread to cancel the solve (and the exact solve behind a double-mode
    /// verdict): it ends as the host's cancel ends it, within one row of a pivot in exact mode.
    /// Not owned; none by default.
    const std::atomic<bool>* cancel = nullptr;
};

/// What is wrong with the counts of `input` for building a table, in `language`; empty when they
/// are fine: n >= 1, 0 <= m0, neither above 10000, and a table of at most 20 million cells.
std::string CheckProblemSize(const ProblemInput& input, Language language = Language::Russian);

/// The solve command: builds the table from `input`, runs the solve through `host` (report lines,
/// the method text, the "all iterations" switch, the unsolvable box), appends the closing empty
/// line and releases everything. With a method text that matches no method nothing is solved but
/// the empty line is still appended. With TooLarge nothing at all reaches the host.
/// A problem with senses (or with fractional rows the method wants integral) is solved in the
/// methods' form (runner/problem_conversion.h) unless options.conversion says it already is.
/// `steps`, when given, is told every step of the solve as well (after the text report and, with
/// options.explain, the explanations).
SolveOutcome RunSolveCommand(const ProblemInput& input, SolverHost& host,
                             const SolveOptions& options = {}, SolveObserver* steps = nullptr);

}  // namespace ilp
