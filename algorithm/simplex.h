// The simplex machinery shared by all five methods: the pivot step, the column rule of the dual
// simplex method, the dual simplex method itself, the lexicographic tests and the
// l-normalisation that every method starts from. Each routine is written once for doubles and
// for the rationals of exact mode (algorithm/exact.h holds the rules that differ).
#pragma once

#include <cstdint>

#include "algorithm/solver_state.h"
#include "algorithm/steps.h"

namespace ilp {

/// The Jordan step on rows 0..rows-1 of `t` (n + 1 columns) about the entry (row, col), in place.
/// Every entry outside the pivot row and column becomes T[i][j] - (T[row][j] * T[i][col]) / a,
/// the pivot column (-T[i][col]) / a, and the pivot row 0 but for -1 in column col. The product
/// is formed first, then divided, then subtracted: reports depend on that order bit for bit.
/// Touches each entry at most once. For doubles: the tables are bit for bit those of computing
/// every entry so, but the divisions whose dividend is a zero are not done (the zero's sign is
/// found by multiplying by +-1), nor, in a mostly zero pivot row, the subtractions that leave an
/// entry as it is; a per-thread list of columns grows to the widest table seen, nothing else is
/// allocated. For rationals: the same fractions as computing every entry so (a rational has one
/// reduced form), but a row with 0 in the pivot column and an entry under a 0 of the pivot row are
/// left as they are, the division is done once per row (x - p * (f / a)), and entries whose
/// numbers fit one or two machine words are worked out in machine integers (exact_row.h).
template <class T>
void PivotRows(BasicTable<T>& t, std::int32_t rows, std::int32_t n, std::int32_t row,
               std::int32_t col);

/// PivotRows on `t`, a table of the state (Table or LTable), unless the state's cancel flag is
/// set: then nothing is pivoted and the answer is false. In exact mode the flag is asked between
/// the rows (before each row the pivot changes), and a pivot it stops leaves `t` as it was: the
/// new entries are made in the state's PivotScratch and swapped in once all are made. The solve
/// is not ended here.
template <class T>
bool PivotRowsUnlessCancelled(BasicSolverState<T>& s, BasicTable<T>& t, std::int32_t rows,
                              std::int32_t n, std::int32_t row, std::int32_t col);

/// Numbers beyond the range of doubles. Once an entry is infinite or NaN, every later pivot
/// spreads it (inf - inf and 0 * inf are NaN, and nothing turns NaN back into a number), so a
/// table is checked cheaply after each pivot, on the lines every pivot rewrites first (column 0,
/// the pivot column and row 0), and wholly before its values decide anything: an infeasibility
/// or the answer. Rationals are always finite.
bool PivotedLinesFinite(const SimplexTable& t, std::int32_t rows, std::int32_t n, std::int32_t col);
/// True when rows 0..rows-1, columns 0..n of `t` hold no infinite or NaN entry.
bool EntriesFinite(const SimplexTable& t, std::int32_t rows, std::int32_t n);
inline bool EntriesFinite(const ExactTable&, std::int32_t, std::int32_t) { return true; }

/// Sets every constant of rows 1..rows-1 of `t` that is negative rounding noise to exactly 0
/// (exact mode has no noise).
template <class T>
void ClearNoiseConstants(BasicTable<T>& t, std::int32_t rows);

/// The view of the state's rows in use, for the observer (in exact mode with the doubles of the
/// rows in use, refreshed here).
template <class T>
TableView ViewOf(BasicSolverState<T>& s);

/// Exact mode's check after a pivot of `t` (rows 0..rows-1, columns 0..n): adds the table's size
/// in bits to the state's work and ends the solve when an entry passes kMaxExactBits
/// (NumbersTooLong), the table MaxTableBits (TableTooLong) or the work MaxWorkBits (WorkLimit).
/// False when it ended the solve. To be called right after the pivot made by
/// PivotRowsUnlessCancelled on `t`: only the rows that pivot changed (the state's PivotedRows) and
/// rows not counted before are counted, the others keep their bits from earlier charges (the
/// state's RowBits), and the totals are those of counting every entry (ExactTableBits). A table
/// rewritten other than by a pivot is forgotten first (ExactRowBits::Forget).
bool ChargeExactPivot(ExactSolverState& s, const ExactTable& t, std::int32_t rows, std::int32_t n);

/// The size in bits of rows 0..rows-1, columns 0..n of `t` (the bits of every numerator and
/// denominator) and its work (the sum of ExactEntryWork of the entries), each entry counted;
/// false when a numerator or denominator passes kMaxExactBits.
bool ExactTableBits(const ExactTable& t, std::int32_t rows, std::int32_t n, std::uint64_t& bits,
                    std::uint64_t& work);

/// The question asked once per pass and once per pivot: true, with the solve ended, when the
/// observer asks to cancel (Cancelled) or the state's deadline has passed (TimeLimit).
template <class T>
bool StopRequested(BasicSolverState<T>& s, SolveObserver& observer);

/// One pivot on Table (rows 0..NRow-1) about (row, col), requiring T[row][col] != 0: relabels
/// column col with the row's variable (CutVar for the cut row) and tells the observer, with the
/// pivot's kind. A table whose numbers left the range of doubles ends the solve
/// (SolveEnd::OutOfRange); in exact mode ChargeExactPivot's limits end it. The cancel flag seen
/// before or during the pivot ends the solve as cancelled with the table, its labels and the
/// observer untouched: false then, true otherwise.
template <class T>
bool Pivot(BasicSolverState<T>& s, SolveObserver& observer, std::int32_t row, std::int32_t col,
           PivotKind kind);

/// The cut written in row CutRow() is brought into the table for one pivot on column `col` and
/// taken out again (DropCutRow): the cut's variable stays as the label of column col. False,
/// with the cut row left out of the rows in use and the observer not told, when the cancel flag
/// stopped the pivot.
template <class T>
bool PivotInCut(BasicSolverState<T>& s, SolveObserver& observer, std::int32_t col);

/// Takes the cut row out of the rows in use after its pivot and tells the observer.
template <class T>
void DropCutRow(BasicSolverState<T>& s, SolveObserver& observer);

/// What `step`, the solve's first verdict, says of the problem (see UnsolvableVerdict).
template <class T>
UnsolvableVerdict VerdictOf(const BasicSolverState<T>& s, const UnsolvableStep& step);

/// Declares the problem unsolvable (SolveEnd::Unsolvable) and tells the observer why and where;
/// but a table with infinite or NaN entries proves nothing, and ends the solve as out of range
/// instead. The observer is told every time, even when the solve had already ended so.
template <class T>
void ReportUnsolvable(BasicSolverState<T>& s, SolveObserver& observer, const UnsolvableStep& step);

/// With KeepEvidence, and the solve still running: keeps `row` (n + 1 entries; its variable
/// `rowVariable`, its columns' variables `columns`) as the evidence of an Unsolvable verdict about
/// to be declared, with the rows the solve has added so far. The first evidence is kept.
template <class T>
void KeepUnsolvableEvidence(BasicSolverState<T>& s, const T* row, std::int32_t rowVariable,
                            const std::vector<std::int32_t>& columns);
/// The same for row `tableRow` of Table, whose variable is `rowVariable`.
template <class T>
void KeepUnsolvableRow(BasicSolverState<T>& s, std::int32_t tableRow, std::int32_t rowVariable);

/// The pivot column for pivot row r: the candidate (T[r][j] < -kTolerance) of least ratio
/// T[0][j] / |T[r][j]|, the lowest column on equal ratios; 0 when there is no candidate.
/// Exact mode uses the lexicographic rule instead: of the candidates (T[r][j] < 0), the column
/// that divided by |T[r][j]| is lexicographically smallest over rows 0..NRow-1 (the table is
/// l-normal, so the columns differ); with it the dual simplex method cannot cycle, which the
/// finiteness of Gomory's first algorithm needs.
template <class T>
std::int32_t RatioColumn(const BasicSolverState<T>& s, std::int32_t r);

/// The pivot row of the dual simplex method: of rows 1..NRow-1 the one with the smallest
/// (negative) constant, the lowest on equal constants; 0 when every constant is >= 0. Every row
/// whose constant equals that row's is an equally good choice under the rule.
template <class T>
std::int32_t DualSimplexRow(const BasicSolverState<T>& s);

/// The dual simplex method: pivots until rows 1..NRow-1 have non-negative constants, or declares
/// the problem unsolvable (`reason` says what that would mean at this point of the solve). Ends
/// early on cancel, after SolverState::MaxPivots pivots, or when the numbers leave the range of
/// doubles. A pivot row without a candidate column whose constant IsRoundingNoise is no proof of
/// infeasibility: the noise constants are set to 0 and the table counts as feasible (the pivot
/// row holds the smallest constant, so every negative one is noise then).
template <class T>
void DualSimplex(BasicSolverState<T>& s, SolveObserver& observer,
                 UnsolvableReason reason = UnsolvableReason::NoFeasiblePoint);

/// True when every column 1..n is lexicographically positive over rows 0..NRow-1.
template <class T>
bool ColumnsLexPositive(const BasicSolverState<T>& s);

/// Makes the table l-normal with one pivot on a bounding constraint x1 + ... + xn <= M, taking
/// an existing one or adding one whose M comes from the auxiliary problem max x1 + ... + xn.
template <class T>
void MakeLNormal(BasicSolverState<T>& s, SolveObserver& observer);

/// True when rows 1..NRow-1 all have constants >= 0 (exact comparison, as the dual simplex
/// method's feasibility scan makes it).
template <class T>
bool TableFeasible(const BasicSolverState<T>& s);

}  // namespace ilp
