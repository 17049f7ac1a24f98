// Practice: the learner makes the method's decisions one by one, and each answer is judged at once
// against the rule the method itself follows. A Session holds the method's state in exact
// arithmetic (the table the learner works on), asks for the next decision, checks the answer,
// explains a wrong one by its exact consequence, gives hints in three levels and keeps the score.
//
// The decisions are those of the exact solve (algorithm/solve.cpp), and every rule is the
// algorithm layer's own: the dual simplex method's pivot row (DualSimplexRow) and column
// (RatioColumn, lexicographic in exact mode), the generating rows of the termination test
// (GeneratingRows), the cut (MakeCut, MakeCut3) and the all-integer pivot column
// (AllIntegerColumn); the pivots themselves are the algorithm's Pivot and PivotInCut. Answered
// right every time, a session walks exactly the path of the exact solve.
//
// The session starts from the l-normal table: the bounding row and the pivot that makes the table
// l-normal are the method's preparation, done for the learner.
//
// A window or the command line drives a session through this class alone; it holds no widget and
// no stream.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "algorithm/exact.h"
#include "algorithm/problem.h"
#include "algorithm/solver_state.h"
#include "texts/language.h"

namespace ilp::practice {

/// What the session asks for next.
enum class Decision : std::uint8_t {
    PivotRow,       ///< the dual simplex method's pivot row
    PivotColumn,    ///< the pivot column for the row chosen (or for the cut row)
    NextTable,      ///< cells of the table after the pivot (only with Options::askTables)
    GeneratingRow,  ///< the row that generates the cut
    Cut,            ///< the cut row's numbers: column "1", then each column
    FinalValue,     ///< the objective's value, or that the problem is unsolvable
    Finished,       ///< nothing more: the final value was given, or the pass limit ended it
};

/// What a wrong answer (or a note on a right one) is about. The names in the summary and the batch
/// check's JSON come from KindName.
enum class Finding : std::uint8_t {
    NoSuchRow,
    NoSuchColumn,
    RowNotNegative,       ///< a pivot row whose value is >= 0
    RowNotSmallest,       ///< a negative value, but another is smaller
    ElementZero,          ///< a pivot element 0
    ElementPositive,      ///< a positive pivot element in the dual simplex method
    RatioNotLeast,        ///< another column has the smaller ratio
    RatioTie,             ///< equal ratios, decided lexicographically for another column
    ElementNotNegative,   ///< all-integer cuts: the generating row's entry is >= 0
    TopNotSmallest,       ///< all-integer cuts: another column has the smaller row-0 entry
    AfterPivotNegative,   ///< the consequence: an entry that would become negative
    RowIntegral,          ///< a generating row whose value meets the demand
    RowNotMarked,         ///< a generating row of a variable not marked integer
    RowAdmissible,        ///< a generating row whose value is in its value set
    RowNotNegativeValue,  ///< all-integer cuts: a generating row with a value >= 0
    RowObjective,         ///< row x0 cannot generate the cut here
    NotRulesRow,          ///< a note: a row that will do, but not the rule's own
    CutLength,
    CutFractionalTrap,  ///< frac of a negative number taken as that of its magnitude
    CutSign,
    CutCoefficient,
    TableCell,
    FinalWrong,
    FinalMinimise,    ///< a note to a wrong final value of a minimisation
    FinalSolved,      ///< "unsolvable" said of a solved problem
    FinalUnsolvable,  ///< a value given for an unsolvable problem
    OffPath,          ///< a note: the line left the method's path
};

/// The machine name of a finding ("ratio-not-least").
const char* KindName(Finding kind);

/// One finding with its numbers and names, ready for either language (Explain).
struct Note {
    Finding kind = Finding::FinalWrong;
    std::vector<std::string> args;
};

/// The sentence of a finding in `language`.
std::string Explain(const Note& note, Language language);

/// A cell of the table after a pivot: its row (the variable's number, 0 for x0) and column
/// (0 for column "1", else 1..n) and the number the learner gives.
struct Cell {
    std::int32_t row = 0;
    std::int32_t column = 0;
    Rational value;
};

/// How an answer was judged.
struct Verdict {
    bool right = false;
    std::vector<Note> mistakes;    ///< why it is wrong (empty when right)
    std::vector<Note> notes;       ///< remarks on a right answer (another rule-equivalent choice)
    std::vector<Cell> wrongCells;  ///< NextTable: the cells that are wrong, as given
};

/// When a wrong answer is followed through.
enum class FollowThrough : std::uint8_t {
    Corrected,  ///< go on from the method's own step (the default)
    Own,        ///< go on from the learner's step where it can be made; later steps are judged
                ///< against the learner's table
};

/// The most steps of an answers file (a key of a thousand passes has some three thousand; a saved
/// practice may hold ten actions a step), and the most numbers of the tables and cuts of an answers
/// file or a saved practice together (a learner's tables of a 10 × 10 problem through a hundred
/// pivots take 25,000): past them a file is refused before any step is checked or replayed, so
/// that its memory stays within some 200 MB.
inline constexpr std::size_t kMaxAnswerSteps = 10000;
inline constexpr std::size_t kMaxAnswerNumbers = 50000;

struct Options {
    bool askTables = false;  ///< ask for the table after every pivot
    int maxPasses = 1000;    ///< the pass limit of the methods without one of their own
    /// No step begins after this moment: the practice then ends with SolveStatus::TimeLimit.
    /// Not saved with the practice.
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

/// The table as the learner sees it: rows 0..rows-1 (row i is the variable of number i), the
/// columns' variables, and while a cut is being made its row and variable.
struct TableSnapshot {
    std::int32_t n = 0;
    std::vector<std::int32_t> columns;         ///< the variables of columns 1..n
    std::vector<std::vector<Rational>> rows;   ///< each n + 1 numbers
    std::optional<std::vector<Rational>> cut;  ///< the cut row, once the cut is entered
    std::int32_t cutVariable = 0;
    /// The same cut in x1..xn: a·x <= b, `cutB` then `cutA` (for the picture of two variables).
    Rational cutB;
    std::vector<Rational> cutA;
};

/// The summary of a practice.
struct Summary {
    int decisions = 0;                ///< decisions answered (right, shown or followed through)
    int rightFirstTime = 0;           ///< right at the first answer, without a hint
    int hints = 0;                    ///< hint levels asked for, summed
    std::map<Finding, int> mistakes;  ///< wrong answers by their first finding
};

/// "x5"; "x0" for row 0.
std::string VariableName(std::int32_t variable);
/// A fraction for people: "−7/2" (with the minus sign of typography).
std::string NumberText(const Rational& v);

class Session {
public:
    /// A session on `entered` (rows with senses are brought into the methods' form first) by
    /// `method`. Nothing when the problem cannot be practised; `error` says why in `language`.
    static std::optional<Session> Start(const ProblemInput& entered, Method method,
                                        const Options& options, std::string& error,
                                        Language language = Language::Russian);

    Decision Next() const { return decision_; }
    Method GetMethod() const { return s_.SolveMethod; }
    /// The problem as it was entered.
    const ProblemInput& Problem() const { return entered_; }
    const Options& GetOptions() const { return options_; }
    /// Whether the table after each pivot is asked for from now on.
    void SetAskTables(bool on);
    /// Whether the decisions are the dual simplex method's with cuts, or all-integer cuts.
    bool AllInteger() const;

    /// The table the current decision is about.
    TableSnapshot Table() const;
    /// The variables of columns 1..n now: for NextTable those of the table after the pivot.
    const std::vector<std::int32_t>& Columns() const { return s_.ColVar; }
    /// The pivot row of the PivotColumn decision (the cut row's variable for a cut's pivot; 0
    /// otherwise), and the generating row of the Cut decision.
    std::int32_t PivotRowVariable() const;
    std::int32_t GeneratingRow() const { return decision_ == Decision::Cut ? genRow_ : 0; }
    /// The table's row index of a variable for the PivotRow and GeneratingRow decisions is the
    /// variable's number; columns are 1..n.

    // The answers, each for its decision (another decision's answer is refused: not right, no
    // finding). A right answer moves on; a wrong one leaves the decision open: answer again,
    // ShowAnswer, or ContinueWithOwn.
    Verdict AnswerPivotRow(std::int32_t row);
    Verdict AnswerPivotColumn(std::int32_t column);
    Verdict AnswerCut(const std::vector<Rational>& numbers);
    Verdict AnswerTable(const std::vector<Cell>& cells);
    Verdict AnswerGeneratingRow(std::int32_t row);
    /// The final value; nothing says "the problem is unsolvable".
    Verdict AnswerFinal(const std::optional<Rational>& value);

    /// After a wrong answer: the method's own step is made, and the session moves on.
    void ShowAnswer();
    /// Whether the last wrong answer can be followed through on the learner's own table: a pivot
    /// on a nonzero element, a pivot row with a negative value, the learner's cut, the learner's
    /// cells.
    bool CanContinueWithOwn() const;
    /// Makes the learner's last wrong step and moves on; from then on the line has left the
    /// method's path (OffPath). False, and nothing done, when it cannot be made.
    bool ContinueWithOwn();
    /// Whether a wrong answer is waiting for ShowAnswer, ContinueWithOwn or another answer.
    bool WrongPending() const { return pending_.has_value(); }
    bool OffPath() const { return offPath_; }

    /// The next hint for the current decision: level 1 what to look at, 2 the rule, 3 the
    /// answer; asking again after 3 repeats it.
    std::string Hint(Language language);
    int HintLevel() const { return hintLevel_; }
    /// The right answer of the current decision, as the third hint says it.
    std::string AnswerText(Language language) const;
    /// The formula of one cell of the table after the last pivot, with the numbers:
    /// "3/2 − (1/2 · 3/4) / (−4) = 21/16". Empty when there is no such cell or no pivot.
    std::string CellFormula(std::int32_t row, std::int32_t column) const;

    /// The method's own answers of the current decision.
    std::vector<std::int32_t> RightRows() const;     ///< every row the rule accepts
    std::int32_t RulesRow() const;                   ///< the one the solve takes
    std::vector<std::int32_t> RightColumns() const;  ///< every column the rule accepts
    std::vector<Rational> RightCut() const;
    /// For GeneratingRow: each row the rule accepts, with its cut and how deep the cut goes — the
    /// distance from the current point to the cut's plane in the space of the columns' variables,
    /// |cut[0]| / |(cut[1], …, cut[n])| (a root, so a double).
    struct CutDepth {
        std::int32_t row = 0;
        std::vector<Rational> cut;
        double depth = 0;
    };
    std::vector<CutDepth> CutDepths() const;
    /// The table after the pivot, for NextTable.
    std::vector<std::vector<Rational>> RightTable() const { return after_; }
    /// The final answer: the value, or nothing when the problem is unsolvable (FinalValue only).
    std::optional<Rational> RightFinal() const;
    /// How the method ended at Finished (Finished, Unsolvable or PassLimit).
    SolveStatus Ending() const { return ending_; }

    Summary GetSummary() const;
    /// The summary as two sentences in `language`.
    std::string SummaryText(Language language) const;

    /// The practice as a small JSON object: the problem, the method, the options and every
    /// action so far. Resume replays them.
    nlohmann::ordered_json Save() const;
    /// A session from Save's object; nothing, with `error` set, when the object is not one.
    static std::optional<Session> Resume(const nlohmann::json& saved, std::string& error,
                                         Language language = Language::Russian);

private:
    Session() = default;

    struct Pending {
        Decision decision = Decision::Finished;
        std::int32_t index = 0;
        std::vector<Rational> numbers;
        std::vector<Cell> cells;
        std::optional<Rational> value;
        bool canOwn = false;
    };
    static Pending Pend(Decision decision, std::int32_t index = 0) {
        Pending p;
        p.decision = decision;
        p.index = index;
        return p;
    }

    void Settle();
    void ChooseRow(std::int32_t row);
    void MakePivot(std::int32_t column);
    void AfterCut(const std::vector<Rational>* own);
    void EnterDecision(Decision d);
    void EndUnsolvable(std::int32_t row, const Rational* values);
    void FinishWith(SolveStatus ending);
    void Resolved(bool byRightAnswer);
    Verdict Judge(Verdict verdict, Pending pending);
    void Record(nlohmann::ordered_json action);

    ExactSolverState s_;
    Options options_;
    Decision decision_ = Decision::Finished;
    SolveStatus ending_ = SolveStatus::Finished;
    std::int32_t pivotRow_ = 0;  ///< the table row of the PivotColumn decision
    bool cutPivot_ = false;      ///< the PivotColumn decision is the cut's pivot
    std::int32_t genRow_ = 0;
    std::int32_t unsolvableRow_ = -1;  ///< the row that showed the problem unsolvable
    int passes_ = 0;
    std::vector<std::vector<Rational>> before_, after_;  ///< around the last pivot
    std::vector<std::int32_t> beforeColumns_;
    std::vector<Rational> rightCut_;
    Rational cutB_;
    std::vector<Rational> cutA_;
    Note unsolvableNote_{Finding::FinalUnsolvable, {}};
    std::int32_t lastPivotRow_ = 0, lastPivotColumn_ = 0;
    std::optional<Pending> pending_;
    bool offPath_ = false;
    bool firstAnswer_ = true;  ///< no answer yet to the current decision
    int hintLevel_ = 0;
    Summary summary_;
    // What Save writes.
    ProblemInput entered_;
    Options startOptions_;
    nlohmann::ordered_json log_ = nlohmann::ordered_json::array();
    bool replaying_ = false;
};

/// Makes one action of a saved practice (an element of Save's "actions") on `session`, as Resume
/// does; false for an action that is not one. Throws nlohmann::json::exception for a malformed one.
/// `verdict`, when given, receives the verdict of an answer.
bool ReplayAction(Session& session, const nlohmann::json& action, Language language,
                  Verdict* verdict = nullptr);

}  // namespace ilp::practice
