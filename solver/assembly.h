// Assembly of the simplex table from a ProblemInput (the solve command's first steps).
#pragma once

#include <string>
#include <vector>

#include "solver/problem.h"
#include "solver/solver_state.h"

namespace ilp {

/// What is wrong with the counts of `input` for building a table, in `language`; empty when they
/// are fine: n >= 1, 0 <= m0, neither above 10000, and a table of at most 20 million cells.
std::string CheckProblemSize(const ProblemInput& input, Language language = Language::Russian);

/// Entry k of `values` exactly: the value of its text in `texts` (read with `separator`) where
/// there is one the cell grammar reads, else the double's own value; a missing entry is 0.
Rational EnteredRational(const std::vector<double>& values, const std::vector<std::string>* texts,
                         std::size_t k, char separator);

/// Builds Table, NRow, NLim, NLim0, ColVar and, by s.SolveMethod, DLSets (from the value-set
/// text, with the value-bound rows) or IntVar (from the marks; missing marks are unmarked).
/// s.SolveMethod and s.Maximise must be set; the counts must have passed CheckProblemSize.
/// Objective coefficients and constraint entries missing from the lists count as 0.
template <class T>
void AssembleProblem(BasicSolverState<T>& s, const ProblemInput& input);

}  // namespace ilp
