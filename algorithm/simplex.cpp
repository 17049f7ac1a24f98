#include "algorithm/simplex.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "algorithm/exact_row.h"
#include "algorithm/methods.h"

namespace ilp {
namespace {

// First row among 1..rows-1 with a negative constant, 0 if none.
template <class T>
std::int32_t FirstNegativeRow(const BasicTable<T>& t, std::int32_t rows) {
    for (std::int32_t i = 1; i < rows; ++i)
        if (t[i][0] < 0) return i;
    return 0;
}

// Row of the smallest constant among rows first..rows-1, the lowest index on ties.
template <class T>
std::int32_t SmallestConstantRow(const BasicTable<T>& t, std::int32_t first, std::int32_t rows) {
    std::int32_t r = first;
    for (std::int32_t i = first + 1; i < rows; ++i)
        if (t[i][0] < t[r][0]) r = i;
    return r;
}

// Exact mode's column rule: of the candidates, the column whose entries divided by |T[r][j]|
// are lexicographically smallest over rows 0..NRow-1; the lowest column on ties.
std::int32_t LexRatioColumn(const ExactSolverState& s, std::int32_t r) {
    const ExactTable& T = s.Table;
    std::int32_t c = 0;
    Rational u, v;
    for (std::int32_t j = 1; j <= s.NVar; ++j) {
        if (!ClearlyNegative(T[r][j])) continue;
        if (c == 0) {
            c = j;
            continue;
        }
        for (std::int32_t k = 0; k < s.NRow; ++k) {
            u = T[k][j] / abs(T[r][j]);
            v = T[k][c] / abs(T[r][c]);
            if (u != v) {
                if (u < v) c = j;
                break;
            }
        }
    }
    return c;
}

}  // namespace

void ExactDoubles::Reset(const ExactTable& source, std::size_t rows, std::size_t width) {
    source_ = &source;
    rows_ = rows;
    if (table_.Rows() < rows || table_.Stride() != width)
        table_ = SimplexTable(source.Rows(), width);
    if (made_.size() < table_.Rows()) made_.resize(table_.Rows(), 0);
    if (++epoch_ == 0) {
        // After 2^32 resets: every row is marked unmade by hand once.
        std::fill(made_.begin(), made_.end(), 0);
        epoch_ = 1;
    }
}

const double* ExactDoubles::Row(std::size_t i) {
    double* row = table_[i];
    if (i < rows_ && made_[i] != epoch_) {
        const Rational* x = (*source_)[i];
        for (std::size_t j = 0; j < table_.Stride(); ++j) row[j] = ToDouble(x[j]);
        made_[i] = epoch_;
    }
    return row;
}

const SimplexTable& ExactDoubles::All() {
    for (std::size_t i = 0; i < rows_; ++i) Row(i);
    return table_;
}

namespace {

// The bits (numerators and denominators) and the work (ExactEntryWork) of entries 0..n of a row;
// false, with nothing added, when a numerator or denominator passes kMaxExactBits.
bool CountRowBits(const Rational* x, std::int32_t n, std::uint64_t& bits, std::uint64_t& work) {
    std::uint64_t b = 0, w = 0;
    for (std::int32_t j = 0; j <= n; ++j) {
        const std::size_t num = BitLength(x[j].get_num_mpz_t());
        const std::size_t den = BitLength(x[j].get_den_mpz_t());
        if (num > kMaxExactBits || den > kMaxExactBits) return false;
        const std::uint64_t entry = num + den;
        b += entry;
        w += ExactEntryWork(entry);
    }
    bits = b;
    work = w;
    return true;
}

}  // namespace

bool ExactTableBits(const ExactTable& t, std::int32_t rows, std::int32_t n, std::uint64_t& bits,
                    std::uint64_t& work) {
    bits = 0;
    work = 0;
    for (std::int32_t i = 0; i < rows; ++i) {
        std::uint64_t b, w;
        if (!CountRowBits(t[static_cast<std::size_t>(i)], n, b, w)) return false;
        bits += b;
        work += w;
    }
    return true;
}

bool ChargeExactPivot(ExactSolverState& s, const ExactTable& t, std::int32_t rows, std::int32_t n) {
    // The rows the pivot left as they were keep their counts; the rows it changed, and rows not
    // counted yet (new to the rows in use, or of another table), are counted now.
    ExactRowBits& c = s.RowBits;
    const auto width = static_cast<std::size_t>(n) + 1;
    const auto count = static_cast<std::size_t>(rows);
    if (c.table != t[0] || c.width != width) {
        c.table = t[0];
        c.width = width;
        std::fill(c.known.begin(), c.known.end(), 0);
    }
    if (c.known.size() < count) {
        c.known.resize(count, 0);
        c.bits.resize(count, 0);
        c.work.resize(count, 0);
    }
    // A row the pivot changed: its change added where it was counted, counted anew otherwise
    // (the pivot row, last, has no change given: it is counted anew, n + 1 small entries).
    if (s.PivotedLongest > kMaxExactBits) {
        s.EndSolve(SolveEnd::NumbersTooLong);
        return false;
    }
    for (std::size_t k = 0; k < s.PivotedRows.size(); ++k) {
        const auto i = static_cast<std::size_t>(s.PivotedRows[k]);
        if (i >= count) continue;
        if (k < s.PivotedBits.size() && c.known[i] != 0) {
            c.bits[i] += s.PivotedBits[k];
            c.work[i] += s.PivotedWork[k];
        } else {
            c.known[i] = 0;
        }
    }
    std::uint64_t bits = 0;
    std::uint64_t work = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (c.known[i] == 0) {
            if (!CountRowBits(t[i], n, c.bits[i], c.work[i])) {
                s.EndSolve(SolveEnd::NumbersTooLong);
                return false;
            }
            c.known[i] = 1;
        }
        bits += c.bits[i];
        work += c.work[i];
    }
#ifndef NDEBUG
    // Every table rewritten other than by a pivot must have been forgotten (ExactRowBits::Forget).
    std::uint64_t allBits = 0, allWork = 0;
    assert(ExactTableBits(t, rows, n, allBits, allWork) && allBits == bits && allWork == work);
#endif
    s.WorkBits += work;
    if (bits > s.MaxTableBits)
        s.EndSolve(SolveEnd::TableTooLong);
    else if (s.WorkBits > s.MaxWorkBits)
        s.EndSolve(SolveEnd::WorkLimit);
    else
        return true;
    return false;
}

template <class T>
bool StopRequested(BasicSolverState<T>& s, SolveObserver& observer) {
    if (s.CancelFlagged() || observer.CancelRequested()) {
        s.EndSolve(SolveEnd::Cancelled);
        return true;
    }
    if (s.Deadline && std::chrono::steady_clock::now() >= *s.Deadline) {
        s.EndSolve(SolveEnd::TimeLimit);
        return true;
    }
    return false;
}

namespace {

// The bits of -0.0 and of a NaN (any sign, any payload): the only entries x for which x - z
// with z a zero is not x itself (-0 - (-0) is +0; a signalling NaN comes back quiet).
bool NegativeZeroOrNaN(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u == 0x8000000000000000u || (u << 1) > 0xFFE0000000000000u;
}

// Whether entries j of `x` for j in `cols` hold no -0 and no NaN.
bool PlainEntries(const double* x, const std::int32_t* cols, std::size_t count) {
    bool odd = false;
    for (std::size_t k = 0; k < count; ++k) odd |= NegativeZeroOrNaN(x[cols[k]]);
    return !odd;
}

// The double pivot without the divisions a zero makes needless. Where the pivot row is finite
// and its pivot entry a finite non-zero a, a product with a zero factor is a zero: p * f with
// f = +-0 (a row with a zero in the pivot column) or p = +-0 (a column with a zero in the pivot
// row, f finite), and so is that zero divided by a. Its sign is sign(p) ^ sign(f) ^ sign(a), the
// sign of p * (f * copysign(1, a)), which multiplies by +-1 only and so rounds nothing: that form
// gives the same bits without the division, and x - z is then the same subtraction of the same
// operands as in the full step. In a row with a zero in the pivot column only the columns where z
// is -0 can change, so those are done, through their list or along the row (no division, two
// entries at a time). In a mostly zero pivot row the divisions go through the list of its
// non-zero columns; under its zeros x - z is x itself (rounding to nearest) unless x is -0
// (-0 - (-0) = +0) or a NaN, so those entries are rewritten only in a row holding such an
// entry there. The pivot column is rewritten always.
void PivotRowsSkippingZeros(SimplexTable& t, std::int32_t rows, std::int32_t n, std::int32_t row,
                            std::int32_t col) {
    const double* __restrict p = t[row];
    const double a = p[col];
    const double sa = std::copysign(1.0, a);
    // The columns other than col with a non-zero in the pivot row (from the front of `cols`), and
    // those with a zero (from its back); and by the sign bit of their pivot-row entry, those with
    // it clear (from the front of `bySign`) and those with it set (from its back). Grown once per
    // thread to the widest table seen.
    thread_local std::vector<std::int32_t> cols, bySign;
    const auto width = static_cast<std::size_t>(n) + 1;
    if (cols.size() < width) {
        cols.resize(width);
        bySign.resize(width);
    }
    std::size_t nLive = 0, nDead = 0, nClear = 0, nSet = 0;
    for (std::int32_t j = 0; j <= n; ++j) {
        if (j == col) continue;
        if (p[j] != 0)
            cols[nLive++] = j;
        else
            cols[width - 1 - nDead++] = j;
        if (std::signbit(p[j]))
            bySign[width - 1 - nSet++] = j;
        else
            bySign[nClear++] = j;
    }
    const std::int32_t* const live = cols.data();
    const std::int32_t* const dead = cols.data() + (width - nDead);
    const std::int32_t* const signClear = bySign.data();
    const std::int32_t* const signSet = bySign.data() + (width - nSet);
    // Through the lists the divisions are done one by one; along the row, two or more at a time.
    // The lists pay off only where most of the pivot row is zero.
    const bool sparse = nDead > nLive;
    // Every row; `scaled(v)` is v / a, the step's division.
    const auto sweep = [&](auto scaled) {
        for (std::int32_t i = 0; i < rows; ++i) {
            if (i == row) continue;
            double* __restrict x = t[i];
            const double f = x[col];
            if (f == 0) {
                // Every product p * g is a zero; where its sign is +, x - (+0) is x itself (a
                // signalling NaN aside, which comes back quiet and prints as any NaN), so only the
                // columns whose entry has the other sign than g can change (a -0 there becomes
                // +0). Through that list one by one where it is short; along the row otherwise.
                const double g = f * sa;
                const bool gNegative = std::signbit(g);
                const std::int32_t* const reach = gNegative ? signClear : signSet;
                const std::size_t nReach = gNegative ? nClear : nSet;
                if (2 * nReach < static_cast<std::size_t>(n)) {
                    for (std::size_t k = 0; k < nReach; ++k) {
                        const std::int32_t j = reach[k];
                        x[j] = x[j] - p[j] * g;
                    }
                } else {
                    for (std::int32_t j = 0; j < col; ++j) x[j] = x[j] - p[j] * g;
                    for (std::int32_t j = col + 1; j <= n; ++j) x[j] = x[j] - p[j] * g;
                }
            } else if (sparse && std::isfinite(f)) {
                for (std::size_t k = 0; k < nLive; ++k) {
                    const std::int32_t j = live[k];
                    x[j] = x[j] - scaled(p[j] * f);
                }
                if (!PlainEntries(x, dead, nDead)) {
                    const double h = f * sa;
                    for (std::size_t k = 0; k < nDead; ++k) {
                        const std::int32_t j = dead[k];
                        x[j] = x[j] - p[j] * h;
                    }
                }
            } else {
                for (std::int32_t j = 0; j < col; ++j) x[j] = x[j] - scaled(p[j] * f);
                for (std::int32_t j = col + 1; j <= n; ++j) x[j] = x[j] - scaled(p[j] * f);
            }
            x[col] = scaled(-1 * f);
        }
    };
    // Where |a| is a power of two (1 above all) its reciprocal r is a double exactly, so y / a
    // and y * r are the same real number and round alike (overflow, underflow, zeros' signs,
    // infinities and NaNs included): the divisions become products.
    int exponent = 0;
    if (std::frexp(std::fabs(a), &exponent) == 0.5 && exponent - 1 >= -1022 &&
        exponent - 1 <= 1022) {
        const double r = 1 / a;
        sweep([r](double v) { return v * r; });
    } else {
        sweep([a](double v) { return v / a; });
    }
}

bool PivotRowFiniteWithFiniteNonZeroPivot(const SimplexTable& t, std::int32_t n, std::int32_t row,
                                          std::int32_t col) {
    const double* p = t[row];
    if (p[col] == 0) return false;
    bool finite = true;
    for (std::int32_t j = 0; j <= n; ++j) finite &= std::isfinite(p[j]);
    return finite;
}

// The exact pivot. In rationals x - (p * f) / a is x - p * (f / a), the same number, and a
// rational has one reduced form, so every entry comes out as the plain step makes it while the
// division is done once per row (g = f / a) instead of once per entry. Nothing changes where a
// factor is zero: a row with 0 in the pivot column keeps all its entries (its pivot-column entry
// becomes -0 / a = 0, which it already is), and an entry under a 0 of the pivot row stays as it
// is; those are skipped. Each remaining entry is x - p * g by SubtractPivotRow (exact_row.h).
//
// The new entries go to the same place in `out`: `out` is `t` for a pivot in place, or a scratch
// table when `cancel` is given. With a scratch table, `cancel` is asked before every row; only
// once every row is made are the new entries swapped into `t` (a swap moves no digits), so a
// pivot stopped half-way leaves `t` as it was (false then).
//
// `changed` receives the rows other than `row` with a non-zero in the pivot column, and once the
// pivot is done `row` last: every row the pivot changed. With `counts`, its vectors receive for
// each of those rows but `row` how its bits and work changed (RowBitsChange), and its `longest`
// the longest numerator or denominator written.
struct PivotCounts {
    std::vector<std::uint64_t>& bits;
    std::vector<std::uint64_t>& work;
    std::size_t& longest;
};

bool ExactPivotRows(ExactTable& t, ExactTable& out, std::int32_t rows, std::int32_t n,
                    std::int32_t row, std::int32_t col, const std::atomic<bool>* cancel,
                    std::vector<std::int32_t>& changed, const PivotCounts* counts) {
    const Rational* p = t[row];
    // The columns other than col with a non-zero in the pivot row; the rows other than row with
    // a non-zero in the pivot column.
    thread_local std::vector<std::int32_t> live;
    live.clear();
    changed.clear();
    for (std::int32_t j = 0; j <= n; ++j)
        if (j != col && sgn(p[j]) != 0) live.push_back(j);
    for (std::int32_t i = 0; i < rows; ++i)
        if (i != row && sgn(t[i][col]) != 0) changed.push_back(i);
    if (counts != nullptr) {
        counts->bits.clear();
        counts->work.clear();
        counts->longest = 0;
    }
    // The pivot row's numbers, read once for every row.
    thread_local ExactPivotRow pivotRow;
    pivotRow.Read(p, live);
    thread_local Rational g, tmp;
    for (const std::int32_t i : changed) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return false;
        const Rational* x = t[i];
        Rational* y = out[i];
        RowBitsChange change;
        std::size_t before = 0;
        if (counts != nullptr)
            before = BitLength(x[col].get_num_mpz_t()) + BitLength(x[col].get_den_mpz_t());
        mpq_div(g.get_mpq_t(), x[col].get_mpq_t(), p[col].get_mpq_t());
        SubtractPivotRow(y, x, pivotRow, g, live, tmp, counts != nullptr ? &change : nullptr);
        mpq_neg(y[col].get_mpq_t(), g.get_mpq_t());
        if (counts != nullptr) {
            const std::size_t num = BitLength(g.get_num_mpz_t()),
                              den = BitLength(g.get_den_mpz_t());
            counts->bits.push_back(change.bits + (num + den) - before);
            counts->work.push_back(change.work + ExactEntryWork(num + den) -
                                   ExactEntryWork(before));
            counts->longest = std::max({counts->longest, change.longest, num, den});
        }
    }
    if (&out != &t)
        for (const std::int32_t i : changed) {
            Rational* x = t[i];
            Rational* y = out[i];
            for (const std::int32_t j : live) x[j].swap(y[j]);
            x[col].swap(y[col]);
        }
    Rational* q = t[row];
    for (std::int32_t j = 0; j <= n; ++j) q[j] = 0;
    q[col] = -1;
    changed.push_back(row);
    return true;
}

}  // namespace

template <class T>
void PivotRows(BasicTable<T>& t, std::int32_t rows, std::int32_t n, std::int32_t row,
               std::int32_t col) {
    if constexpr (std::is_same_v<T, double>) {
        if (PivotRowFiniteWithFiniteNonZeroPivot(t, n, row, col)) {
            PivotRowsSkippingZeros(t, rows, n, row, col);
            double* q = t[row];
            for (std::int32_t j = 0; j <= n; ++j) q[j] = 0;
            q[col] = -1;
            return;
        }
    }
    if constexpr (!std::is_same_v<T, double>) {
        thread_local std::vector<std::int32_t> changed;
        ExactPivotRows(t, t, rows, n, row, col, nullptr, changed, nullptr);
        return;
    }
    const T* __restrict p = t[row];
    const T a = p[col];
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i == row) continue;
        T* __restrict x = t[i];
        const T f = x[col];
        for (std::int32_t j = 0; j < col; ++j) x[j] = x[j] - (p[j] * f) / a;
        for (std::int32_t j = col + 1; j <= n; ++j) x[j] = x[j] - (p[j] * f) / a;
        x[col] = (-1 * f) / a;
    }
    T* q = t[row];
    for (std::int32_t j = 0; j <= n; ++j) q[j] = 0;
    q[col] = -1;
}

namespace {

// ExactPivotRows through the state's scratch table, asking `cancel` before every row.
bool PivotRowsStoppable(ExactTable& t, ExactTable& scratch, std::int32_t rows, std::int32_t n,
                        std::int32_t row, std::int32_t col, const std::atomic<bool>& cancel,
                        std::vector<std::int32_t>& changed, const PivotCounts& counts) {
    if (scratch.Stride() != t.Stride() || scratch.Rows() < static_cast<std::size_t>(rows))
        scratch = ExactTable(std::max(t.Rows(), static_cast<std::size_t>(rows)), t.Stride());
    return ExactPivotRows(t, scratch, rows, n, row, col, &cancel, changed, &counts);
}

}  // namespace

template <class T>
bool PivotRowsUnlessCancelled(BasicSolverState<T>& s, BasicTable<T>& t, std::int32_t rows,
                              std::int32_t n, std::int32_t row, std::int32_t col) {
    if (s.CancelFlagged()) return false;
    if constexpr (BasicSolverState<T>::kExact) {
        const PivotCounts counts{s.PivotedBits, s.PivotedWork, s.PivotedLongest};
        if (s.CancelFlag != nullptr)
            return PivotRowsStoppable(t, s.PivotScratch, rows, n, row, col, *s.CancelFlag,
                                      s.PivotedRows, counts);
        ExactPivotRows(t, t, rows, n, row, col, nullptr, s.PivotedRows, &counts);
        return true;
    }
    PivotRows(t, rows, n, row, col);
    return true;
}

bool PivotedLinesFinite(const SimplexTable& t, std::int32_t rows, std::int32_t n,
                        std::int32_t col) {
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

template <class T>
void ClearNoiseConstants(BasicTable<T>& t, std::int32_t rows) {
    for (std::int32_t i = 1; i < rows; ++i) {
        T& v = t[i][0];
        if (v < 0 && IsRoundingNoise(v)) v = 0;
    }
}

template <class T>
TableView ViewOf(BasicSolverState<T>& s) {
    TableView view{nullptr, s.NRow, s.NVar, std::span<const std::int32_t>(s.ColVar)};
    if constexpr (!BasicSolverState<T>::kExact) {
        view.table = &s.Table;
    } else {
        // The doubles of the rows in use and of the cut row below them, made when read.
        const std::size_t rows =
            std::min<std::size_t>(static_cast<std::size_t>(s.NRow) + 1, s.Table.Rows());
        s.Mirror.Reset(s.Table, rows, static_cast<std::size_t>(s.NVar) + 1);
        view.lazy = &s.Mirror;
        view.exact = &s.Table;
    }
    return view;
}

template <class T>
void KeepUnsolvableEvidence(BasicSolverState<T>& s, const T* row, std::int32_t rowVariable,
                            const std::vector<std::int32_t>& columns) {
    if (!s.KeepEvidence || s.Evidence.kept || s.End != SolveEnd::Running) return;
    VerdictEvidence<T>& e = s.Evidence;
    e.kept = true;
    e.rowVariable = rowVariable;
    e.row.assign(row, row + s.NVar + 1);
    e.columns = columns;
    e.addedRows.clear();
    for (std::int32_t v = s.NVar + s.NLim0 + 1; v <= s.NVar + s.NLim; ++v) {
        const auto k = static_cast<std::size_t>(v);
        e.addedRows.push_back(k < s.Original.E.size() ? s.Original.E[k] : std::vector<T>{});
    }
}

template <class T>
void KeepUnsolvableRow(BasicSolverState<T>& s, std::int32_t tableRow, std::int32_t rowVariable) {
    KeepUnsolvableEvidence(s, s.Table[tableRow], rowVariable, s.ColVar);
}

template <class T>
UnsolvableVerdict VerdictOf(const BasicSolverState<T>& s, const UnsolvableStep& step) {
    switch (step.reason) {
        case UnsolvableReason::NoFeasiblePoint:
            return UnsolvableVerdict::NoFeasiblePoint;
        case UnsolvableReason::SumUnbounded:
            return step.freeVariable > 0 ? UnsolvableVerdict::ObjectiveUnbounded
                                         : UnsolvableVerdict::SumUnbounded;
        case UnsolvableReason::CutWithoutPivotColumn: {
            // The all-integer method's generating row is a row of the table: while no cut has been
            // pivoted in (the one just made is the first), it shows that the constraints
            // themselves admit no point.
            const MethodInfo* method = FindMethod(s.SolveMethod);
            if (method != nullptr && method->loop == MethodLoop::AllIntegerCuts &&
                s.PassesMade <= 1)
                return UnsolvableVerdict::NoFeasiblePoint;
            return UnsolvableVerdict::NoAdmittedPoint;
        }
        case UnsolvableReason::NoPointAfterCuts:
            return UnsolvableVerdict::NoAdmittedPoint;
    }
    return UnsolvableVerdict::NoAdmittedPoint;
}

template <class T>
void ReportUnsolvable(BasicSolverState<T>& s, SolveObserver& observer, const UnsolvableStep& step) {
    // A table with infinite or NaN entries proves nothing, infeasibility included.
    if (!EntriesFinite(s.Table, s.NRow, s.NVar)) return s.EndSolve(SolveEnd::OutOfRange);
    // The row of a dual simplex run or the cut row is the evidence (rows up to n + NLim are their
    // own variables; the cut row is the newest cut's).
    if (step.place == SolvePlace::DualSimplex || step.place == SolvePlace::CutLoop)
        KeepUnsolvableRow(s, step.row, step.row <= s.NVar + s.NLim ? step.row : s.CutVar);
    if (s.End == SolveEnd::Running) {
        s.Why = step.reason;
        s.Said = VerdictOf(s, step);
        s.UnboundedVariable =
            s.Said == UnsolvableVerdict::ObjectiveUnbounded ? step.freeVariable : 0;
    }
    s.EndSolve(SolveEnd::Unsolvable);
    observer.OnUnsolvable(step);
}

template <class T>
bool Pivot(BasicSolverState<T>& s, SolveObserver& observer, std::int32_t row, std::int32_t col,
           PivotKind kind) {
    if (!PivotRowsUnlessCancelled(s, s.Table, s.NRow, s.NVar, row, col)) {
        s.EndSolve(SolveEnd::Cancelled);
        return false;
    }
    if constexpr (BasicSolverState<T>::kExact) {
        ChargeExactPivot(s, s.Table, s.NRow, s.NVar);
    } else {
        if (!PivotedLinesFinite(s.Table, s.NRow, s.NVar, col)) s.EndSolve(SolveEnd::OutOfRange);
    }
    ++s.PivotsMade;
    const std::int32_t entering = s.ColVar[col - 1];
    const std::int32_t leaving = row <= s.NVar + s.NLim ? row : s.CutVar;
    s.ColVar[col - 1] = leaving;
    observer.OnPivot(PivotStep{kind, row, col, leaving, entering, ViewOf(s)});
    return true;
}

template <class T>
bool PivotInCut(BasicSolverState<T>& s, SolveObserver& observer, std::int32_t col) {
    ++s.NRow;
    if (!Pivot(s, observer, s.CutRow(), col, PivotKind::Cut)) {
        --s.NRow;
        return false;
    }
    DropCutRow(s, observer);
    return true;
}

template <class T>
void DropCutRow(BasicSolverState<T>& s, SolveObserver& observer) {
    --s.NRow;
    observer.OnCutRowDropped(ViewOf(s));
}

template <class T>
std::int32_t RatioColumn(const BasicSolverState<T>& s, std::int32_t r) {
    if constexpr (BasicSolverState<T>::kExact) {
        return LexRatioColumn(s, r);
    } else {
        const SimplexTable& T0 = s.Table;
        std::int32_t c = 0;
        for (std::int32_t j = 1; j <= s.NVar; ++j) {
            if (!ClearlyNegative(T0[r][j])) continue;
            if (c == 0 || T0[0][c] / std::fabs(T0[r][c]) > T0[0][j] / std::fabs(T0[r][j])) c = j;
        }
        return c;
    }
}

template <class T>
std::int32_t DualSimplexRow(const BasicSolverState<T>& s) {
    const std::int32_t first = FirstNegativeRow(s.Table, s.NRow);
    return first == 0 ? 0 : SmallestConstantRow(s.Table, first, s.NRow);
}

template <class T>
bool TableFeasible(const BasicSolverState<T>& s) {
    return FirstNegativeRow(s.Table, s.NRow) == 0;
}

template <class T>
void DualSimplex(BasicSolverState<T>& s, SolveObserver& observer, UnsolvableReason reason) {
    if (TableFeasible(s)) return;
    DualSimplexEndStep end;
    for (;; ++end.pivots) {
        if (StopRequested(s, observer)) return;
        if (end.pivots >= s.MaxPivots) return s.EndSolve(SolveEnd::PivotLimit);

        // Pivot row: the smallest constant; pivot column: the least ratio.
        const std::int32_t r = DualSimplexRow(s);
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
            ++end.pivots;
            end.feasible = true;
            end.table = ViewOf(s);
            return observer.OnDualSimplexEnd(end);
        }
    }
}

template <class T>
bool ColumnsLexPositive(const BasicSolverState<T>& s) {
    for (std::int32_t j = 1; j <= s.NVar; ++j) {
        bool positive = false;
        for (std::int32_t k = 0; k < s.NRow; ++k) {
            const T& v = s.Table[k][j];
            if (v != 0) {
                positive = v > 0;
                break;
            }
        }
        if (!positive) return false;
    }
    return true;
}

#define ILP_INSTANTIATE(T)                                                                        \
    template void PivotRows<T>(BasicTable<T>&, std::int32_t, std::int32_t, std::int32_t,          \
                               std::int32_t);                                                     \
    template void ClearNoiseConstants<T>(BasicTable<T>&, std::int32_t);                           \
    template bool StopRequested<T>(BasicSolverState<T>&, SolveObserver&);                         \
    template bool PivotRowsUnlessCancelled<T>(BasicSolverState<T>&, BasicTable<T>&, std::int32_t, \
                                              std::int32_t, std::int32_t, std::int32_t);          \
    template TableView ViewOf<T>(BasicSolverState<T>&);                                           \
    template void ReportUnsolvable<T>(BasicSolverState<T>&, SolveObserver&,                       \
                                      const UnsolvableStep&);                                     \
    template UnsolvableVerdict VerdictOf<T>(const BasicSolverState<T>&, const UnsolvableStep&);   \
    template void KeepUnsolvableEvidence<T>(BasicSolverState<T>&, const T*, std::int32_t,         \
                                            const std::vector<std::int32_t>&);                    \
    template void KeepUnsolvableRow<T>(BasicSolverState<T>&, std::int32_t, std::int32_t);         \
    template bool Pivot<T>(BasicSolverState<T>&, SolveObserver&, std::int32_t, std::int32_t,      \
                           PivotKind);                                                            \
    template bool PivotInCut<T>(BasicSolverState<T>&, SolveObserver&, std::int32_t);              \
    template void DropCutRow<T>(BasicSolverState<T>&, SolveObserver&);                            \
    template std::int32_t RatioColumn<T>(const BasicSolverState<T>&, std::int32_t);               \
    template bool TableFeasible<T>(const BasicSolverState<T>&);                                   \
    template std::int32_t DualSimplexRow<T>(const BasicSolverState<T>&);                          \
    template void DualSimplex<T>(BasicSolverState<T>&, SolveObserver&, UnsolvableReason);         \
    template bool ColumnsLexPositive<T>(const BasicSolverState<T>&);
ILP_INSTANTIATE(double)
ILP_INSTANTIATE(Rational)
#undef ILP_INSTANTIATE

}  // namespace ilp
