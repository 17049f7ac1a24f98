// The l-normalisation: one pivot on a bounding constraint x1 + ... + xn <= M makes every column
// lexicographically positive. M comes from an existing constraint of that form or from the
// auxiliary problem max x1 + ... + xn, solved on the scratch table LTable, which is never printed.
#include <cmath>
#include <unordered_set>
#include <vector>

#include "algorithm/cuts.h"
#include "algorithm/simplex.h"

namespace ilp {
namespace {

enum class AuxResult { Solved, Infeasible, Unbounded, Aborted };

// The auxiliary problem on LTable (rows 0..rows-1, columns 0..n). Its pivots follow the
// classroom rules, with the rounding-noise rule of simplex.h where a rule chooses a column or
// declares the problem infeasible: phase 1 takes no column, and no row, by an entry within the
// tolerance of 0, and a noise constant in a row without a column is 0; phase 2 takes no column
// by a noise entry of the objective, so that equality constraints (two opposite rows) do not
// turn into "infeasible" or "unbounded". Phase 2's ratio rows stay exact: a coefficient of
// 1e-12 is a real bound there, and passing over it could only call the sum unbounded.
// Where the rules return to a table already left (covering rows such as x1 + x2 >= 5 can make
// phase 1 cycle, in exact arithmetic too), the phase goes on by Bland's rule, which cannot
// cycle. Only the optimum S leaves this class, and it does not depend on the path.
template <class T>
class AuxiliaryProblem {
public:
    AuxiliaryProblem(BasicSolverState<T>& s, SolveObserver& observer)
        : s_(s), observer_(observer), L_(s.LTable), n_(s.NVar), rows_(s.NVar + s.NLim + 1),
          labels_(static_cast<std::size_t>(s.NVar)) {
        for (std::int32_t j = 1; j <= n_; ++j) labels_[j - 1] = j;
    }

    /// The row that showed the problem infeasible, when Run says so.
    std::int32_t FailedRow() const { return failedRow_; }

    AuxResult Run() {
        if (AuxResult r = Phase1(); r != AuxResult::Solved) return r;
        return Phase2();
    }

private:
    // Phase 1: until every constant of rows 1..n+m is non-negative.
    AuxResult Phase1() {
        bool bland = false;
        StartWatch();
        for (int pivots = 0;; ++pivots) {
            std::int32_t p = 0;
            for (std::int32_t i = 1; i < rows_; ++i)
                if (L_[i][0] < 0) { p = i; break; }
            if (p == 0) return AuxResult::Solved;
            if (AuxResult r = CheckLimits(pivots); r != AuxResult::Solved) return r;

            // The column: the first negative coefficient of row p, or under Bland's rule the
            // one of the lowest-numbered variable; rounding noise is no coefficient.
            std::int32_t col = 0;
            for (std::int32_t j = 1; j <= n_; ++j) {
                if (!ClearlyNegative(L_[p][j])) continue;
                if (col == 0) col = j;
                if (!bland) break;
                if (labels_[j - 1] < labels_[col - 1]) col = j;
            }
            if (col == 0) {
                // Nothing can raise row p's value: infeasible, unless the value is only what
                // rounding left of a 0.
                if (!IsRoundingNoise(L_[p][0])) {
                    failedRow_ = p;
                    KeepUnsolvableEvidence(s_, L_[p], p, labels_);
                    return AuxResult::Infeasible;
                }
                ClearNoiseConstants(L_, rows_);
                continue;
            }

            std::int32_t q = p;
            if (!bland) {
                // The pivot row of least positive ratio (row p's own ratio is positive, unless
                // it underflowed to 0; then row p stays the choice).
                q = 0;
                T best = 0;
                for (std::int32_t i = 1; i < rows_; ++i) {
                    if (!ClearlyNegative(L_[i][col]) && !ClearlyPositive(L_[i][col])) continue;
                    const T ratio = L_[i][0] / L_[i][col];
                    if (ratio > 0 && (q == 0 || ratio < best)) { q = i; best = ratio; }
                }
                if (q == 0) q = p;
            }
            // Under Bland's rule this is the dual simplex method on the objective 0: row p
            // leaves (the lowest-numbered infeasible variable), and the column found above, of
            // ratio 0 like every other, enters.
            if (!AuxPivot(q, col)) return AuxResult::Aborted;
            if (repeated_ && !bland) {
                bland = true;
                s_.AuxRuleChanged = true;
            }
        }
    }

    // Phase 2: maximise x1 + ... + xn.
    AuxResult Phase2() {
        bool bland = false;
        StartWatch();
        for (int pivots = 0;; ++pivots) {
            std::int32_t col = 0;
            for (std::int32_t j = 1; j <= n_; ++j) {
                if (!ClearlyNegative(L_[0][j])) continue;
                if (col == 0) { col = j; continue; }
                if (bland ? labels_[j - 1] < labels_[col - 1] : L_[0][j] < L_[0][col]) col = j;
            }
            if (col == 0) return AuxResult::Solved;
            if (AuxResult r = CheckLimits(pivots); r != AuxResult::Solved) return r;

            std::int32_t q = 0;
            T best = 0;
            for (std::int32_t i = 1; i < rows_; ++i) {
                if (!(L_[i][col] > 0)) continue;
                const T ratio = L_[i][0] / L_[i][col];
                // Row i is variable x_i, so the lowest index is also Bland's choice on ties.
                if (q == 0 || ratio < best) { q = i; best = ratio; }
            }
            if (q == 0) {
                // Along column col every variable grows or stays: x_k changes by -L[k][col].
                KeepUnsolvableEvidence(s_, L_[0], 0, labels_);
                if (s_.Evidence.kept) {
                    s_.Evidence.row.clear();
                    s_.Evidence.ray.assign(static_cast<std::size_t>(n_), T(0));
                    for (std::int32_t k = 1; k <= n_; ++k) s_.Evidence.ray[k - 1] = -L_[k][col];
                }
                return AuxResult::Unbounded;
            }
            if (!AuxPivot(q, col)) return AuxResult::Aborted;
            if (repeated_ && !bland) {
                bland = true;
                s_.AuxRuleChanged = true;
            }
        }
    }

    AuxResult CheckLimits(int pivots) {
        if (StopRequested(s_, observer_)) return AuxResult::Aborted;
        if (pivots >= s_.MaxPivots) {
            s_.EndSolve(SolveEnd::PivotLimit);
            return AuxResult::Aborted;
        }
        return AuxResult::Solved;
    }

    void StartWatch() {
        seen_.clear();
        hash_ = 0;
        for (std::int32_t j = 1; j <= n_; ++j) hash_ += Mix(j, labels_[j - 1]);
        seen_.insert(hash_);
    }

    // One column's share of the hash of an arrangement: the same variables in other columns
    // are another table, from which the classroom rule may well take another way.
    static std::uint64_t Mix(std::int32_t col, std::int32_t label) {
        std::uint64_t z = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32 |
                           static_cast<std::uint32_t>(label)) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Pivots LTable on (q, col) and notes in repeated_ whether the table reached, the same
    // variables in the same columns, has been seen before in this phase. False when the numbers
    // left the range of doubles (or, exactly, passed a limit of ChargeExactPivot) or the cancel
    // flag stopped the pivot; the solve is then ended.
    bool AuxPivot(std::int32_t q, std::int32_t col) {
        if (!PivotRowsUnlessCancelled(s_, L_, rows_, n_, q, col)) {
            s_.EndSolve(SolveEnd::Cancelled);
            return false;
        }
        if constexpr (BasicSolverState<T>::kExact) {
            if (!ChargeExactPivot(s_, L_, rows_, n_)) return false;
        } else {
            if (!PivotedLinesFinite(L_, rows_, n_, col)) {
                s_.EndSolve(SolveEnd::OutOfRange);
                return false;
            }
        }
        hash_ += Mix(col, q) - Mix(col, labels_[col - 1]);
        labels_[col - 1] = q;
        repeated_ = !seen_.insert(hash_).second;
        return true;
    }

    BasicSolverState<T>& s_;
    SolveObserver& observer_;
    BasicTable<T>& L_;
    std::int32_t n_;
    std::int32_t rows_;
    std::vector<std::int32_t> labels_;  // variable of each column of LTable
    std::unordered_set<std::uint64_t> seen_;
    std::uint64_t hash_ = 0;
    bool repeated_ = false;
    std::int32_t failedRow_ = 0;
};

// Whether column j is 0 in every constraint row (n+1..n+m): the variable is in no constraint.
template <class T>
bool InNoConstraint(const BasicSolverState<T>& s, std::int32_t j) {
    for (std::int32_t i = s.NVar + 1; i <= s.NVar + s.NLim; ++i)
        if (s.Table[i][j] != 0) return false;
    return true;
}

// First row among 1..n+m of the form (M > 0, 1, ..., 1), 0 if none.
template <class T>
std::int32_t FindBoundingRow(const BasicSolverState<T>& s) {
    const std::int32_t n = s.NVar;
    for (std::int32_t i = 1; i <= n + s.NLim; ++i) {
        const T* row = s.Table[i];
        if (!(row[0] > 0)) continue;
        bool ones = true;
        for (std::int32_t j = 1; j <= n && ones; ++j) ones = row[j] == 1;
        if (ones) return i;
    }
    return 0;
}

// M = (S truncated to a 32-bit integer) + 1. An S beyond the 32-bit range keeps the same
// meaning, the next whole number above the largest sum, as floor(S) + 1.
double BoundFromSum(double S) {
    if (S < 2147483647.0) return static_cast<double>(static_cast<std::int64_t>(TruncToInt32(S)) + 1);
    return std::floor(S) + 1.0;
}
// Exactly: the 32-bit limit of the integer part does not apply to rationals.
Rational BoundFromSum(const Rational& S) { return Trunc(S) + 1; }

// Column of Table that is lexicographically smallest over rows 0..NRow-1; the lowest on ties.
template <class T>
std::int32_t LexSmallestColumn(const BasicSolverState<T>& s) {
    std::int32_t best = 1;
    for (std::int32_t j = 2; j <= s.NVar; ++j) {
        for (std::int32_t k = 0; k < s.NRow; ++k) {
            const T& u = s.Table[k][j];
            const T& v = s.Table[k][best];
            if (u != v) {
                if (u < v) best = j;
                break;
            }
        }
    }
    return best;
}

}  // namespace

template <class T>
void MakeLNormal(BasicSolverState<T>& s, SolveObserver& observer) {
    if (ColumnsLexPositive(s)) return;
    const std::int32_t n = s.NVar;
    const std::int32_t m = s.NLim;

    std::int32_t p = FindBoundingRow(s);
    if (p == 0) {
        // Auxiliary problem: a copy of rows 0..n+m with the objective x1 + ... + xn.
        s.LTable = BasicTable<T>(static_cast<std::size_t>(n + m + 1), static_cast<std::size_t>(n) + 1);
        for (std::int32_t i = 0; i <= n + m; ++i)
            for (std::int32_t j = 0; j <= n; ++j) s.LTable[i][j] = s.Table[i][j];
        for (std::int32_t j = 1; j <= n; ++j) s.LTable[0][j] = -1;
        if constexpr (BasicSolverState<T>::kExact) s.RowBits.Forget();
        // A variable in no constraint whose growth does not improve the objective (its entry of
        // row 0 is not negative) is 0 in some optimum whenever there is one; the sum left
        // without it bounds the others, and x1 + ... + xn <= M then cuts off no such optimum.
        // Counted, it would make the sum unbounded on any problem.
        std::vector<std::int32_t> leftOut;
        for (std::int32_t j = 1; j <= n; ++j) {
            if (s.Table[0][j] >= 0 && InNoConstraint(s, j)) {
                s.LTable[0][j] = 0;
                leftOut.push_back(j);
            }
        }

        AuxiliaryProblem<T> aux(s, observer);
        const AuxResult result = aux.Run();
        const T S = s.LTable[0][0];
        const bool finite = result == AuxResult::Aborted || EntriesFinite(s.LTable, n + m + 1, n);
        s.LTable.Release();
        if (result == AuxResult::Aborted) return;
        if (!finite) {
            // Neither S nor an infeasibility found on such a table means anything.
            s.EndSolve(SolveEnd::OutOfRange);
            return;
        }
        if (result == AuxResult::Infeasible)
            return ReportUnsolvable(s, observer, {UnsolvableReason::NoFeasiblePoint,
                                                  SolvePlace::AuxiliaryPhase1, aux.FailedRow()});
        if (result == AuxResult::Unbounded) {
            // A variable in no constraint that improves the objective as it grows makes the
            // objective itself unbounded; the explanation names it.
            UnsolvableStep step{UnsolvableReason::SumUnbounded, SolvePlace::AuxiliaryPhase2, 0};
            for (std::int32_t j = 1; j <= n && step.freeVariable == 0; ++j)
                if (s.Table[0][j] < 0 && InNoConstraint(s, j)) step.freeVariable = j;
            return ReportUnsolvable(s, observer, step);
        }

        // Adding the bounding constraint.
        p = n + m + 1;
        T* row = s.Table[p];
        row[0] = BoundFromSum(S);
        for (std::int32_t j = 1; j <= n; ++j) row[j] = 1;
        s.NLim = m + 1;
        s.NRow = n + s.NLim + 1;
        NoteOriginalRow(s, p);
        BoundingRowStep step{ToDouble(S), ToDouble(row[0]), p, ViewOf(s)};
        if constexpr (BasicSolverState<T>::kExact) step.exactSum = &S;
        step.leftOut = std::move(leftOut);
        observer.OnBoundingRow(step);
    }

    // Normalising pivot.
    if (!Pivot(s, observer, p, LexSmallestColumn(s), PivotKind::Normalising)) return;
    observer.OnLNormalTable(ViewOf(s));
}

template void MakeLNormal<double>(SolverState&, SolveObserver&);
template void MakeLNormal<Rational>(ExactSolverState&, SolveObserver&);

}  // namespace ilp
