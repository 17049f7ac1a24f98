#include "runner/solve_runner.h"

#include "solver/answer_check.h"

namespace ilp {

SolveResult RunSolve(const SolveRequest& request, SolverHost& host, SolveObserver* writer,
                     const RunHooks& hooks) {
    SolveResult result;
    SolveOptions options = request.options;
    options.method = request.method;
    result.outcome = RunSolveCommand(request.problem, host, options, writer);
    const SolveOutcome& outcome = result.outcome;
    if (hooks.solved) hooks.solved();
    if (outcome.status == SolveStatus::Finished)
        result.check = CheckOutcome(request.problem, request.method, outcome, options.language);
    // The independent optimum comes after the method's own solve, never in its place; a solve
    // that was cancelled or never ran has nothing to compare.
    const bool compared = outcome.status == SolveStatus::Finished ||
                          outcome.status == SolveStatus::Unsolvable ||
                          outcome.status == SolveStatus::PassLimit ||
                          outcome.status == SolveStatus::OutOfRange;
    if (request.independent && compared && !(hooks.cancelled && hooks.cancelled()))
        result.independent = SolveIndependently(request.problem, request.method, outcome.valueSets,
                                                &outcome, hooks.cancelled);
    return result;
}

}  // namespace ilp
