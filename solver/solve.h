// The solve driver.
#pragma once

#include "solver/problem.h"
#include "solver/solver_host.h"
#include "solver/solver_state.h"

namespace ilp {

/// Runs one complete solve on the assembled table (Table, NRow, NLim, IntVar or DLSets ready,
/// SolveMethod set) and writes the report through `host`: heading, initial table,
/// l-normalisation, the method's cut loop and the closing value. Returns how it ended:
/// Finished, Unsolvable, PassLimit (a pass or pivot limit ended a solve that is in fact not
/// finished) or Cancelled.
SolveStatus Solve(SolverState& s, SolverHost& host);

}  // namespace ilp
