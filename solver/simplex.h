// The simplex machinery shared by all five methods: the pivot step, the column rule of the dual
// simplex method, the dual simplex method itself, the lexicographic tests and the
// l-normalisation that every method starts from.
#pragma once

#include <cstdint>

#include "solver/solver_host.h"
#include "solver/solver_state.h"

namespace ilp {

/// The Jordan step on rows 0..rows-1 of `t` (n + 1 columns) about the entry (row, col), in place.
/// Every entry outside the pivot row and column becomes T[i][j] - (T[row][j] * T[i][col]) / a,
/// the pivot column (-T[i][col]) / a, and the pivot row 0 but for -1 in column col. The product
/// is formed first, then divided, then subtracted: reports depend on that order bit for bit.
/// Touches each entry once and allocates nothing.
void PivotRows(SimplexTable& t, std::int32_t rows, std::int32_t n, std::int32_t row,
               std::int32_t col);

/// One pivot on Table (rows 0..NRow-1) about (row, col), requiring T[row][col] != 0: relabels
/// column col with the row's variable (CutVar for the cut row) and, when all iterations are
/// printed, appends the trace line and an empty line.
void Pivot(SolverState& s, SolverHost& host, std::int32_t row, std::int32_t col);

/// The pivot column for pivot row r: the candidate (T[r][j] < -kTolerance) of least ratio
/// T[0][j] / |T[r][j]|, the lowest column on equal ratios; 0 when there is no candidate.
std::int32_t RatioColumn(const SolverState& s, std::int32_t r);

/// The dual simplex method: pivots until rows 1..NRow-1 have non-negative constants, or shows
/// "Задача неразрешима" and sets Stop. Ends early (SolverState::Abort) on cancel or after
/// SolverState::MaxPivots pivots. A pivot row whose constant is negative only within
/// kTolerance and that has no candidate column is rounding noise, not a proof of infeasibility:
/// such constants are set to 0 and the table counts as feasible.
void DualSimplex(SolverState& s, SolverHost& host);

/// True when every column 1..n is lexicographically positive over rows 0..NRow-1.
bool ColumnsLexPositive(const SolverState& s);

/// Takes the cut row out of the rows in use after its pivot; prints the table when all
/// iterations are printed.
void DropCutRow(SolverState& s, SolverHost& host);

/// Makes the table l-normal with one pivot on a bounding constraint x1 + ... + xn <= M, taking
/// an existing one or adding one whose M comes from the auxiliary problem max x1 + ... + xn.
void MakeLNormal(SolverState& s, SolverHost& host);

/// True when rows 1..NRow-1 all have constants >= 0 (exact comparison, as the dual simplex
/// method's feasibility scan makes it).
bool TableFeasible(const SolverState& s);

}  // namespace ilp
