#include "solver/simplex.h"

#include <cmath>
#include <limits>

#include "solver/report.h"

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
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i == row) continue;
        double* __restrict x = t[i];
        const double f = x[col];
        for (std::int32_t j = 0; j < col; ++j) x[j] = x[j] - (p[j] * f) / a;
        for (std::int32_t j = col + 1; j <= n; ++j) x[j] = x[j] - (p[j] * f) / a;
        x[col] = (-1 * f) / a;
    }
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

void ReportUnsolvable(SolverState& s, SolverHost& host) {
    // A table with infinite or NaN entries proves nothing, infeasibility included.
    if (!EntriesFinite(s.Table, s.NRow, s.NVar)) return s.AbortSolve(SolveAbort::OutOfRange);
    host.ShowUnsolvable();
    s.Stop = true;
}

void Pivot(SolverState& s, SolverHost& host, std::int32_t row, std::int32_t col) {
    PivotRows(s.Table, s.NRow, s.NVar, row, col);
    if (!PivotedLinesFinite(s.Table, s.NRow, s.NVar, col)) s.AbortSolve(SolveAbort::OutOfRange);
    ++s.PivotsMade;
    const std::int32_t entering = s.ColVar[col - 1];
    const std::int32_t leaving = row <= s.NVar + s.NLim ? row : s.CutVar;
    s.ColVar[col - 1] = leaving;
    if (host.PrintAllIterations()) {
        PrintPivotTrace(s, host, leaving, entering);
        host.AddLine("");
    }
}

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

void DualSimplex(SolverState& s, SolverHost& host) {
    if (TableFeasible(s)) return;
    for (int pivots = 0;; ++pivots) {
        if (host.CancelRequested()) return s.AbortSolve(SolveAbort::Cancelled);
        if (pivots >= s.MaxPivots) return s.AbortSolve(SolveAbort::PivotLimit);

        // Pivot row: the smallest constant; pivot column: the least ratio.
        const std::int32_t r = SmallestConstantRow(s.Table, FirstNegativeRow(s.Table, s.NRow), s.NRow);
        const std::int32_t c = RatioColumn(s, r);
        if (c == 0) {
            if (!IsRoundingNoise(s.Table[r][0])) return ReportUnsolvable(s, host);
            // Every negative constant is rounding noise (r holds the smallest): feasible.
            ++s.NoiseConstantsCleared;
            ClearNoiseConstants(s.Table, s.NRow);
            return;
        }

        Pivot(s, host, r, c);
        const bool feasible = TableFeasible(s);
        if (host.PrintAllIterations()) {
            PrintTable(s, host);
            host.AddLine("");
        }
        if (feasible || s.Aborted()) return;
    }
}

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

void DropCutRow(SolverState& s, SolverHost& host) {
    --s.NRow;
    if (host.PrintAllIterations()) PrintTable(s, host);
}

}  // namespace ilp
