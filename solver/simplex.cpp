#include "solver/simplex.h"

#include <cmath>
#include <unordered_set>

#include "solver/report.h"

namespace ilp {
namespace {

// An order-free hash of the set of column labels: a basis is known by which variables are
// non-basic, whatever columns they sit in. Updated in O(1) per pivot.
std::uint64_t LabelHash(std::int32_t label) {
    std::uint64_t z = static_cast<std::uint64_t>(static_cast<std::uint32_t>(label)) +
                      0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Watches a sequence of bases for one that comes back. Records nothing for the first
// `quietPivots` pivots, so a run that ends in reasonable time allocates nothing.
class CycleWatch {
public:
    CycleWatch(const std::vector<std::int32_t>& labels, int quietPivots) : quiet_(quietPivots) {
        for (std::int32_t label : labels) hash_ += LabelHash(label);
    }
    /// Notes a pivot that replaced label `left` by `entered`; true when the new basis was seen.
    bool Revisited(std::int32_t left, std::int32_t entered) {
        hash_ += LabelHash(entered) - LabelHash(left);
        if (++pivots_ <= quiet_) return false;
        return !seen_.insert(hash_).second;
    }

private:
    std::uint64_t hash_ = 0;
    int quiet_;
    int pivots_ = 0;
    std::unordered_set<std::uint64_t> seen_;
};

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

// Bland's column for the dual simplex method: of the candidates with the least ratio, the one
// labelled with the smallest variable number.
std::int32_t BlandRatioColumn(const SolverState& s, std::int32_t r) {
    const SimplexTable& T = s.Table;
    std::int32_t c = 0;
    double best = 0;
    for (std::int32_t j = 1; j <= s.NVar; ++j) {
        if (!(T[r][j] < -kTolerance)) continue;
        const double ratio = T[0][j] / std::fabs(T[r][j]);
        if (c == 0 || ratio < best || (ratio == best && s.ColVar[j - 1] < s.ColVar[c - 1])) {
            c = j;
            best = ratio;
        }
    }
    return c;
}

// The mend for rounding noise: a pivot row whose constant is negative only by less than the
// tolerance, with no usable column, is not a proof of infeasibility. Every such constant is set
// to exactly 0.
void ClearNoiseConstants(SolverState& s) {
    ++s.NoiseConstantsCleared;
    for (std::int32_t i = 1; i < s.NRow; ++i) {
        double& v = s.Table[i][0];
        if (v < 0 && v >= -kTolerance) v = 0;
    }
}

void Unsolvable(SolverState& s, SolverHost& host) {
    host.ShowUnsolvable();
    s.Stop = true;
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

void Pivot(SolverState& s, SolverHost& host, std::int32_t row, std::int32_t col) {
    PivotRows(s.Table, s.NRow, s.NVar, row, col);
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
        if (!(T[r][j] < -kTolerance)) continue;
        if (c == 0 || T[0][c] / std::fabs(T[r][c]) > T[0][j] / std::fabs(T[r][j])) c = j;
    }
    return c;
}

bool TableFeasible(const SolverState& s) { return FirstNegativeRow(s.Table, s.NRow) == 0; }

void DualSimplex(SolverState& s, SolverHost& host) {
    if (TableFeasible(s)) return;
    CycleWatch watch(s.ColVar, s.NVar + s.NRow);
    for (int pivots = 0;; ++pivots) {
        if (host.CancelRequested()) return s.AbortSolve(SolveAbort::Cancelled);
        if (pivots >= kMaxPivotsPerRun) return s.AbortSolve(SolveAbort::PivotLimit);

        // Pivot row and column.
        std::int32_t r, c;
        if (!s.DualRuleChanged) {
            r = SmallestConstantRow(s.Table, FirstNegativeRow(s.Table, s.NRow), s.NRow);
            c = RatioColumn(s, r);
        } else {
            r = FirstNegativeRow(s.Table, s.NRow);
            c = BlandRatioColumn(s, r);
        }
        if (c == 0) {
            if (s.Table[r][0] < -kTolerance) return Unsolvable(s, host);
            ClearNoiseConstants(s);
            if (TableFeasible(s)) return;
            continue;
        }

        const std::int32_t entering = s.ColVar[c - 1];
        Pivot(s, host, r, c);
        const bool feasible = TableFeasible(s);
        if (host.PrintAllIterations()) {
            PrintTable(s, host);
            host.AddLine("");
        }
        if (feasible) return;
        if (!s.DualRuleChanged && watch.Revisited(entering, s.ColVar[c - 1])) {
            s.DualRuleChanged = true;
            host.AddLine(
                "Симплекс-метод вернулся к уже пройденному базису (зацикливание); далее ведущий "
                "элемент выбирается по правилу Бленда.");
        }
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
