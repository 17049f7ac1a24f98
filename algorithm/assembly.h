// Assembly of the simplex table from a ProblemInput (the solve command's first steps).
#pragma once

#include <vector>

#include "algorithm/problem.h"
#include "algorithm/solver_state.h"

namespace ilp {

/// Builds Table, NRow, NLim, NLim0, ColVar and, by s.SolveMethod, DLSets (from the value-set
/// text, with the value-bound rows) or IntVar (from the marks; missing marks are unmarked).
/// s.SolveMethod and s.Maximise must be set; the counts must have passed CheckProblemSize.
/// Objective coefficients and constraint entries missing from the lists count as 0. An exact
/// solve takes its numbers from `exact` where given (the entered texts' values), else the
/// doubles' exact values.
template <class T>
void AssembleProblem(BasicSolverState<T>& s, const ProblemInput& input,
                     const ExactEntries* exact = nullptr);

}  // namespace ilp
