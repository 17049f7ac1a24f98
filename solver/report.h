// The report's table blocks and trace lines. Each finished line goes straight to the host.
#pragma once

#include <cstdint>

#include "solver/solver_host.h"
#include "solver/solver_state.h"

namespace ilp {

/// Appends the table block of rows 0..NRow-1 headed with the labels of ColVar.
void PrintTable(SolverState& s, SolverHost& host);

/// Appends "Отсечение:" and the block of the cut row (row n+NLim+1) labelled with CutVar.
void PrintCut(SolverState& s, SolverHost& host);

/// Appends the pivot trace line "(x<leaving> , x<entering>)".
void PrintPivotTrace(SolverState& s, SolverHost& host, std::int32_t leaving, std::int32_t entering);

/// Appends one fixed line of text.
void PrintLine(SolverHost& host, std::string_view text);

}  // namespace ilp
