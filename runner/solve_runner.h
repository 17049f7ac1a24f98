// One solve as every front end runs it. The window, the command line, `plot` and the export each
// turn their controls or arguments into a SolveRequest — plain data: the problem as entered, the
// method by its enum, the direction as a bool, the options — and hand it to RunSolve with the
// writers they want. RunSolve runs the method (the text report to the host, every step to the
// writer), checks a finished answer against the problem as entered in the number type of the
// solve, and, when asked, computes the independent optimum. The front ends only show what comes
// back.
#pragma once

#include <functional>
#include <optional>

#include "formats/glpk_formats.h"
#include "problem_file/problem_file.h"
#include "runner/solve_command.h"
#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "algorithm/steps.h"
#include "check/answer_check.h"
#include "check/verdict_check.h"

namespace ilp {

// ToProblemInput (a stored problem as the window holds it) is in problem_file/problem_file.h.

/// What to solve.
struct SolveRequest {
    ProblemInput problem;           ///< as entered: rows, objective, direction, marks, value sets
    Method method = Method::None;   ///< never a display name
    SolveOptions options;           ///< separator, pass limit, exact, explanations, language
    bool independent = false;       ///< also the independent optimum (--verify, the window)
};

/// What a solve gave, as one value.
struct SolveResult {
    SolveOutcome outcome;
    /// The answer check of a finished solve (exact in exact mode); empty otherwise.
    std::optional<AnswerCheck> check;
    /// The verdict check of an Unsolvable solve (verdict_check.h); empty otherwise.
    std::optional<VerdictCheck> verdict;
    /// The independent optimum, when asked for and the solve got as far as a verdict or a limit.
    std::optional<IndependentResult> independent;
    /// What looks like a slip in the entered rows but does not stop the solve (an empty row, a
    /// repeated row), one sentence each in the options' language, for the front end to show.
    std::vector<std::string> warnings;

    /// Whether the finished answer failed its check, or the verdict "unsolvable" was not
    /// confirmed.
    bool CheckFailed() const { return (check && !check->Passed()) || (verdict && !verdict->confirmed); }
};

/// What a front end does between the parts of a run.
struct RunHooks {
    /// Called once the method's solve has ended and its report is complete, before the check
    /// and the independent search (a front end writes its report out here).
    std::function<void()> solved;
    /// Asked between the steps of the independent search; true ends it.
    std::function<bool()> cancelled;
};

/// Runs `request`. Rows that no point can meet (CheckEnteredRows) are refused before anything is
/// solved (status NotRun, one sentence per row in `outcome.error`, one a line). The entered rows
/// are then turned into the methods' form (ToMethodForm: senses, and fractional rows scaled where
/// the method demands integral slacks); the solve, its check, the verdict check and the
/// independent optimum work on that form, whose rows keep the entered rows' numbers. An
/// Unsolvable verdict is checked (CheckVerdict); a double-mode verdict the check does not confirm
/// is solved again exactly, without a report: an exact answer makes it a rounding error
/// (VerdictCheck::exactOptimum), an exact verdict that its check confirms confirms it
/// (byExactSolve). Gomory's third algorithm is refused on fractional data before anything is
/// solved (status NotRun, the reason and the remedy in `outcome.error`; nothing reaches the
/// host). The report's lines go to `host` (which also answers "all iterations", shows
/// the unsolvable box and may cancel); `writer`, when given, is told every step as well.
SolveResult RunSolve(const SolveRequest& request, SolverHost& host, SolveObserver* writer = nullptr,
                     const RunHooks& hooks = {});

}  // namespace ilp
