// The termination tests and the cuts of the five methods.
#pragma once

#include "solver/solver_host.h"
#include "solver/solver_state.h"

namespace ilp {

/// Termination test of Gomory 1, Gomory 2, Dantzig and Dalton-Llewellyn: true when the current
/// solution satisfies the method; false with GenRow set to the generating row. The integer test
/// rewrites a value lying less than kTolerance below an integer with that integer.
bool FindGenRow(SolverState& s);

/// Termination test of Gomory 3: true when every value of rows 1..n+NLim is >= 0; false with
/// GenRow set to the first row with a negative value.
bool FindGenRow3(SolverState& s);

/// The same decision as FindGenRow (FindGenRow3 for Gomory 3), without rewriting any entry and
/// without touching GenRow; for Gomory 1, 2, Dantzig and Dalton-Llewellyn the table must also be
/// feasible. Used to tell whether a solve ended by a limit is in fact finished.
bool SolutionAccepted(const SolverState& s);

/// Writes the cut of the selected method (Gomory 1, Gomory 2, Dantzig, Dalton-Llewellyn) built
/// from row GenRow into row n+NLim+1 and sets CutVar.
void MakeCut(SolverState& s);

/// Writes Gomory's all-integer cut of row GenRow into row n+NLim+1 and sets CutVar.
void MakeCut3(SolverState& s);

/// Gomory 3's pivot column for the cut just built from row GenRow: of the columns with
/// T[GenRow][j] < 0 (exact) the one with the smallest objective-row entry, the lowest on ties;
/// 0 if there is none. A column whose cut entry rounded to 0 (a coefficient within 1e-9 of zero
/// after the division) is passed over, since the pivot element would be 0.
std::int32_t AllIntegerColumn(const SolverState& s);

/// {x} = x - floor(x), the floor as a 32-bit integer.
double FractionalPart(double x);

}  // namespace ilp
