// The solver state: the simplex table in column form, the labels of its columns and the few
// per-method arrays, held in one object for the length of one solve.
//
// How a solve travels through the solver: RunSolveCommand (assembly.cpp) builds a SolverState
// from a ProblemInput and calls Solve (solve.cpp). Solve labels the columns, prints the initial
// table (report.h), makes the table lexicographically normal (MakeLNormal, simplex.h) and runs the
// method's cut loop: DualSimplex and the cuts of cuts.h for four methods, the all-integer cuts for
// Gomory's third algorithm. Every routine takes the state and the SolverHost; report lines go to
// the host as they are made, so the solver never holds the report.
//
// Table layout: row i expresses the variable x_i as
//     x_i = T[i][0] + sum over j = 1..n of T[i][j] * (-x_c(j)),   c(j) = ColVar[j - 1],
// so T[i][0] is the current value of x_i. Row 0 is the objective x0 (always maximised), rows
// 1..n the structural variables, rows n+1..n+NLim the slack variables of the constraint rows and
// row n+NLim+1 the cut row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ilp {

/// The one numeric tolerance of the solver. Used only in the places the method's rules name:
/// the candidate test of a pivot column, the near-integer tests, the rounding of Gomory's third
/// cut and the admissible-value test of Dalton and Llewellyn. Every other comparison is exact.
inline constexpr double kTolerance = 1e-9;

/// Pivot limit of one DualSimplex call and of each phase of the auxiliary problem. No textbook
/// problem comes near it; it only ends a solve that would otherwise never end.
inline constexpr int kMaxPivotsPerRun = 50000;

/// Pass limit of Dantzig's method and of Gomory's third algorithm.
inline constexpr int kFixedPassLimit = 42;

/// The five methods, in the order of the method choice (and of the problem file's codes 1..5).
enum class Method { None, Gomory1, Gomory2, Gomory3, Dantzig, DaltonLlewellyn };

/// Maps a method text to the method; any text that is not exactly one of the five names gives
/// Method::None.
Method MethodFromText(std::string_view text);

/// A rectangular table of doubles stored row after row in one block: `Table[i][j]` reads as in
/// the method's description. Rows have `Stride()` = n + 1 entries.
class SimplexTable {
public:
    SimplexTable() = default;
    SimplexTable(std::size_t rows, std::size_t stride) : cells_(rows * stride, 0.0), stride_(stride) {}

    double* operator[](std::size_t i) { return cells_.data() + i * stride_; }
    const double* operator[](std::size_t i) const { return cells_.data() + i * stride_; }
    std::size_t Rows() const { return stride_ == 0 ? 0 : cells_.size() / stride_; }
    std::size_t Stride() const { return stride_; }
    std::size_t Bytes() const { return cells_.capacity() * sizeof(double); }
    /// Frees the storage.
    void Release() { cells_ = {}; stride_ = 0; }

private:
    std::vector<double> cells_;
    std::size_t stride_ = 0;
};

/// One value set of Dalton and Llewellyn: slot 0 holds the index of the last slot in use, slot 1
/// the value 0, slots 2..slot 0 the values listed by the user (at most 39).
using ValueSet = std::array<std::int32_t, 41>;

/// Why a solve ended before its method's own end.
enum class SolveAbort {
    None,
    PassLimit,   ///< the cut loop reached its pass limit
    PivotLimit,  ///< DualSimplex or the auxiliary problem reached MaxPivots
    Cancelled,   ///< the host asked to cancel
    OutOfRange,  ///< a table entry became infinite or NaN: no number of the table means anything
};

struct SolverState {
    // --- the state of the method --------------------------------------------------------------
    std::int32_t NVar = 0;   ///< n: structural variables, the number of non-basic columns
    std::int32_t NLim = 0;   ///< constraint rows in the table (entered, value-bound, bounding)
    std::int32_t NRow = 0;   ///< table rows in use: rows 0..NRow-1
    std::int32_t NLim0 = 0;  ///< m0: constraints as entered
    SimplexTable Table;      ///< n + m' + 3 rows of n + 1 doubles
    std::vector<std::int32_t> IntVar;  ///< Gomory 2: flag per x1..x(n+m0), 1 = integer
    std::vector<std::int32_t> ColVar;  ///< ColVar[j-1] = number of the variable of column j
    SimplexTable LTable;     ///< the auxiliary table; holds storage only inside MakeLNormal
    std::int32_t GenRow = 0; ///< the generating row of the next cut
    std::int32_t CutVar = 0; ///< the variable number of the newest cut
    bool Stop = false;       ///< the problem has been found unsolvable
    std::vector<ValueSet> DLSets;  ///< Dalton-Llewellyn: value sets of x1..x(n+m0)

    // --- bookkeeping beyond the method ---------------------------------------------------------
    Method SolveMethod = Method::None;  ///< read once when the solve starts: it decides which
                                        ///< arrays exist, so it cannot change within a solve
    bool Maximise = true;          ///< the direction caption is exactly "max>"
    char DecimalSeparator = '.';
    int MaxPasses = 1000;          ///< pass limit of Gomory 1, Gomory 2 and Dalton-Llewellyn
    int MaxPivots = kMaxPivotsPerRun;  ///< pivot limit of one DualSimplex call or auxiliary phase
    SolveAbort Abort = SolveAbort::None;
    int PassesMade = 0;            ///< passes of the cut loop that made a cut
    int PivotsMade = 0;            ///< pivots on Table
    bool AuxRuleChanged = false;   ///< the auxiliary problem switched to its anti-cycling rule
    int NoiseConstantsCleared = 0; ///< times DualSimplex set rounding-noise constants to 0
    std::string Line;              ///< buffer for the report line being built, reused

    /// The value of the entered objective function in the current table.
    double Objective() const { return Maximise ? Table[0][0] : -Table[0][0]; }
    /// The cut row's index, n + NLim + 1.
    std::int32_t CutRow() const { return NVar + NLim + 1; }
    /// Ends the solve early for `why` (the first reason is kept).
    void AbortSolve(SolveAbort why) { if (Abort == SolveAbort::None) Abort = why; }
    bool Aborted() const { return Abort != SolveAbort::None; }
};

}  // namespace ilp
