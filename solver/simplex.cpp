/*
 * Performs the operations of the dual simplex method on a SimplexTable. Row 0 is the objective
 * row, column 0 holds the constants, and columns 1..n are the non-basic variables that ColVar
 * names. Pivot does the arithmetic, records the swap of variables and reports it. DualSimplex
 * repeats pivots until rows 1.. have no negative constant, or ends the solve on cancel, pivot
 * limit, infeasibility or numbers that are no longer finite.
 */
#include "solver/simplex.h"

#include <cmath>
#include <limits>


namespace ilp {
namespace {

constexpr double kLargestDouble = std::numeric_limits<double>::max();

// Neither infinite nor NaN (NaN fails the comparison).
bool Finite(double v) { return std::fabs(v) <= kLargestDouble; }

// First row among 1..rows-1 with a negative constant, 0 if none.
std::int32_t FirstNegativeRow(const SimplexTable& t, std::int32_t rows) {
    for (std::int32_t i = 1; i < rows; ++i)
        if (t[i][0] < 0) return i;
    return 0;
}

// Row of the smallest constant among rows first..rows-1, the lowest index on ties.
std::int32_t SmallestConstantRow(const SimplexTable& t, std::int32_t first, std::int32_t rows) {
    // Starting at the first negative row is enough: every row before it has a non-negative
    // constant, so the result is the smallest of all rows 1.. onward.
    std::int32_t r = first;
    for (std::int32_t i = first + 1; i < rows; ++i)
        if (t[i][0] < t[r][0]) r = i;
    return r;
}

}  // namespace

void PivotRows(SimplexTable& t, std::int32_t rows, std::int32_t n, std::int32_t row,
               std::int32_t col) {
    const double* __restrict p = t[row];
    const double a = p[col];
    // Every other row gets x[j] - p[j]·f/a and x[col] = -f/a, with a the pivot element and f that
    // row's pivot-column entry. For example, a = -2, f = 4, p[0] = -6 and x[0] = 10 give x[0] = -2
    // and x[col] = 2.
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i == row) continue;
        double* __restrict x = t[i];
        const double f = x[col];
        for (std::int32_t j = 0; j < col; ++j) x[j] = x[j] - (p[j] * f) / a;
        for (std::int32_t j = col + 1; j <= n; ++j) x[j] = x[j] - (p[j] * f) / a;
        x[col] = (-1 * f) / a;
    }
    // The pivot row is overwritten only after every other row has read it. It becomes 0 with -1 in
    // the pivot column, the row of the variable now heading that column.
    double* q = t[row];
    for (std::int32_t j = 0; j <= n; ++j) q[j] = 0;
    q[col] = -1;
}

bool PivotedLinesFinite(const SimplexTable& t, std::int32_t rows, std::int32_t n, std::int32_t col) {
    for (std::int32_t i = 0; i < rows; ++i)
        if (!Finite(t[i][0]) || !Finite(t[i][col])) return false;
    for (std::int32_t j = 1; j <= n; ++j)
        if (!Finite(t[0][j])) return false;
    return true;
}

bool EntriesFinite(const SimplexTable& t, std::int32_t rows, std::int32_t n) {
    for (std::int32_t i = 0; i < rows; ++i) {
        // Gathered as an integer, so that the loop can be vectorised.
        int outside = 0;
        for (std::int32_t j = 0; j <= n; ++j) outside |= !Finite(t[i][j]);
        if (outside != 0) return false;
    }
    return true;
}

void ClearNoiseConstants(SimplexTable& t, std::int32_t rows) {
    for (std::int32_t i = 1; i < rows; ++i) {
        double& v = t[i][0];
        if (v < 0 && IsRoundingNoise(v)) v = 0;
    }
}

TableView ViewOf(const SimplexTableau& t) {
    return TableView{&t.Table, t.NRow, t.NVar, std::span<const std::int32_t>(t.ColVar)};
}

void ReportUnsolvable(SolverState& s, SolveObserver& observer, const UnsolvableStep& step) {
    // A table with infinite or NaN entries proves nothing, infeasibility included.
    if (!EntriesFinite(s.Table, s.NRow, s.NVar)) return s.EndSolve(SolveEnd::OutOfRange);
    // The reason is kept only from the first end, and it is read before EndSolve changes End.
    if (s.End == SolveEnd::Running) s.Why = step.reason;
    s.EndSolve(SolveEnd::Unsolvable);
    observer.OnUnsolvable(step);
}

void Pivot(SolverState& s, SolveObserver& observer, std::int32_t row, std::int32_t col,
           PivotKind kind) {
    PivotRows(s.Table, s.NRow, s.NVar, row, col);
    // The pivot is still counted and reported after an OutOfRange end; callers check Aborted().
    if (!PivotedLinesFinite(s.Table, s.NRow, s.NVar, col)) s.EndSolve(SolveEnd::OutOfRange);
    ++s.PivotsMade;
    const std::int32_t entering = s.ColVar[col - 1];
    // Rows 1..NVar+NLim stand for the variable of the same number; a higher row is the cut row,
    // whose variable is CutVar.
    const std::int32_t leaving = row <= s.NVar + s.NLim ? row : s.CutVar;
    s.ColVar[col - 1] = leaving;
    observer.OnPivot(PivotStep{kind, row, col, leaving, entering, ViewOf(s)});
}

void PivotInCut(SolverState& s, SolveObserver& observer, std::int32_t col) {
    // Raising NRow brings the cut row in for this one pivot, and DropCutRow takes it out again.
    ++s.NRow;
    Pivot(s, observer, s.CutRow(), col, PivotKind::Cut);
    DropCutRow(s, observer);
}

void DropCutRow(SolverState& s, SolveObserver& observer) {
    --s.NRow;
    observer.OnCutRowDropped(ViewOf(s));
}

// Picks the least T[0][j]/|T[r][j]| among columns whose row-r entry is clearly negative, taking
// the lower column on ties and 0 if there is none. For example, ratios 3/1 and 4/2 in columns 1
// and 2 pick column 2.
std::int32_t RatioColumn(const SolverState& s, std::int32_t r) {
    const SimplexTable& T = s.Table;
    std::int32_t c = 0;
    for (std::int32_t j = 1; j <= s.NVar; ++j) {
        if (!ClearlyNegative(T[r][j])) continue;
        if (c == 0 || T[0][c] / std::fabs(T[r][c]) > T[0][j] / std::fabs(T[r][j])) c = j;
    }
    return c;
}

bool TableFeasible(const SolverState& s) { return FirstNegativeRow(s.Table, s.NRow) == 0; }

void DualSimplex(SolverState& s, SolveObserver& observer, UnsolvableReason reason) {
    if (TableFeasible(s)) return;
    DualSimplexEndStep end;
    for (;; ++end.pivots) {
        if (observer.CancelRequested()) return s.EndSolve(SolveEnd::Cancelled);
        if (end.pivots >= s.MaxPivots) return s.EndSolve(SolveEnd::PivotLimit);

        // Pivot row: the smallest constant; pivot column: the least ratio.
        const std::int32_t r = SmallestConstantRow(s.Table, FirstNegativeRow(s.Table, s.NRow), s.NRow);
        const std::int32_t c = RatioColumn(s, r);
        if (c == 0) {
            if (!IsRoundingNoise(s.Table[r][0]))
                return ReportUnsolvable(s, observer, {reason, SolvePlace::DualSimplex, r});
            // Every negative constant is rounding noise (r holds the smallest): feasible.
            ++s.NoiseConstantsCleared;
            ClearNoiseConstants(s.Table, s.NRow);
            end.feasible = true;
            end.noiseCleared = true;
            end.table = ViewOf(s);
            return observer.OnDualSimplexEnd(end);
        }

        Pivot(s, observer, r, c, PivotKind::DualSimplex);
        if (s.Aborted()) return;
        if (TableFeasible(s)) {
            // The for loop's increment does not run on this return, so the last pivot is counted
            // here.
            ++end.pivots;
            end.feasible = true;
            end.table = ViewOf(s);
            return observer.OnDualSimplexEnd(end);
        }
    }
}

// Each column needs a positive first non-zero entry from row 0 down; an all-zero column fails.
bool ColumnsLexPositive(const SolverState& s) {
    for (std::int32_t j = 1; j <= s.NVar; ++j) {
        bool positive = false;
        for (std::int32_t k = 0; k < s.NRow; ++k) {
            const double v = s.Table[k][j];
            if (v != 0) {
                positive = v > 0;
                break;
            }
        }
        if (!positive) return false;
    }
    return true;
}

}  // namespace ilp
