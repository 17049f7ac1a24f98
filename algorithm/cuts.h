// The termination tests and the cuts of the five methods, and the cuts written in the original
// variables.
#pragma once

#include <cstdint>
#include <vector>

#include "algorithm/solver_state.h"
#include "algorithm/steps.h"

namespace ilp {

/// The result of a termination test: the table is accepted, or a cut is needed from genRow.
struct TerminationTest {
    bool accepted = false;
    std::int32_t genRow = 0;  ///< the generating row when not accepted
};

/// Termination test of Gomory 1, Gomory 2, Dantzig and Dalton-Llewellyn. The integer test
/// rewrites a value lying less than kTolerance below an integer with that integer. Exact mode
/// tests exactly, and for the first algorithm with integer objective coefficients takes row 0
/// first when the objective's value is fractional (the rule Gomory's finiteness proof needs).
template <class T>
TerminationTest FindGenRow(BasicSolverState<T>& s);

/// Every row the termination test of an exact solve may take as the generating row, in the order
/// it looks at them: for Gomory 3 the rows with a negative value; for the others row 0 first
/// where FindGenRow takes it, then each row whose value fails what the method demands of its
/// variable. FindGenRow (FindGenRow3) takes the first; a cut from any of them is a valid cut.
/// Empty when the test accepts the table.
std::vector<std::int32_t> GeneratingRows(const ExactSolverState& s);

/// Termination test of Gomory 3: accepted when every value of rows 1..n+NLim is >= 0; otherwise
/// the first row with a negative value generates the cut.
template <class T>
TerminationTest FindGenRow3(const BasicSolverState<T>& s);

/// The same decision as FindGenRow (FindGenRow3 for Gomory 3), without rewriting any entry; for
/// Gomory 1, 2, Dantzig and Dalton-Llewellyn the table must also be feasible. Used to tell
/// whether a solve ended by a limit is in fact finished.
template <class T>
bool SolutionAccepted(const BasicSolverState<T>& s);

/// Writes the cut of the selected method (Gomory 1, Gomory 2, Dantzig, Dalton-Llewellyn) built
/// from row genRow into row n+NLim+1, and sets and returns CutVar, the cut's variable.
template <class T>
std::int32_t MakeCut(BasicSolverState<T>& s, std::int32_t genRow);

/// Writes Gomory's all-integer cut of row genRow into row n+NLim+1, and sets and returns CutVar.
template <class T>
std::int32_t MakeCut3(BasicSolverState<T>& s, std::int32_t genRow);

/// Gomory 3's pivot column for the cut just built from row genRow: of the columns with
/// T[genRow][j] < 0 (exact) the one with the smallest objective-row entry, the lowest on ties;
/// 0 if there is none. A column whose cut entry rounded to 0 (a coefficient within 1e-9 of zero
/// after the division) is passed over, since the pivot element would be 0.
template <class T>
std::int32_t AllIntegerColumn(const BasicSolverState<T>& s, std::int32_t genRow);

/// {x} = x - floor(x), the floor as a 32-bit integer.
double FractionalPart(double x);
Rational FractionalPart(const Rational& x);

/// Starts the affine expressions of the variables in x1..xn from the table as first built
/// (rows 0..NRow-1, every column still the variable of its own number).
template <class T>
void StartOriginalVariables(BasicSolverState<T>& s);

/// Notes row `row` of the table, added before any pivot, as its variable's expression.
template <class T>
void NoteOriginalRow(BasicSolverState<T>& s, std::int32_t row);

/// The cut in row CutRow() (its variable CutVar, in the current columns) written as a.x <= b
/// over x1..xn; its variable's expression is kept for the cuts after it.
template <class T>
CutInOriginalVariables NoteCutInOriginalVariables(BasicSolverState<T>& s);

}  // namespace ilp
