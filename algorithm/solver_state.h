// The solver state: the simplex tableau (the table in column form, the labels of its columns and
// its row count), the few per-method arrays and how the solve ended, held in one object for the
// length of one solve.
//
// How a solve travels through the solver: RunSolveCommand (assembly.cpp) builds a SolverState
// from a ProblemInput and calls Solve (solve.cpp). Solve labels the columns, makes the table
// lexicographically normal (MakeLNormal, simplex.h) and runs the method's loop as the method table
// (methods.h) names it: DualSimplex and the cuts of cuts.h for four methods, the all-integer cuts
// for Gomory's third algorithm. Every routine takes the state and a SolveObserver (steps.h) and
// tells it each step as it happens, with a view of the table; the routines hold no report text.
// The text report (report.h) is one observer: it writes the report's lines to the SolverHost as
// the steps arrive, so nothing ever holds the whole report. The JSON Lines steps are another.
//
// Table layout: row i expresses the variable x_i as
//     x_i = T[i][0] + sum over j = 1..n of T[i][j] * (-x_c(j)),   c(j) = ColVar[j - 1],
// so T[i][0] is the current value of x_i. Row 0 is the objective x0 (always maximised), rows
// 1..n the structural variables, rows n+1..n+NLim the slack variables of the constraint rows and
// row n+NLim+1 the cut row.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "algorithm/exact.h"

namespace ilp {

/// Pivot limit of one DualSimplex call and of each phase of the auxiliary problem. No textbook
/// problem comes near it; it only ends a solve that would otherwise never end.
inline constexpr int kMaxPivotsPerRun = 50000;

/// Pass limit of Dantzig's method and of Gomory's third algorithm.
inline constexpr int kFixedPassLimit = 42;

/// The five methods, in the order of the method choice (and of the problem file's codes 1..5).
enum class Method { None, Gomory1, Gomory2, Gomory3, Dantzig, DaltonLlewellyn };

/// A rectangular table of numbers (doubles, or rationals in exact mode) stored row after row in
/// one block: `Table[i][j]` reads as in the method's description. Rows have `Stride()` = n + 1
/// entries.
template <class T>
class BasicTable {
public:
    BasicTable() = default;
    BasicTable(std::size_t rows, std::size_t stride)
        : cells_(rows * stride, T(0)), stride_(stride) {}

    T* operator[](std::size_t i) { return cells_.data() + i * stride_; }
    const T* operator[](std::size_t i) const { return cells_.data() + i * stride_; }
    std::size_t Rows() const { return stride_ == 0 ? 0 : cells_.size() / stride_; }
    std::size_t Stride() const { return stride_; }
    std::size_t Bytes() const { return cells_.capacity() * sizeof(T); }
    /// Frees the storage.
    void Release() {
        cells_ = {};
        stride_ = 0;
    }

private:
    std::vector<T> cells_;
    std::size_t stride_ = 0;
};
using SimplexTable = BasicTable<double>;
using ExactTable = BasicTable<Rational>;

/// The doubles of an exact table's rows in use (ExactToDouble of each entry), each row made the
/// first time it is read after Reset. Most observers of an exact solve read no doubles at all, or
/// a row or two (the objective's, the cut's), so the whole table is not turned into doubles after
/// every step; a row read is the same doubles as if all had been made at Reset.
class ExactDoubles {
public:
    /// The table's rows 0..rows-1, `width` entries each, as they are now; what was made before is
    /// forgotten. `source` must stay unchanged while its doubles are read.
    void Reset(const ExactTable& source, std::size_t rows, std::size_t width);
    /// The doubles of row i (i < the rows given to Reset).
    const double* Row(std::size_t i);
    /// All the rows given to Reset as doubles (further rows of the table: whatever they held).
    const SimplexTable& All();

private:
    const ExactTable* source_ = nullptr;
    SimplexTable table_;
    std::size_t rows_ = 0;
    /// made_[i] == epoch_: row i was made since the last Reset.
    std::vector<std::uint32_t> made_;
    std::uint32_t epoch_ = 0;
};

/// Exact mode: the size in bits of each row of the table charged last (ChargeExactPivot in
/// simplex.h), so that after a pivot only the rows it changed are counted again. A row is known
/// once counted and stays so until a pivot of the same table changes it; a table other than the
/// one counted (another block of storage or another width) is counted anew.
struct ExactRowBits {
    const Rational* table = nullptr;  ///< the first entry of the table counted
    std::size_t width = 0;            ///< its columns counted, n + 1
    std::vector<std::uint64_t> bits;  ///< per row: the bits of its numerators and denominators
    std::vector<std::uint64_t> work;  ///< per row: the sum of ExactEntryWork of its entries
    std::vector<std::uint8_t> known;  ///< per row: bits and work hold its present entries
    /// Every row to be counted anew (a table was made or rewritten other than by a pivot).
    void Forget() { table = nullptr; }
};

/// One value set of Dalton and Llewellyn: slot 0 holds the index of the last slot in use, slot 1
/// the value 0, slots 2..slot 0 the values listed by the user (at most 39).
using ValueSet = std::array<std::int32_t, 41>;

/// How a solve ended, or that it has not ended yet. Set once: the first reason is kept.
enum class SolveEnd {
    Running,     ///< not ended (at the closing: the method's own end)
    Unsolvable,  ///< "Задача неразрешима": the problem was found to have no solution
    PassLimit,   ///< the cut loop reached its pass limit
    PivotLimit,  ///< a dual simplex run or a phase of the auxiliary problem reached MaxPivots
    Cancelled,   ///< the host asked to cancel
    OutOfRange,  ///< a table entry became infinite or NaN: no number of the table means anything
    NumbersTooLong,  ///< exact mode: a numerator or denominator passed kMaxExactBits
    WorkLimit,       ///< exact mode: the pivots' work passed kMaxExactWorkBits
    TableTooLong,    ///< exact mode: the table's size in bits passed kMaxExactTableBits
    TimeLimit,       ///< the solve's time limit (SolverState::Deadline) passed
};

/// Why a problem was declared unsolvable.
enum class UnsolvableReason {
    /// The constraints admit no x >= 0 at all: phase 1 of the auxiliary problem, or the first
    /// dual simplex run, found a row whose negative value nothing can raise.
    NoFeasiblePoint,
    /// The cuts left no point with the integrality the method demands: a dual simplex run after
    /// a cut found a row whose negative value nothing can raise.
    NoPointAfterCuts,
    /// Phase 2 of the auxiliary problem found x1 + ... + xn unbounded, so no bounding row can be
    /// formed (the objective itself may well be bounded).
    SumUnbounded,
    /// The cut row just built has no pivot column.
    CutWithoutPivotColumn,
};

/// What an unsolvable verdict says of the problem: the closing's sentence, the same for every
/// front end. The reason above says where the solve saw it; this says what it means.
enum class UnsolvableVerdict : std::uint8_t {
    NoFeasiblePoint,  ///< no x >= 0 meets the constraints at all
    NoAdmittedPoint,  ///< no point with the integrality (or the values) the method demands is left
    ObjectiveUnbounded,  ///< a variable in no constraint improves the objective without bound
    SumUnbounded,        ///< no bounding row can be formed; the objective itself may be bounded
};

/// Where in the solve it happened.
enum class SolvePlace { AuxiliaryPhase1, AuxiliaryPhase2, DualSimplex, CutLoop };

/// The simplex tableau: the table, the labels of its columns and the rows in use. A cut row is
/// pivoted in and dropped again in one operation (see PivotInCut in simplex.h).
template <class T>
struct BasicTableau {
    std::int32_t NVar = 0;   ///< n: structural variables, the number of non-basic columns
    std::int32_t NLim = 0;   ///< constraint rows in the table (entered, value-bound, bounding)
    std::int32_t NRow = 0;   ///< table rows in use: rows 0..NRow-1
    std::int32_t NLim0 = 0;  ///< m0: constraints as entered
    BasicTable<T> Table;     ///< n + m' + 3 rows of n + 1 numbers
    std::vector<std::int32_t> ColVar;  ///< ColVar[j-1] = number of the variable of column j
    std::int32_t CutVar = 0;           ///< the variable number of the newest cut

    /// The cut row's index, n + NLim + 1.
    std::int32_t CutRow() const { return NVar + NLim + 1; }
};
using SimplexTableau = BasicTableau<double>;

/// The affine expressions of the table's variables in x1..xn, in the table's own form: variable
/// v = E[v][0] + sum over k of E[v][k] * (-x_k). Every row of the table as first built is one
/// (the columns are then x1..xn); an added bounding row and every cut add theirs.
template <class T>
struct OriginalVariables {
    std::vector<std::vector<T>> E;  ///< indexed by variable number; empty where unknown
};

/// The evidence of an Unsolvable verdict, kept at the moment of the verdict so that the verdict
/// can be checked against the problem as entered.
///
/// Infeasibility (NoFeasiblePoint, NoPointAfterCuts, CutWithoutPivotColumn): the row that showed
/// it, in the table's own form: v = row[0] + sum over j of row[j] * (-columns[j-1]) with v =
/// rowVariable. Its constant is negative and no entry negative (exactly, or within the rounding
/// rule), so the variables >= 0 cannot satisfy it. Variables: 1..n are x1..xn, n+1..n+m0 the
/// slacks of the entered rows, n+m0+1..n+NLim the slacks of the rows the solve added (value
/// bounds, the bounding row), larger numbers the slacks of cuts (the newest cut of that number).
/// Sum unbounded: a ray d over x1..xn (d >= 0, every row's slack non-decreasing along it).
template <class T>
struct VerdictEvidence {
    bool kept = false;
    std::int32_t rowVariable = 0;
    std::vector<T> row;
    std::vector<std::int32_t> columns;
    std::vector<T> ray;
    /// The rows added by the solve, variables n+m0+1..n+NLim, each b, a1..an (a·x <= b).
    std::vector<std::vector<T>> addedRows;
};

template <class T>
struct BasicSolverState : BasicTableau<T> {
    using Number = T;
    /// Whether this is an exact solve (rationals).
    static constexpr bool kExact = !std::is_same_v<T, double>;

    // --- the method's arrays --------------------------------------------------------------------
    std::vector<std::int32_t> IntVar;  ///< Gomory 2: flag per x1..x(n+m0), 1 = integer
    BasicTable<T> LTable;          ///< the auxiliary table; holds storage only inside MakeLNormal
    std::vector<ValueSet> DLSets;  ///< Dalton-Llewellyn: value sets of x1..x(n+m0)

    // --- how the solve runs and ends -------------------------------------------------------------
    Method SolveMethod = Method::None;  ///< fixed when the solve starts: it decides which
                                        ///< arrays exist, so it cannot change within a solve
    bool Maximise = true;               ///< maximise the entered objective (else minimise it)
    int MaxPasses = 1000;               ///< pass limit of Gomory 1, Gomory 2 and Dalton-Llewellyn
    int MaxPivots = kMaxPivotsPerRun;   ///< pivot limit of one DualSimplex call or auxiliary phase
    std::uint64_t MaxWorkBits = kMaxExactWorkBits;    ///< exact mode: the bound on WorkBits
    std::uint64_t MaxTableBits = kMaxExactTableBits;  ///< exact mode: the bound on a table's bits
    SolveEnd End = SolveEnd::Running;
    /// The wall-clock deadline of the solve, asked with every cancel question (once per pass and
    /// per pivot); none without a time limit. TimeLimitSeconds is the limit as given, for the
    /// report.
    std::optional<std::chrono::steady_clock::time_point> Deadline;
    double TimeLimitSeconds = 0;
    /// Set from another thread to stop the solve, as the observer's cancel does (SolveEnd::
    /// Cancelled). Asked with every cancel question and, in exact mode, between the rows of every
    /// pivot: a pivot stopped there leaves the table as it was before it. Not owned; none by
    /// default.
    const std::atomic<bool>* CancelFlag = nullptr;
    /// Whether the cancel flag is set.
    bool CancelFlagged() const {
        return CancelFlag != nullptr && CancelFlag->load(std::memory_order_relaxed);
    }
    /// Exact mode with a cancel flag: a pivot makes its new rows here and swaps them in once all
    /// are made, so that it can stop between rows. Holds storage only for such solves.
    BasicTable<T> PivotScratch;
    /// Exact mode: the rows the last pivot changed (those with a non-zero in the pivot column and
    /// the pivot row, the last), for ChargeExactPivot.
    std::vector<std::int32_t> PivotedRows;
    /// Exact mode, beside PivotedRows: how much the pivot changed each row's bits and work (new
    /// entries' less old entries', modulo 2^64), and the longest numerator or denominator it
    /// wrote, in bits; for ChargeExactPivot, which uses them for the rows it had counted.
    std::vector<std::uint64_t> PivotedBits, PivotedWork;
    std::size_t PivotedLongest = 0;
    /// Exact mode: the bits of the rows of the table charged last.
    ExactRowBits RowBits;
    UnsolvableReason Why = UnsolvableReason::NoFeasiblePoint;     ///< when End is Unsolvable
    UnsolvableVerdict Said = UnsolvableVerdict::NoFeasiblePoint;  ///< when End is Unsolvable
    std::int32_t UnboundedVariable = 0;  ///< UnsolvableVerdict::ObjectiveUnbounded: the variable
    /// Every objective coefficient as entered is an integer (exact mode: then the objective's
    /// value must be an integer too, and the first algorithm may generate its cut from row 0).
    bool ObjectiveIntegral = false;

    // --- bookkeeping beyond the method
    // ------------------------------------------------------------
    /// Cuts made: every cut the loop built and showed, also one that found no pivot column (the
    /// one count of cuts that the report's steps, JSON and the comparison give).
    int PassesMade = 0;
    int PivotsMade = 0;  ///< pivots on Table
    /// Exact mode: the work of the pivots so far (the table's size in bits, summed over the
    /// pivots of Table and LTable), bounded by kMaxExactWorkBits.
    std::uint64_t WorkBits = 0;
    bool AuxRuleChanged = false;    ///< the auxiliary problem switched to its anti-cycling rule
    int NoiseConstantsCleared = 0;  ///< times DualSimplex set rounding-noise constants to 0
    /// Kept only when an observer wants the cuts in the original variables.
    bool TrackOriginal = false;
    /// Keep the evidence of an Unsolvable verdict (and so the cuts in the original variables,
    /// which it needs; they are then not handed to observers that did not ask for them).
    bool KeepEvidence = false;
    OriginalVariables<T> Original;
    /// With KeepEvidence: every cut made, in the original variables, b then a1..an (a·x <= b),
    /// and its variable number.
    std::vector<std::vector<T>> CutsMade;
    std::vector<std::int32_t> CutVariables;
    VerdictEvidence<T> Evidence;
    /// Whether the expressions in the original variables are kept.
    bool Tracking() const { return TrackOriginal || KeepEvidence; }
    /// Exact mode: the table's rows in use as doubles, for the observers that read doubles.
    ExactDoubles Mirror;

    /// The value of the entered objective function in the current table.
    T Objective() const { return this->Maximise ? T(this->Table[0][0]) : T(-this->Table[0][0]); }
    /// Ends the solve for `why`; the first reason is kept.
    void EndSolve(SolveEnd why) {
        if (End == SolveEnd::Running) End = why;
    }
    /// The problem has been found unsolvable.
    bool Unsolvable() const { return End == SolveEnd::Unsolvable; }
    /// A limit, a cancel or numbers out of range ended the solve before its method's own end.
    bool Aborted() const { return End != SolveEnd::Running && End != SolveEnd::Unsolvable; }
};
using SolverState = BasicSolverState<double>;
using ExactSolverState = BasicSolverState<Rational>;

}  // namespace ilp
