// Problems in the formats every solver reads — the CPLEX LP format and MPS (free, and fixed as a
// fallback) — and an independent optimum of a problem as entered, both through GLPK's library.
// GLPK is fed only through files (its readers parse them, its writers make them); its terminal
// output goes through its hook, never to the terminal, and its read errors become messages of
// our own (the line it names and, where it is known, the reason in our words). Its internal
// errors, on which it would abort the process, return through its error hook (glpk_guard.h): the
// file is not read or not written, the independent optimum is LibraryError. Numbers it cannot
// take are never handed to it: only 0 and 1e-30 <= |v| <= 1e30 (NumberNotTaken, or a refusal to
// write naming the number and its place). An LP or MPS file is refused by a count of its text
// (distinct variable names, constraint rows) as soon as it passes 100, before the library reads
// it. Each number read gets as its text (exact mode) the shortest decimal that reads back to it.
//
// How a file's problem becomes this program's rows (each file row or bound gives the rows below,
// in file order: first the file's rows, then the variables' bounds), each with its sense; the
// solve converts them to its form b >= A·x, x >= 0 (runner/problem_conversion.h):
//   file row  a·x <= u           ->  a·x <= u
//   file row  a·x >= l           ->  a·x >= l
//   file row  a·x = v            ->  a·x = v
//   file row  l <= a·x <= u      ->  a·x <= u  and  a·x >= l
//   a free row (an MPS N row besides the objective) constrains nothing and gives no row
//   bound  x_j <= u              ->  x_j <= u
//   bound  x_j >= l, l > 0       ->  x_j >= l
//   bound  x_j = v               ->  x_j = v when v > 0,  x_j <= 0 when v = 0
// A file whose rows all come out <= gives a problem without senses. A free variable or a
// negative lower bound is refused (x >= 0 is the only sign solved here), as are an objective
// constant, an empty problem and more than 100 variables or rows after the conversion. Integer
// variables: all integer -> Gomory's first algorithm (code 1) when every row is integral or the
// problem has a >= or = row (its solve then multiplies a fractional row into integers, so that
// integer x give integer slacks); a problem of <= rows with a fractional row (or one whose common
// denominator is too large to multiply by) -> the second (code 2) with every variable marked and
// the slacks of the integral rows (the first would demand integral slacks that such a row does
// not give, another problem than the file's); some integer -> the second
// (code 2) with those variables marked; none -> the second with nothing marked, whose answer is
// then the optimum of the linear problem. Either way the problem states its variables'
// integrality only (StoredProblem::scaleRows): another method asked for (--method 1 on a file that
// chose the second) multiplies the fractional rows into integers. A binary variable is an integer
// one with the bound 1 >= x_j. Written, each row keeps its sense (GLPK's upper, lower or fixed row
// bound).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "problem_file/problem_file.h"

namespace ilp {

enum class FileFormat { Tsk, Lp, Mps };

/// The format of `path` by its extension (.lp, .mps, case ignored); anything else is .tsk.
FileFormat FormatOfPath(const std::string& path);

/// Reads a .tsk, .lp or .mps file by its extension. For LP and MPS the method is chosen as above
/// (StoredProblem::methodCode; the marks of the file's integer variables are kept whatever the
/// method), the direction and the names come from the file.
/// An error names the file and, where the library gives one, the line, or the variable or row.
/// Messages come in `language`.
ReadResult ReadAnyProblemFile(const std::string& path, const ReadOptions& options = {},
                              Language language = Language::Russian);

/// Writes `problem` in the format of `path`'s extension. LP and MPS files state the problem as
/// the user wrote it (see BuildExactModel): the variables' integrality, slack marks and value
/// sets the user gave, and no integer slack column for a slack the method demands integral only
/// by its own rule, so that reading the file back gives the same problem; .tsk is
/// WriteProblemFile.
std::optional<ProblemFileError> WriteAnyProblemFile(const std::string& path,
                                                    const StoredProblem& problem,
                                                    Language language = Language::Russian);

/// The LP (or free MPS) text of a problem, as WriteAnyProblemFile writes it; empty on a refusal.
std::string FormatProblemAs(const StoredProblem& problem, FileFormat format);

/// The independent optimum's time limit, in milliseconds.
inline constexpr int kIndependentTimeLimitMs = 5000;

enum class IndependentStatus {
    Optimal,    ///< an optimum was found and proved
    NoInteger,  ///< no point with the integrality demanded
    Unbounded,  ///< the linear relaxation is unbounded
    TimeLimit,  ///< the time limit ended the search before the optimum was proved
    Cancelled,  ///< the caller cancelled
    NotRun,     ///< the problem could not be given to the library (non-finite numbers, no method)
    LibraryError,    ///< the library stopped on an internal error; the program goes on
    NumberNotTaken,  ///< a number outside what the library takes (see `place`), not handed over
    /// The library called its point optimal, but the point fails the problem as entered
    /// (see CheckIndependentPoint): `violatedRow` or `violatedVariable` says where. No verdict.
    PointViolates,
};

/// The short English name of the status, for JSON: optimal, no-integer-point, unbounded,
/// time-limit, cancelled, not-run, library-error, number-not-taken, point-violates-row.
const char* IndependentStatusName(IndependentStatus status);

/// Frees what the library keeps for the calling thread (every thread that used it has its own
/// environment); for a thread about to end. Nothing made by the library on this thread may be
/// used afterwards.
void ReleaseThreadLibraryState() noexcept;

struct IndependentResult {
    IndependentStatus status = IndependentStatus::NotRun;
    /// For Optimal and PointViolates: c·x of `x` with c as entered, evaluated exactly and then
    /// converted once to a double (never the library's own sum).
    double objective = 0;
    /// For Optimal and PointViolates: x1..xn of the library's point as checked (the integral
    /// ones taken as the integers they are within the tolerance of).
    std::vector<double> x;
    /// For PointViolates: the row as entered (1-based) whose constraint the point fails, or 0.
    std::int32_t violatedRow = 0;
    /// For PointViolates: the variable (1-based) that fails x >= 0 or its own demand, or 0.
    std::int32_t violatedVariable = 0;
    /// Whether the method's finished solve agrees: nothing when there is nothing to compare (the
    /// solve did not finish, or the library found no proved answer).
    std::optional<bool> agrees;
    /// The rows whose slack the method demands integral although the problem as stated leaves
    /// it free and its data do not make it integral (fractional data): the method then answers
    /// a stronger problem than the one solved here, and `agrees` is true only for an equal
    /// optimum, otherwise empty.
    std::vector<std::int32_t> rowsDemandingMore;
    /// For NumberNotTaken: where the number stands (row 0: the objective, column 0: b) and what.
    struct Place {
        int row = 0;
        int column = 0;
        double value = 0;
    } place;
};

/// A point the library calls optimal, checked against the problem as entered, exactly: the
/// entered numbers are read from their texts (ReadExactEntries) and the point's doubles are taken
/// at their exact values.
///   - A variable whose stated demand is Integer must lie within 1e-6 of an integer and is then
///     taken as that integer; a ValueSet one likewise, and the integer must be one of its set's
///     admissible values. Every variable must be >= 0: exactly for the integral ones, down to
///     -1e-9 for the continuous ones.
///   - Each row b_i >= a_i·x: exactly when every variable with a nonzero a_ij is integral;
///     otherwise the row may fall short by no more than 1e-9 · max(1, |b_i|, sum of |a_ij·x_j|)
///     (a continuous point is the library's floating-point solution of its equations). A stated
///     demand on the row's slack s_i = b_i - a_i·x (an integer, or an admissible value) must hold
///     within the same allowance.
/// The first variable that fails is `violatedVariable`, else the first row that fails
/// `violatedRow`; `x` is the checked point and `objective` c·x of it.
struct PointCheck {
    std::vector<double> x;
    double objective = 0;
    std::int32_t violatedRow = 0;
    std::int32_t violatedVariable = 0;
};
PointCheck CheckIndependentPoint(const ProblemInput& input, const std::vector<Demand>& stated,
                                 const std::vector<ValueSet>& valueSets,
                                 const std::vector<double>& x);

/// The optimum of `input` by GLPK's branch and cut with the integrality the user stated for
/// `method` (StatedIntegrality: every x for AllVariables, the slacks only where the method's demand
/// follows from the data — see rowsDemandingMore —, the marked ones for Marked, the admissible
/// values of `valueSets` — as a solve read them, slot 0 the last slot in use — for ValueSets,
/// modelled with one binary selector per admissible value), within kIndependentTimeLimitMs.
/// `cancelled`, when given, is asked at each step of the search (between its nodes, a few times a
/// node; a window handles its events there) and ends it by returning true. `outcome`, when given,
/// is what the method's own solve gave: `agrees` compares a finished solve's value and an
/// unsolvable verdict with the result. A point the library calls optimal is checked
/// (CheckIndependentPoint); one that fails is PointViolates, with no `agrees`.
IndependentResult SolveIndependently(const ProblemInput& input, Method method,
                                     const std::vector<ValueSet>& valueSets,
                                     const SolveOutcome* outcome = nullptr,
                                     const std::function<bool()>& cancelled = {});

/// The one-line verdict for the user, e.g. "Проверка: оптимум по методу ветвей и границ — 68;
/// совпадает", in `language`. `separator` is the report's decimal separator.
std::string IndependentVerdictText(const IndependentResult& result, const SolveOutcome& outcome,
                                   char separator, Language language = Language::Russian);

}  // namespace ilp
