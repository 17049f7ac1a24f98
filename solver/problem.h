// A problem as the user entered it, and the solve command that turns it into a simplex table,
// solves it and reports. The window and the problem-file reader both produce a ProblemInput;
// cell-text conversion stays with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/language.h"
#include "solver/solver_host.h"
#include "solver/solver_state.h"

namespace ilp {

class SolveObserver;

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
    /// Integrality marks of x1..x(n+m0) for Gomory's second algorithm; missing marks are unmarked.
    std::vector<bool> intMarks;
    /// The value-set text for Dalton and Llewellyn: the memo's lines, each followed by CR LF.
    std::string valueSets;
    /// Exact mode: the texts the numbers were read from (cell texts, or a file's tokens), with
    /// `textSeparator` as their decimal separator; a missing text takes the double's own value.
    std::vector<std::string> objectiveTexts;
    std::vector<std::vector<std::string>> constraintTexts;
    char textSeparator = '.';
};

/// What the answer check (answer_check.h) found of an answer.
struct AnswerCheck {
    bool feasible = false;      ///< x >= 0 and b >= A·x for every constraint as entered
    bool integral = false;      ///< the integrality the method demands
    bool valueMatches = false;  ///< the reported value equals c·x
    bool optimal = false;       ///< the last objective row proves the last relaxation optimal
    /// Empty when every test passed; else the first failure, in the check's language, one short
    /// sentence that names the row or the variable, e.g. "ограничение 2 нарушено: ...".
    std::string failure;

    bool Passed() const { return feasible && integral && valueMatches && optimal; }
};

/// How a solve ended. New values go at the end.
enum class SolveStatus {
    Finished,    ///< the termination test accepted the table: the report's value is the answer
    Unsolvable,  ///< "Задача неразрешима" was shown
    PassLimit,   ///< a pass or pivot limit ended the solve before the answer was reached
    Cancelled,   ///< the host asked to cancel
    NotRun,      ///< the method text matched no method: nothing was solved
    TooLarge,    ///< the counts are too large (or negative) to build a table; nothing was solved
    OutOfRange,  ///< the table's numbers became infinite or NaN: the solve ended unfinished
};

struct SolveOptions {
    /// The method. Method::None takes it from the host's method text (a test's host).
    Method method = Method::None;
    char decimalSeparator = '.';
    /// Pass limit of the methods that have none of their own (Gomory 1, Gomory 2, Dalton and
    /// Llewellyn). Dantzig's method and Gomory 3 keep their limit of 42 passes.
    int maxPasses = 1000;
    /// Exact arithmetic: the same methods on rational numbers, every comparison exact.
    bool exact = false;
    /// Explanations for learners ("Пояснения"): lines starting with "» " between the report's
    /// parts. Off, the report is exactly the one without them.
    bool explain = false;
    /// The language of the report's texts. Numbers, tables and their layout do not depend on it.
    Language language = Language::Russian;
};

struct SolveOutcome {
    SolveStatus status = SolveStatus::NotRun;
    double value = 0;            ///< value of the entered objective function in the last table
    std::vector<double> x;       ///< values of x1..xn in the last table
    int cuts = 0;                ///< cuts made
    int pivots = 0;              ///< pivots made on the table (the auxiliary problem not counted)
    /// Row 0 of the last table, columns 1..n: all >= 0 when the last relaxation is solved.
    std::vector<double> objectiveRow;
    /// Dalton and Llewellyn: the value sets of x1..x(n+m0) as the solve read them (slot 0 the
    /// last slot in use, slot 1 the value 0, then the values listed). Empty for other methods.
    std::vector<ValueSet> valueSets;
    std::string error;           ///< for TooLarge: what is wrong, in the options' language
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
};

/// The solve command: builds the table from `input`, runs the solve through `host` (report lines,
/// the method text, the "all iterations" switch, the unsolvable box), appends the closing empty
/// line and releases everything. With a method text that matches no method nothing is solved but
/// the empty line is still appended. With TooLarge nothing at all reaches the host.
/// `steps`, when given, is told every step of the solve as well (after the text report and, with
/// options.explain, the explanations).
SolveOutcome RunSolveCommand(const ProblemInput& input, SolverHost& host,
                             const SolveOptions& options = {}, SolveObserver* steps = nullptr);

}  // namespace ilp
