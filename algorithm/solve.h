// The solve driver.
#pragma once

#include "algorithm/problem.h"
#include "algorithm/solver_state.h"
#include "algorithm/steps.h"

namespace ilp {

/// Runs one complete solve on the assembled table (Table, NRow, NLim, IntVar or DLSets ready,
/// SolveMethod set) and tells `observer` every step: the opening, the initial table, the
/// l-normalisation, the method's loop and the closing. `problem`, the problem as entered, is
/// handed on in the opening step (it may be null), with `conversion` when the entered problem was
/// converted into the methods' form first. Returns how it ended: Finished, Unsolvable,
/// PassLimit (a pass or pivot limit ended a solve that is in fact not finished), Cancelled or
/// OutOfRange (numbers beyond the range of doubles, or in exact mode beyond kMaxExactBits).
template <class T>
SolveStatus Solve(BasicSolverState<T>& s, SolveObserver& observer,
                  const ProblemInput* problem = nullptr,
                  const ProblemConversion* conversion = nullptr);

}  // namespace ilp
