// A problem as the user entered it, and what a solve of it gave. The window and the problem-file
// reader both produce a ProblemInput; cell-text conversion stays with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algorithm/solver_state.h"

namespace ilp {

/// How a constraint row relates its left side a·x to its right side b, as a textbook writes it.
/// The methods work on rows b >= a·x only; a problem with other senses is converted first.
enum class RowSense : std::uint8_t {
    LessEqual,     ///< a·x <= b (the methods' own form)
    GreaterEqual,  ///< a·x >= b
    Equal,         ///< a·x = b
};

/// Everything a solve reads from the input controls.
struct ProblemInput {
    std::int32_t n = 0;   ///< number of variables (text of the variables field)
    std::int32_t m0 = 0;  ///< number of constraints (text of the constraints field)
    /// c_1..c_n. A shorter list counts the missing coefficients as 0 (empty cells).
    std::vector<double> objective;
    /// Constraint rows, each b_i then a_i1..a_in. Missing rows or entries count as 0.
    std::vector<std::vector<double>> constraints;
    /// Maximise c·x (or minimise it).
    bool maximise = true;
    /// The sense of each row; missing senses (an empty list: every row) are LessEqual.
    std::vector<RowSense> senses;
    /// The user's names of x1..xn where they gave some ("a", "chairs"); empty or "" = xj.
    std::vector<std::string> variableNames;
    /// Integrality marks of x1..x(n+m0) for Gomory's second algorithm; missing marks are unmarked.
    std::vector<bool> intMarks;
    /// The value-set text for Dalton and Llewellyn: the memo's lines, each followed by CR LF.
    std::string valueSets;
    /// Exact mode: the texts the numbers were read from (cell texts, or a file's tokens), with
    /// `textSeparator` as their decimal separator; a missing text takes the double's own value.
    std::vector<std::string> objectiveTexts;
    std::vector<std::vector<std::string>> constraintTexts;
    char textSeparator = '.';
    /// The problem states the integrality of its variables only: where a method demands a row's
    /// slack integral while the row's data are fractional (3.5 >= x1 + x2 under Gomory's first
    /// algorithm), the row is multiplied into integers before the solve, as it is in a problem
    /// with >= or = rows, so that the method solves this problem and no stronger one. A formula,
    /// an LP or MPS file and the switch "scale rows" set it; a .tsk file's problem of <= rows is
    /// solved as it always was (the slacks integral too) unless it is set.
    bool scaleRows = false;
};

/// How one entered row became rows of the methods' form b >= a·x (only rows that changed are
/// listed): a >= row is multiplied by -1, an = row becomes two rows (itself and its negation, the
/// second appended after all entered rows so that entered row i stays row i), and a row whose
/// slack the method demands integral but whose data are fractional is multiplied by the least
/// common multiple of its denominators.
struct RowConversion {
    std::int32_t row = 0;  ///< the entered row, 1-based
    RowSense sense = RowSense::LessEqual;
    std::string scale = "1";               ///< the positive factor that made the data integral
    std::vector<std::int32_t> methodRows;  ///< the rows of the methods' form it gave, 1-based
};

/// A problem as entered with its senses, and the changes that turned it into the methods' form.
struct ProblemConversion {
    ProblemInput entered;
    std::vector<RowConversion> rows;
};

/// The numbers of a problem exactly, for an exact solve: c_1..c_n and the rows b_i, a_i1..a_in
/// (texts/exact_text.h reads them from the entered texts).
struct ExactEntries {
    std::vector<Rational> objective;
    std::vector<std::vector<Rational>> rows;
};

/// How a solve ended. New values go at the end.
enum class SolveStatus {
    Finished,    ///< the termination test accepted the table: the report's value is the answer
    Unsolvable,  ///< "Задача неразрешима" was shown
    PassLimit,   ///< a pass or pivot limit ended the solve before the answer was reached
    Cancelled,   ///< the host asked to cancel
    NotRun,      ///< the method text matched no method: nothing was solved
    TooLarge,    ///< the counts are too large (or negative) to build a table; nothing was solved
    OutOfRange,  ///< the table's numbers became infinite or NaN, or exact mode's numbers
                 ///< passed a limit of their length or work: the solve ended unfinished
    TimeLimit,   ///< the solve's time limit passed: the solve ended unfinished
};

/// The evidence of an Unsolvable verdict (VerdictEvidence, solver_state.h) in rationals: the
/// numbers of a double-mode solve are the doubles' own values, exactly.
struct UnsolvableEvidence {
    bool exact = false;                 ///< taken from an exact solve
    std::int32_t rowVariable = 0;       ///< the variable of the verdict row (0: none)
    std::vector<Rational> row;          ///< its constant, then its entries on columns 1..n
    std::vector<std::int32_t> columns;  ///< the variables of columns 1..n
    std::vector<Rational> ray;          ///< an unbounded sum: the ray d over x1..xn
    /// The rows the solve added (value bounds, the bounding row), variables n+m0+1.., each b,
    /// a1..an for a·x <= b.
    std::vector<std::vector<Rational>> addedRows;
    /// Every cut made up to the verdict in the original variables, b then a1..an (a·x <= b),
    /// with its variable number; a number used twice is the newer cut's from then on.
    std::vector<std::vector<Rational>> cuts;
    std::vector<std::int32_t> cutVariables;
};

struct SolveOutcome {
    SolveStatus status = SolveStatus::NotRun;
    double value = 0;       ///< value of the entered objective function in the last table
    std::vector<double> x;  ///< values of x1..xn in the last table
    int cuts = 0;           ///< cuts made
    int pivots = 0;         ///< pivots made on the table (the auxiliary problem not counted)
    /// Row 0 of the last table, columns 1..n: all >= 0 when the last relaxation is solved.
    std::vector<double> objectiveRow;
    /// Dalton and Llewellyn: the value sets of x1..x(n+m0) as the solve read them (slot 0 the
    /// last slot in use, slot 1 the value 0, then the values listed). Empty for other methods.
    std::vector<ValueSet> valueSets;
    std::string error;  ///< for TooLarge: what is wrong, in the options' language
    /// Exact mode: the value and x1..xn as reduced fractions ("41/2"), and the numbers the
    /// exact answer check reads.
    std::string exactValue;
    std::vector<std::string> exactX;
    struct ExactNumbers {
        Rational value;                      ///< the value in the last table
        std::vector<Rational> x;             ///< x1..xn in it
        std::vector<Rational> objectiveRow;  ///< its row 0, columns 1..n
    };
    std::optional<ExactNumbers> exact;
    /// For Unsolvable: why (the first time the solve found it).
    UnsolvableReason unsolvableReason = UnsolvableReason::NoFeasiblePoint;
    /// For Unsolvable: what the verdict says of the problem, and the variable of an unbounded
    /// objective (UnsolvableVerdict::ObjectiveUnbounded).
    UnsolvableVerdict verdict = UnsolvableVerdict::NoFeasiblePoint;
    std::int32_t unboundedVariable = 0;
    /// For Unsolvable: the evidence kept at the verdict.
    std::optional<UnsolvableEvidence> evidence;
};

}  // namespace ilp
