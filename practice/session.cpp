/*
 * Runs an interactive practice of a cutting-plane integer method on an exact table, judging each
 * decision the learner makes against what the method's own routines would choose. Start checks and
 * assembles the problem, then each Answer* call judges one decision, and a right answer advances
 * the table. The decision moves from PivotRow through PivotColumn and an optional NextTable to
 * GeneratingRow and Cut, then back to PivotColumn, until FinalValue and Finished; Settle picks the
 * next decision after each table. A wrong answer leaves a Pending record, which ShowAnswer
 * replaces with the method's answer or ContinueWithOwn follows as given. Every action is logged,
 * so Save writes the entered problem with the log, and Resume rebuilds the same state by replaying
 * it through the same calls.
 */
#include "practice/session.h"
#include "practice/steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "algorithm/assembly.h"
#include "algorithm/cuts.h"
#include "algorithm/methods.h"
#include "algorithm/simplex.h"
#include "algorithm/steps.h"
#include "runner/problem_conversion.h"
#include "runner/solve_command.h"
#include "texts/exact_text.h"
#include "texts/messages.h"

namespace ilp::practice {
namespace {

using json = nlohmann::ordered_json;

// Ties each finding to the stable name used in summary text and to the message that explains it to
// the learner.
struct FindingInfo {
    Finding kind;
    const char* name;
    Msg message;
};

// Searched linearly by InfoOf, so order does not matter; a kind missing here would be reported
// under the first entry's name and message.
constexpr FindingInfo kFindings[] = {
    {Finding::NoSuchRow, "no-such-row", Msg::PracticeNoSuchRow},
    {Finding::NoSuchColumn, "no-such-column", Msg::PracticeNoSuchColumn},
    {Finding::RowNotNegative, "row-not-negative", Msg::PracticeRowNotNegative},
    {Finding::RowNotSmallest, "row-not-smallest", Msg::PracticeRowNotSmallest},
    {Finding::ElementZero, "element-zero", Msg::PracticeElementZero},
    {Finding::ElementPositive, "element-positive", Msg::PracticeElementPositive},
    {Finding::RatioNotLeast, "ratio-not-least", Msg::PracticeRatioSmaller},
    {Finding::RatioTie, "ratio-tie-lexicographic", Msg::PracticeRatioTie},
    {Finding::ElementNotNegative, "element-not-negative", Msg::PracticeGenRowElementNotNegative},
    {Finding::TopNotSmallest, "top-not-smallest", Msg::PracticeTopSmaller},
    {Finding::AfterPivotNegative, "after-pivot-negative", Msg::PracticeAfterPivotNegative},
    {Finding::RowIntegral, "row-integral", Msg::PracticeRowIntegral},
    {Finding::RowNotMarked, "row-not-marked", Msg::PracticeRowNotMarked},
    {Finding::RowAdmissible, "row-admissible", Msg::PracticeRowAdmissible},
    {Finding::RowNotNegativeValue, "row-value-not-negative", Msg::PracticeRowNotNegativeValue},
    {Finding::RowObjective, "row-objective", Msg::PracticeRowObjective},
    {Finding::NotRulesRow, "not-rules-row", Msg::PracticeNotRulesRow},
    {Finding::CutLength, "cut-length", Msg::PracticeCutLength},
    {Finding::CutFractionalTrap, "cut-fractional-part-of-negative", Msg::PracticeCutFractionalTrap},
    {Finding::CutSign, "cut-sign", Msg::PracticeCutSign},
    {Finding::CutCoefficient, "cut-coefficient", Msg::PracticeCutCoefficient},
    {Finding::TableCell, "table-cell", Msg::PracticeCellWrong},
    {Finding::FinalWrong, "final-wrong", Msg::PracticeFinalWrong},
    {Finding::FinalMinimise, "final-minimise", Msg::PracticeFinalMinimise},
    {Finding::FinalSolved, "final-solved", Msg::PracticeFinalSolved},
    {Finding::FinalUnsolvable, "final-unsolvable", Msg::PracticeFinalUnsolvable},
    {Finding::OffPath, "off-path", Msg::PracticeOffPath},
};

// Falls back to the first entry when the kind is not listed, so callers always get a valid name
// and message.
const FindingInfo& InfoOf(Finding kind) {
    for (const FindingInfo& info : kFindings)
        if (info.kind == kind) return info;
    return kFindings[0];
}

// The constants' column is "1", as the tables head it.
std::string ColumnTitle(const std::vector<std::int32_t>& labels, std::int32_t column) {
    // Column j ≥ 1 is titled by labels[j-1]; with ColVar {3, 1}, column 2 reads "x1". The caller
    // must keep column within labels' size.
    if (column == 0) return "1";
    return VariableName(labels[static_cast<std::size_t>(column - 1)]);
}

// A number inside a formula: negative ones in parentheses.
std::string Operand(const Rational& v) {
    // With the parentheses, −2/3 reads "(−2/3)", so a product such as "3 · (−2/3)" stays
    // unambiguous.
    return sgn(v) < 0 ? "(" + NumberText(v) + ")" : NumberText(v);
}

// Copies the first `rows` rows, each NVar+1 entries (the constant, then one per column), so the
// tables before and after a pivot survive later pivots that overwrite s.Table in place.
std::vector<std::vector<Rational>> RowsOf(const ExactSolverState& s, std::int32_t rows) {
    std::vector<std::vector<Rational>> out;
    for (std::int32_t i = 0; i < rows; ++i) out.emplace_back(s.Table[i], s.Table[i] + s.NVar + 1);
    return out;
}

// The steps of the algorithm's routines go nowhere: the session keeps its own account.
SolveObserver& Quiet() {
    // One default observer per thread is shared by every session on that thread; nothing here
    // reads back what it receives.
    static thread_local SolveObserver quiet;
    return quiet;
}

// Dereferences without a check; this relies on the method having passed Start's FindMethod test.
const MethodInfo& InfoOfMethod(Method method) { return *FindMethod(method); }

// The log and the save file hold exact rational text, which ReadNumber reads back on resume.
json RationalJson(const Rational& v) { return RationalText(v); }

}  // namespace

// Returns the stable name used in summaries, e.g. "cut-sign".
const char* KindName(Finding kind) { return InfoOf(kind).name; }

// Message takes exactly five slots: shorter argument lists are padded with empty strings, and any
// arguments past the fifth are not passed on.
std::string Explain(const Note& note, Language language) {
    std::vector<std::string_view> args(note.args.begin(), note.args.end());
    while (args.size() < 5) args.emplace_back("");
    return Message(InfoOf(note.kind).message, language,
                   {args[0], args[1], args[2], args[3], args[4]});
}

// Names both column variables and table rows, whose index is the row's variable number, so row 3
// reads "x3".
std::string VariableName(std::int32_t variable) { return "x" + std::to_string(variable); }

std::string NumberText(const Rational& v) {
    std::string text = RationalText(v);
    // Only a leading minus is swapped for the display sign, so "-3/4" changes once and an empty
    // text is left alone. The log and save file keep RationalText unchanged.
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "\xE2\x88\x92");
    return text;
}

std::optional<Session> Session::Start(const ProblemInput& entered, Method method,
                                      const Options& options, std::string& error,
                                      Language language) {
    // Checks run in order (method known, size limits, exact-size limit, then row checks), and the
    // first failing group returns nullopt with error set.
    const MethodInfo* info = FindMethod(method);
    if (info == nullptr) {
        error = Text(Msg::CliNotSolved, language);
        return std::nullopt;
    }
    error = CheckProblemSize(entered, language);
    if (error.empty()) error = ExactSizeFault(entered, language);
    if (!error.empty()) return std::nullopt;
    const RowFindings findings = CheckEnteredRows(entered, method, language);
    // All row errors are reported together, one per line, rather than stopping at the first.
    for (const std::string& e : findings.errors) error += (error.empty() ? "" : "\n") + e;
    if (!error.empty()) return std::nullopt;

    // When the method needs another form, the session solves the converted problem, but entered_
    // keeps what was typed so that Save and Resume start from the same text.
    MethodForm form;
    const bool converted = NeedsMethodForm(entered, method);
    if (converted) form = ToMethodForm(entered, method);
    const ProblemInput& problem = converted ? form.problem : entered;
    const ExactEntries exact = ReadExactEntries(problem);
    // All-integer cuts need integral data; a single fractional coefficient in the objective or any
    // row rejects the problem.
    if (info->loop == MethodLoop::AllIntegerCuts) {
        bool integral = std::all_of(exact.objective.begin(), exact.objective.end(), IsInteger);
        for (const auto& row : exact.rows)
            integral = integral && std::all_of(row.begin(), row.end(), IsInteger);
        if (!integral) {
            error = Text(Msg::PracticeGomoryThreeFractional, language);
            return std::nullopt;
        }
    }

    Session session;
    session.entered_ = entered;
    session.options_ = options;
    // startOptions_ keeps the options as started and is what Save writes, while options_ may
    // change later through SetAskTables, which is logged and replayed in order.
    session.startOptions_ = options;
    ExactSolverState& s = session.s_;
    s.SolveMethod = method;
    s.Maximise = problem.maximise;
    s.MaxPasses = options.maxPasses;
    AssembleProblem(s, problem, &exact);
    // As the solve's opening does: column j is x_j, then the table is made l-normal.
    for (std::int32_t j = 1; j <= s.NVar; ++j) s.ColVar[j - 1] = j;
    s.TrackOriginal = true;  // every cut is shown in x1..xn too
    StartOriginalVariables(s);
    MakeLNormal(s, Quiet());
    // Numbers that grew out of range while l-normalising end the start with an error instead of a
    // session.
    if (s.Aborted()) {
        error = Text(Msg::ReportOutOfRange, language);
        return std::nullopt;
    }
    // The first decision may already be FinalValue or Finished, e.g. when the deadline has passed.
    session.Settle();
    return session;
}

void Session::SetAskTables(bool on) {
    // Logged only on a real change, so a replay toggles the flag at the same point in the action
    // order.
    if (on == options_.askTables) return;
    Record(json{{"a", "ask-tables"}, {"v", on}});
    options_.askTables = on;
}

// Under the all-integer method no dual simplex rows are asked for, and the pivot column is chosen
// through the generating row.
bool Session::AllInteger() const {
    return InfoOfMethod(s_.SolveMethod).loop == MethodLoop::AllIntegerCuts;
}

// --- moving on --------------------------------------------------------------------------------

void Session::EnterDecision(Decision d) {
    // Each new decision resets the first-answer flag, the hint level and any pending wrong answer,
    // so Resolved judges "right first time" per decision.
    decision_ = d;
    firstAnswer_ = true;
    hintLevel_ = 0;
    pending_.reset();
    // The cut is made once, on entry, in the state itself; rightCut_ keeps a copy for judging,
    // hints and ShowAnswer, and PassesMade counts cuts made.
    if (d == Decision::Cut) {
        // The method's cut, written where the solve writes it (the row below the rows in use).
        if (AllInteger())
            MakeCut3(s_, genRow_);
        else
            MakeCut(s_, genRow_);
        ++s_.PassesMade;
        rightCut_.assign(s_.Table[s_.CutRow()], s_.Table[s_.CutRow()] + s_.NVar + 1);
    }
}

void Session::FinishWith(SolveStatus ending) {
    // Clearing pending_ ensures no own-continuation remains once the practice has ended.
    ending_ = ending;
    decision_ = Decision::Finished;
    pending_.reset();
    hintLevel_ = 0;
}

// values[0] is the row's constant. The note names the row and this value for the final
// explanation, and the learner still has to answer the final value by giving none.
void Session::EndUnsolvable(std::int32_t row, const Rational* values) {
    unsolvableNote_ = Note{Finding::FinalUnsolvable, {VariableName(row), NumberText(values[0])}};
    s_.EndSolve(SolveEnd::Unsolvable);
    ending_ = SolveStatus::Unsolvable;
    EnterDecision(Decision::FinalValue);
}

// The decision that follows a table: the dual simplex method's next row while a value is
// negative, else the termination test (a generating row, or the final value).
void Session::Settle() {
    // The deadline is checked on every Settle and ends the practice with TimeLimit before any
    // other test.
    if (options_.deadline && std::chrono::steady_clock::now() >= *options_.deadline)
        return FinishWith(SolveStatus::TimeLimit);
    if (s_.Unsolvable()) {
        // When the state turned unsolvable without passing through EndUnsolvable, a note without
        // arguments is kept, which AnswerFinal also handles.
        if (unsolvableNote_.args.empty()) unsolvableNote_ = Note{Finding::FinalUnsolvable, {}};
        ending_ = SolveStatus::Unsolvable;
        return EnterDecision(Decision::FinalValue);
    }
    // Outside the all-integer method, a table with a negative value needs a dual simplex pivot; if
    // the rule's row has no ratio column (RatioColumn returns 0), the problem ends unsolvable.
    if (!AllInteger() && !TableFeasible(s_)) {
        const std::int32_t r = DualSimplexRow(s_);
        if (RatioColumn(s_, r) == 0) return EndUnsolvable(r, s_.Table[r]);
        return EnterDecision(Decision::PivotRow);
    }
    const MethodInfo& method = InfoOfMethod(s_.SolveMethod);
    // A method's fixed limit wins; otherwise maxPasses applies with a floor of 1, so 0 or a
    // negative value still allows one pass.
    const int limit =
        method.fixedPassLimit > 0 ? method.fixedPassLimit : std::max(1, options_.maxPasses);
    // An empty list of generating rows ends the solve as Finished. This is tested before the pass
    // limit, so a table finished on the last pass still counts as Finished.
    if (GeneratingRows(s_).empty()) {
        ending_ = SolveStatus::Finished;
        return EnterDecision(Decision::FinalValue);
    }
    // passes_ counts only pivots made in a cut row, as incremented in MakePivot.
    if (passes_ >= limit) return FinishWith(SolveStatus::PassLimit);
    EnterDecision(Decision::GeneratingRow);
}

void Session::ChooseRow(std::int32_t row) {
    pivotRow_ = row;
    // A row chosen here is a row of the table, not the cut, so the next pivot is a dual simplex
    // pivot.
    cutPivot_ = false;
    if (RatioColumn(s_, row) == 0) return EndUnsolvable(row, s_.Table[row]);
    EnterDecision(Decision::PivotColumn);
}

void Session::MakePivot(std::int32_t column) {
    // A cut pivot includes the cut row below the NRow rows in use, so before_ then holds NRow+1
    // rows, while after_ holds the NRow rows the table has afterwards.
    const std::int32_t rows = s_.NRow + (cutPivot_ ? 1 : 0);
    before_ = RowsOf(s_, rows);
    beforeColumns_ = s_.ColVar;
    // The pivot position is kept for CellFormula, which rebuilds each new entry from before_.
    lastPivotRow_ = pivotRow_;
    lastPivotColumn_ = column;
    if (cutPivot_) {
        PivotInCut(s_, Quiet(), column);
        ++passes_;
    } else {
        Pivot(s_, Quiet(), pivotRow_, column, PivotKind::DualSimplex);
    }
    cutPivot_ = false;
    after_ = RowsOf(s_, s_.NRow);
    // after_ is taken before the abort test, so the snapshot exists even when the practice ends
    // here.
    if (s_.Aborted()) return FinishWith(SolveStatus::OutOfRange);
    // With askTables the learner writes the new table first, and Settle runs only after
    // AnswerTable, ShowAnswer or ContinueWithOwn.
    if (options_.askTables) return EnterDecision(Decision::NextTable);
    Settle();
}

void Session::AfterCut(const std::vector<Rational>* own) {
    Rational* cut = s_.Table[s_.CutRow()];
    // The learner's own cut overwrites the row EnterDecision wrote. It must have NVar+1 numbers,
    // which AnswerCut ensures by allowing own only when the length matches.
    if (own != nullptr) std::copy(own->begin(), own->end(), cut);
    // The cut is also expressed in the original variables x1..xn for display in Table().
    const CutInOriginalVariables original = NoteCutInOriginalVariables(s_);
    cutB_ = original.exactB;
    cutA_ = original.exactA;
    const std::int32_t column =
        AllInteger() ? AllIntegerColumn(s_, genRow_) : RatioColumn(s_, s_.CutRow());
    // Column 0 means no column can take the pivot. The all-integer method names the generating row
    // as unsolvable; otherwise the cut's own variable and row are named.
    if (column == 0) {
        if (AllInteger()) return EndUnsolvable(genRow_, s_.Table[genRow_]);
        EndUnsolvable(s_.CutVar, cut);
        return;
    }
    pivotRow_ = s_.CutRow();
    cutPivot_ = true;
    EnterDecision(Decision::PivotColumn);
}

void Session::Resolved(bool byRightAnswer) {
    ++summary_.decisions;
    // A wrong answer followed by a right one counts one decision and no first-time success; so
    // does a right answer given after a hint.
    if (byRightAnswer && firstAnswer_ && hintLevel_ == 0) ++summary_.rightFirstTime;
}

void Session::Record(json action) {
    // During Resume, the replay copies each action into the log itself, so Record stays silent to
    // avoid writing it twice.
    if (!replaying_) log_.push_back(std::move(action));
}

Verdict Session::Judge(Verdict verdict, Pending pending) {
    if (verdict.right) {
        pending_.reset();
        Resolved(true);
        return verdict;
    }
    // Only the first mistake's kind is counted in the summary, however many entries the verdict
    // lists.
    if (!verdict.mistakes.empty()) ++summary_.mistakes[verdict.mistakes.front().kind];
    firstAnswer_ = false;
    // The pending answer stays until a right answer, ShowAnswer, ContinueWithOwn or a new decision
    // clears it.
    pending_ = std::move(pending);
    return verdict;
}

// --- the answers ------------------------------------------------------------------------------

Verdict Session::AnswerPivotRow(std::int32_t row) {
    // Logged before the turn check, so an out-of-turn answer is also kept and replays to the same
    // empty verdict.
    Record(json{{"a", "row"}, {"v", row}});
    if (decision_ != Decision::PivotRow) return {};
    Verdict v;
    Pending p = Pend(Decision::PivotRow, row);
    const ExactTable& T = s_.Table;
    // Every row whose constant equals the rule's row counts as right, so ties are accepted, and a
    // note names the rule's own pick.
    const std::int32_t rule = DualSimplexRow(s_);
    // Row 0 is the objective and cannot be a pivot row; valid rows run from 1 to NRow−1.
    if (row < 1 || row >= s_.NRow) {
        v.mistakes.push_back({Finding::NoSuchRow, {VariableName(row)}});
    } else if (sgn(T[row][0]) >= 0) {
        v.mistakes.push_back({Finding::RowNotNegative, {VariableName(row), NumberText(T[row][0])}});
    } else if (T[row][0] == T[rule][0]) {
        v.right = true;
        if (row != rule) v.notes.push_back({Finding::NotRulesRow, {VariableName(rule)}});
    } else {
        // E.g. with the rule's row x4 at −3 and the learner's row at −1, the message gets "x4",
        // "−3", "−1". A pivot there is still possible, so the learner may continue with it.
        v.mistakes.push_back({Finding::RowNotSmallest,
                              {VariableName(rule), NumberText(T[rule][0]), NumberText(T[row][0])}});
        p.canOwn = true;
    }
    v = Judge(std::move(v), p);
    if (v.right) ChooseRow(row);
    return v;
}

Verdict Session::AnswerPivotColumn(std::int32_t column) {
    Record(json{{"a", "column"}, {"v", column}});
    if (decision_ != Decision::PivotColumn) return {};
    Verdict v;
    Pending p = Pend(Decision::PivotColumn, column);
    const ExactTable& T = s_.Table;
    const std::int32_t n = s_.NVar;
    // R is the pivot row: a table row after ChooseRow, or the cut row after AfterCut.
    const Rational* R = T[pivotRow_];
    const auto name = [&](std::int32_t j) { return VariableName(s_.ColVar[j - 1]); };
    if (column < 1 || column > n) {
        v.mistakes.push_back({Finding::NoSuchColumn, {std::to_string(column)}});
    } else if (AllInteger()) {
        // The all-integer column needs a nonzero pivot entry, a negative entry in generating row
        // g, and a top-row entry equal to the rule column's.
        const Rational* g = T[genRow_];
        const Rational* top = T[0];
        const std::int32_t rule = AllIntegerColumn(s_, genRow_);
        if (R[column] == 0) {
            v.mistakes.push_back({Finding::ElementZero, {}});
        } else if (sgn(g[column]) >= 0) {
            v.mistakes.push_back(
                {Finding::ElementNotNegative, {VariableName(genRow_), NumberText(g[column])}});
            p.canOwn = true;
        } else if (top[column] == top[rule]) {
            v.right = true;
        } else {
            v.mistakes.push_back({Finding::TopNotSmallest,
                                  {name(rule), NumberText(top[rule]), NumberText(top[column])}});
            // The top entry of the rule's column after pivoting on the learner's column. E.g.
            // top[rule]=1, R[rule]=−1, top[column]=3, R[column]=−1 gives 1 − 3 = −2, which is
            // reported as negative.
            const Rational after = top[rule] - (R[rule] * top[column]) / R[column];
            if (sgn(after) < 0)
                v.mistakes.push_back(
                    {Finding::AfterPivotNegative, {"x0", name(rule), NumberText(after)}});
            p.canOwn = true;
        }
    } else {
        const std::int32_t rule = RatioColumn(s_, pivotRow_);
        // In the dual simplex branch a zero entry is rejected first, then a positive one, then
        // anything other than the rule's column.
        if (R[column] == 0) {
            v.mistakes.push_back({Finding::ElementZero, {}});
        } else if (sgn(R[column]) > 0) {
            // The column's variable enters the basis with the value R[0] / a, negative (a row of
            // the learner's own may have a constant >= 0: then only the sign is said).
            if (sgn(R[0]) < 0)
                v.mistakes.push_back(
                    {Finding::ElementPositive,
                     {NumberText(R[column]), name(column), NumberText(R[0] / R[column])}});
            else
                v.mistakes.push_back({Finding::ElementNotNegative,
                                      {VariableName(PivotRowVariable()), NumberText(R[column])}});
            // Only a positive-entry pivot is offered for own continuation here; a zero entry
            // cannot be pivoted on.
            p.canOwn = true;
        } else if (column == rule) {
            v.right = true;
        } else {
            // The lexicographic comparison the rule makes, row by row: where it decides.
            std::int32_t k = 0;
            Rational u, w;
            for (; k < s_.NRow; ++k) {
                u = T[k][column] / abs(R[column]);
                w = T[k][rule] / abs(R[rule]);
                if (u != w) break;
            }
            // Columns equal in every row cannot be told apart by the rule, so either one is
            // accepted.
            if (k == s_.NRow) {
                v.right = true;  // the same column twice over: no rule tells them apart
            } else if (k == 0) {
                const Rational after = T[0][rule] - (R[rule] * T[0][column]) / R[column];
                v.mistakes.push_back(
                    {Finding::RatioNotLeast,
                     {name(rule), NumberText(w), NumberText(u), NumberText(after)}});
                p.canOwn = true;
            } else {
                // The tie was in row 0, so its common ratio is shown together with row k, where
                // the comparison is decided.
                const Rational ratio = T[0][rule] / abs(R[rule]);
                v.mistakes.push_back({Finding::RatioTie,
                                      {name(rule), NumberText(ratio), VariableName(k),
                                       NumberText(w), NumberText(u)}});
                p.canOwn = true;
            }
        }
    }
    v = Judge(std::move(v), p);
    if (v.right) MakePivot(column);
    return v;
}

Verdict Session::AnswerGeneratingRow(std::int32_t row) {
    Record(json{{"a", "generating-row"}, {"v", row}});
    if (decision_ != Decision::GeneratingRow) return {};
    Verdict v;
    const std::vector<std::int32_t> rows = GeneratingRows(s_);
    const MethodInfo& method = InfoOfMethod(s_.SolveMethod);
    // Any listed generating row is right; the method's first choice is named in a note when the
    // learner picked another.
    if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
        v.right = true;
        if (row != rows.front())
            v.notes.push_back({Finding::NotRulesRow, {VariableName(rows.front())}});
    } else if (row < 0 || row > s_.NVar + s_.NLim) {
        v.mistakes.push_back({Finding::NoSuchRow, {VariableName(row)}});
    } else {
        const std::string value = NumberText(s_.Table[row][0]);
        // Under all-integer cuts, a row fails only by its value, so that is the one finding
        // reported.
        if (AllInteger())
            v.mistakes.push_back({Finding::RowNotNegativeValue, {VariableName(row), value}});
        else if (row == 0)
            v.mistakes.push_back({Finding::RowObjective, {}});
        else if (method.integrality == Integrality::ValueSets)
            v.mistakes.push_back({Finding::RowAdmissible, {VariableName(row), value}});
        else if (method.integrality == Integrality::Marked && !IsInteger(s_.Table[row][0]))
            v.mistakes.push_back({Finding::RowNotMarked, {VariableName(row)}});
        else
            v.mistakes.push_back({Finding::RowIntegral, {VariableName(row), value}});
    }
    v = Judge(std::move(v), Pend(Decision::GeneratingRow, row));
    if (v.right) {
        genRow_ = row;
        EnterDecision(Decision::Cut);
    }
    return v;
}

// The cut is logged as exact texts before the turn check, so a replay rebuilds exactly these
// numbers.
Verdict Session::AnswerCut(const std::vector<Rational>& numbers) {
    json given = json::array();
    for (const Rational& x : numbers) given.push_back(RationalJson(x));
    Record(json{{"a", "cut"}, {"v", given}});
    if (decision_ != Decision::Cut) return {};
    Verdict v;
    Pending p = Pend(Decision::Cut);
    p.numbers = numbers;
    const std::size_t width = static_cast<std::size_t>(s_.NVar) + 1;
    const Rational* g = s_.Table[genRow_];
    // The fractional-part trap is looked for only under Gomory's first cut.
    const bool gomoryFirst = InfoOfMethod(s_.SolveMethod).cut == CutKind::GomoryFirst;
    // A cut of the wrong length gives one mistake and cannot be followed through, because AfterCut
    // copies NVar+1 numbers.
    if (numbers.size() != width) {
        v.mistakes.push_back(
            {Finding::CutLength, {std::to_string(width), std::to_string(numbers.size())}});
    } else {
        p.canOwn = true;
        // Every wrong entry gives its own mistake, tested in order: the trap, then a flipped sign,
        // then a plain wrong coefficient.
        for (std::size_t k = 0; k < width; ++k) {
            const Rational& x = numbers[k];
            const Rational& right = rightCut_[k];
            if (x == right) continue;
            const std::string column = ColumnTitle(s_.ColVar, static_cast<std::int32_t>(k));
            const Rational& a = g[k];
            // E.g. a = −7/3: floor −3, fractional part 2/3. A learner who wrote −1/3 took the
            // fractional part of 7/3 instead, and all these values are named.
            if (gomoryFirst && sgn(a) < 0 && !IsInteger(a) && x == -FractionalPart(Rational(-a))) {
                v.mistakes.push_back(
                    {Finding::CutFractionalTrap,
                     {column, NumberText(a), NumberText(Floor(a)), NumberText(FractionalPart(a)),
                      NumberText(FractionalPart(Rational(-a)))}});
            } else if (x == -right) {
                v.mistakes.push_back({Finding::CutSign, {column}});
            } else {
                v.mistakes.push_back(
                    {Finding::CutCoefficient, {column, NumberText(x), NumberText(a)}});
            }
        }
        v.right = v.mistakes.empty();
    }
    v = Judge(std::move(v), p);
    if (v.right) AfterCut(nullptr);
    return v;
}

// Only the cells sent are judged against after_; cells left out are not checked.
Verdict Session::AnswerTable(const std::vector<Cell>& cells) {
    json given = json::array();
    for (const Cell& c : cells)
        given.push_back(json::array({c.row, c.column, RationalJson(c.value)}));
    Record(json{{"a", "table"}, {"v", given}});
    if (decision_ != Decision::NextTable) return {};
    Verdict v;
    Pending p = Pend(Decision::NextTable);
    p.cells = cells;
    p.canOwn = true;
    const auto rows = static_cast<std::int32_t>(after_.size());
    for (const Cell& c : cells) {
        // Column NVar is inclusive because column 0 holds the constants.
        const bool inside = c.row >= 0 && c.row < rows && c.column >= 0 && c.column <= s_.NVar;
        if (inside &&
            after_[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] == c.value)
            continue;
        // One cell outside the table forbids own continuation, because ContinueWithOwn writes
        // every sent cell into the table.
        if (!inside) p.canOwn = false;
        v.wrongCells.push_back(c);
        v.mistakes.push_back({Finding::TableCell,
                              {VariableName(c.row),
                               inside ? ColumnTitle(s_.ColVar, c.column) : std::to_string(c.column),
                               NumberText(c.value)}});
    }
    v.right = v.mistakes.empty();
    v = Judge(std::move(v), p);
    // A right table leads to the next decision, just as MakePivot would without askTables.
    if (v.right) Settle();
    return v;
}

// An empty value is the answer "no solution"; in the unsolvable case it is the only right answer.
Verdict Session::AnswerFinal(const std::optional<Rational>& value) {
    Record(json{{"a", "final"}, {"v", value ? json(RationalText(*value)) : json(nullptr)}});
    if (decision_ != Decision::FinalValue) return {};
    Verdict v;
    if (s_.Unsolvable()) {
        v.right = !value.has_value();
        if (!v.right) {
            // The note kept at EndUnsolvable, with the row and its value, explains the mistake
            // when one was recorded.
            if (unsolvableNote_.args.empty())
                v.mistakes.push_back({Finding::FinalUnsolvable, {}});
            else
                v.mistakes.push_back(unsolvableNote_);
        }
    } else if (!value) {
        v.mistakes.push_back({Finding::FinalSolved, {}});
    } else {
        v.right = *value == s_.Objective();
        if (!v.right) {
            v.mistakes.push_back({Finding::FinalWrong, {NumberText(*value)}});
            // When minimising, a value equal to the table's top-left entry gets an extra finding,
            // since that entry differs from the objective value asked for.
            if (!s_.Maximise && *value == s_.Table[0][0])
                v.mistakes.push_back({Finding::FinalMinimise, {}});
        }
    }
    Pending p = Pend(Decision::FinalValue);
    p.value = value;
    v = Judge(std::move(v), p);
    if (v.right) FinishWith(ending_);
    return v;
}

// --- after a wrong answer ---------------------------------------------------------------------

void Session::ShowAnswer() {
    Record(json{{"a", "show"}});
    if (decision_ == Decision::Finished) return;
    Resolved(false);
    switch (decision_) {
        case Decision::PivotRow:
            ChooseRow(RulesRow());
            break;
        case Decision::PivotColumn: {
            const std::vector<std::int32_t> columns = RightColumns();
            // With no right column the decision stays as it is.
            if (!columns.empty()) MakePivot(columns.front());
            break;
        }
        case Decision::NextTable:
            // after_ already holds the right table, so only the next decision is needed.
            Settle();
            break;
        case Decision::GeneratingRow:
            genRow_ = RulesRow();
            EnterDecision(Decision::Cut);
            break;
        case Decision::Cut:
            AfterCut(nullptr);
            break;
        case Decision::FinalValue:
            FinishWith(ending_);
            break;
        case Decision::Finished:
            break;
    }
}

bool Session::CanContinueWithOwn() const { return pending_ && pending_->canOwn; }

// The pending record is copied first, because the transitions below reset pending_. offPath_ stays
// set for the rest of the practice.
bool Session::ContinueWithOwn() {
    if (!CanContinueWithOwn()) return false;
    Record(json{{"a", "own"}});
    const Pending p = *pending_;
    Resolved(false);
    offPath_ = true;
    switch (p.decision) {
        case Decision::PivotRow:
            ChooseRow(p.index);
            break;
        case Decision::PivotColumn:
            MakePivot(p.index);
            break;
        case Decision::Cut:
            AfterCut(&p.numbers);
            break;
        case Decision::NextTable:
            // Every cell was checked to lie inside the table before canOwn stayed true, so these
            // writes stay within the rows and columns in use.
            for (const Cell& c : p.cells) s_.Table[c.row][c.column] = c.value;
            s_.RowBits.Forget();  // the learner's table: the work bound counts its rows anew
            Settle();
            break;
        // Other decisions have nothing of the learner's to follow, yet the call still reports
        // success because canOwn was set.
        default:
            break;
    }
    return true;
}

// --- what the method would answer -------------------------------------------------------------

std::int32_t Session::PivotRowVariable() const {
    // Gives 0 outside PivotColumn; for a pivot in the cut row it gives the cut's variable instead
    // of a row index.
    if (decision_ != Decision::PivotColumn) return 0;
    return pivotRow_ == s_.CutRow() ? s_.CutVar : pivotRow_;
}

std::vector<std::int32_t> Session::RightRows() const {
    std::vector<std::int32_t> rows;
    if (decision_ == Decision::PivotRow) {
        // All rows tied with the rule's constant are listed, matching what AnswerPivotRow accepts.
        const std::int32_t rule = DualSimplexRow(s_);
        for (std::int32_t i = 1; i < s_.NRow; ++i)
            if (s_.Table[i][0] == s_.Table[rule][0]) rows.push_back(i);
    } else if (decision_ == Decision::GeneratingRow) {
        rows = GeneratingRows(s_);
    }
    return rows;
}

std::int32_t Session::RulesRow() const {
    // Gives 0 when the decision has no rule row, or when no generating row exists.
    if (decision_ == Decision::PivotRow) return DualSimplexRow(s_);
    if (decision_ == Decision::GeneratingRow) {
        const std::vector<std::int32_t> rows = GeneratingRows(s_);
        return rows.empty() ? 0 : rows.front();
    }
    return 0;
}

std::vector<std::int32_t> Session::RightColumns() const {
    std::vector<std::int32_t> columns;
    if (decision_ != Decision::PivotColumn) return columns;
    // Every column meeting AnswerPivotColumn's test is listed: a negative generating-row entry, a
    // nonzero cut entry and the rule's top entry.
    if (AllInteger()) {
        const std::int32_t rule = AllIntegerColumn(s_, genRow_);
        if (rule == 0) return columns;
        const Rational* g = s_.Table[genRow_];
        const Rational* cut = s_.Table[s_.CutRow()];
        const Rational* top = s_.Table[0];
        for (std::int32_t j = 1; j <= s_.NVar; ++j)
            if (sgn(g[j]) < 0 && cut[j] != 0 && top[j] == top[rule]) columns.push_back(j);
    } else if (const std::int32_t rule = RatioColumn(s_, pivotRow_); rule != 0) {
        columns.push_back(rule);
    }
    return columns;
}

// Each candidate row's cut is made on a copy of the state, so the session's table and pass count
// are untouched.
std::vector<Session::CutDepth> Session::CutDepths() const {
    std::vector<CutDepth> depths;
    if (decision_ != Decision::GeneratingRow) return depths;
    for (std::int32_t row : GeneratingRows(s_)) {
        ExactSolverState copy = s_;
        if (AllInteger())
            MakeCut3(copy, row);
        else
            MakeCut(copy, row);
        CutDepth d;
        d.row = row;
        d.cut.assign(copy.Table[copy.CutRow()], copy.Table[copy.CutRow()] + copy.NVar + 1);
        Rational norm = 0;
        for (std::size_t k = 1; k < d.cut.size(); ++k) norm += d.cut[k] * d.cut[k];
        // Depth is |c0| divided by the Euclidean norm of the coefficients. E.g. (−1/2; −1/2, −1/2)
        // has norm 1/2 and depth 0.5/0.707 ≈ 0.71. All-zero coefficients give 0.
        d.depth = sgn(norm) > 0 ? std::abs(d.cut[0].get_d()) / std::sqrt(norm.get_d()) : 0.0;
        depths.push_back(std::move(d));
    }
    return depths;
}

std::vector<Rational> Session::RightCut() const {
    // Empty outside the Cut decision, so a stale cut is never offered.
    return decision_ == Decision::Cut ? rightCut_ : std::vector<Rational>{};
}

std::optional<Rational> Session::RightFinal() const {
    // Empty when unsolvable, the same as the right final answer.
    if (s_.Unsolvable()) return std::nullopt;
    return s_.Objective();
}

TableSnapshot Session::Table() const {
    TableSnapshot t;
    t.n = s_.NVar;
    // While the learner writes the next table, the snapshot shows the table before the pivot, with
    // its old column labels.
    if (decision_ == Decision::NextTable) {
        // The table the pivot was made on: the learner writes the next one.
        t.columns = beforeColumns_;
        t.rows = before_;
        return t;
    }
    t.columns = s_.ColVar;
    t.rows = RowsOf(s_, s_.NRow);
    // Cut details are attached only while the pivot column is being chosen in the cut row.
    if (decision_ == Decision::PivotColumn && pivotRow_ == s_.CutRow()) {
        t.cut = std::vector<Rational>(s_.Table[s_.CutRow()], s_.Table[s_.CutRow()] + s_.NVar + 1);
        t.cutVariable = s_.CutVar;
        t.cutB = cutB_;
        t.cutA = cutA_;
    }
    return t;
}

std::string Session::CellFormula(std::int32_t row, std::int32_t column) const {
    // before_ is empty until the first pivot, and out-of-range cells give an empty formula.
    if (before_.empty() || row < 0 || row >= static_cast<std::int32_t>(after_.size()) ||
        column < 0 || column > s_.NVar)
        return {};
    const std::int32_t r = lastPivotRow_, c = lastPivotColumn_;
    const auto& B = before_;
    const auto at = [&](std::int32_t i, std::int32_t j) -> const Rational& {
        return B[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    const Rational& value = after_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const Rational& a = at(r, c);
    // The pivot row's entry is given as its value alone, while the pivot column's entries are its
    // old entries negated and divided by the pivot.
    if (row == r) return NumberText(value);
    if (column == c)
        return "−" + Operand(at(row, c)) + " / " + Operand(a) + " = " + NumberText(value);
    // E.g. entry 5, pivot-row entry 2, pivot-column entry 3, pivot −1: "5 − (2 · 3) / (−1) = 11".
    return NumberText(at(row, column)) + " − (" + NumberText(at(r, column)) + " · " +
           Operand(at(row, c)) + ") / " + Operand(a) + " = " + NumberText(value);
}

// --- hints and the summary ---------------------------------------------------------------------

std::string Session::AnswerText(Language language) const {
    switch (decision_) {
        case Decision::PivotRow:
        case Decision::GeneratingRow:
            return Message(Msg::PracticeAnswerRow, language, {VariableName(RulesRow())});
        case Decision::PivotColumn: {
            const std::vector<std::int32_t> columns = RightColumns();
            // No formula's worth: when no column is right, no answer text is given.
            if (columns.empty()) return {};
            return Message(Msg::PracticeAnswerColumn, language,
                           {VariableName(s_.ColVar[columns.front() - 1])});
        }
        case Decision::Cut: {
            // The cut is written as "(c0; c1; …)" with display minus signs, e.g. "(−1/2; −1/2;
            // 0)".
            std::string list = "(";
            for (std::size_t k = 0; k < rightCut_.size(); ++k)
                list += (k > 0 ? "; " : "") + NumberText(rightCut_[k]);
            return Message(Msg::PracticeAnswerCut, language, {list + ")"});
        }
        case Decision::NextTable:
            return Text(Msg::PracticeAnswerTable, language);
        case Decision::FinalValue:
            if (s_.Unsolvable()) return Text(Msg::PracticeAnswerUnsolvable, language);
            return Message(Msg::PracticeAnswerValue, language, {NumberText(s_.Objective())});
        case Decision::Finished:
            break;
    }
    return {};
}

std::string Session::Hint(Language language) {
    if (decision_ == Decision::Finished) return {};
    Record(json{{"a", "hint"}});
    // Level 1 says where to look, level 2 gives the rule and level 3 gives the answer. Further
    // hints stay at 3 but are still counted.
    hintLevel_ = std::min(3, hintLevel_ + 1);
    ++summary_.hints;
    if (hintLevel_ == 3) return AnswerText(language);
    const bool look = hintLevel_ == 1;
    const MethodInfo& method = InfoOfMethod(s_.SolveMethod);
    // For a pivot column this is the pivot row's variable; otherwise it is the generating row,
    // which only the Cut hint uses.
    const std::string row =
        VariableName(decision_ == Decision::PivotColumn ? PivotRowVariable() : genRow_);
    switch (decision_) {
        case Decision::PivotRow:
            return Text(look ? Msg::PracticeHintLookPivotRow : Msg::PracticeHintRulePivotRow,
                        language);
        case Decision::PivotColumn:
            if (look) return Message(Msg::PracticeHintLookPivotColumn, language, {row});
            if (AllInteger())
                return Message(Msg::PracticeHintRuleAllIntegerColumn, language,
                               {VariableName(genRow_)});
            return Message(Msg::PracticeHintRulePivotColumn, language, {row});
        case Decision::NextTable:
            return Text(look ? Msg::PracticeHintLookTable : Msg::PracticeHintRuleTable, language);
        case Decision::GeneratingRow: {
            if (look) return Text(Msg::PracticeHintLookGeneratingRow, language);
            switch (method.integrality) {
                case Integrality::Marked:
                    return Text(Msg::PracticeHintRuleMarkedRow, language);
                case Integrality::ValueSets:
                    return Text(Msg::PracticeHintRuleValueSetRow, language);
                case Integrality::AllVariables:
                    return Text(AllInteger() ? Msg::PracticeHintRuleAllIntegerRow
                                             : Msg::PracticeHintRuleGomoryFirstRow,
                                language);
            }
            break;
        }
        case Decision::Cut: {
            if (look) return Message(Msg::PracticeHintLookCut, language, {row});
            switch (method.cut) {
                case CutKind::GomoryFirst:
                    return Text(Msg::PracticeHintRuleGomoryFirstCut, language);
                case CutKind::GomorySecond:
                    return Text(Msg::PracticeHintRuleGomorySecondCut, language);
                case CutKind::Dantzig:
                    return Text(Msg::PracticeHintRuleDantzigCut, language);
                case CutKind::DaltonLlewellyn:
                    return Text(Msg::PracticeHintRuleDaltonCut, language);
                case CutKind::AllInteger:
                    return Text(Msg::PracticeHintRuleAllIntegerCut, language);
            }
            break;
        }
        case Decision::FinalValue:
            return Text(look ? Msg::PracticeHintLookFinal : Msg::PracticeHintRuleFinal, language);
        case Decision::Finished:
            break;
    }
    return {};
}

Summary Session::GetSummary() const { return summary_; }

std::string Session::SummaryText(Language language) const {
    // Mistakes are appended in the container's order, e.g. "cut-sign × 2, table-cell × 1".
    std::string text =
        Message(Msg::PracticeSummary, language,
                {std::to_string(summary_.decisions), std::to_string(summary_.rightFirstTime),
                 std::to_string(summary_.hints)});
    if (!summary_.mistakes.empty()) {
        std::string list;
        for (const auto& [kind, count] : summary_.mistakes)
            list += (list.empty() ? "" : ", ") + std::string(KindName(kind)) + " × " +
                    std::to_string(count);
        text += " " + Message(Msg::PracticeSummaryMistakes, language, {list});
    }
    return text;
}

// --- save and resume ----------------------------------------------------------------------------

json Session::Save() const {
    // The problem is saved as entered, before any conversion to the method's form, with exact
    // coefficient texts, so Resume re-runs Start on the same input.
    const ExactEntries exact = ReadExactEntries(entered_);
    json objective = json::array();
    for (const Rational& c : exact.objective) objective.push_back(RationalJson(c));
    json rows = json::array();
    for (const auto& row : exact.rows) {
        json r = json::array();
        for (const Rational& x : row) r.push_back(RationalJson(x));
        rows.push_back(std::move(r));
    }
    json senses = json::array();
    for (RowSense sense : entered_.senses)
        senses.push_back(sense == RowSense::LessEqual      ? "<="
                         : sense == RowSense::GreaterEqual ? ">="
                                                           : "=");
    json problem{{"n", entered_.n},
                 {"m", entered_.m0},
                 {"maximise", entered_.maximise},
                 {"objective", std::move(objective)},
                 {"rows", std::move(rows)},
                 {"senses", std::move(senses)},
                 {"marks", entered_.intMarks},
                 {"value_sets", entered_.valueSets},
                 {"names", entered_.variableNames}};
    return json{
        {"format", "ilp-tutor-practice"},
        {"version", 1},
        {"method", InfoOfMethod(s_.SolveMethod).code},
        {"options",
         {{"ask_tables", startOptions_.askTables}, {"max_passes", startOptions_.maxPasses}}},
        {"problem", std::move(problem)},
        {"actions", log_}};
}

bool ReplayAction(Session& session, const nlohmann::json& action, Language language,
                  Verdict* verdict) {
    // The verdict is dropped when the caller passes none. The function returns false for an
    // unknown action or an unreadable number; a missing key throws from at(), which Resume
    // catches.
    Verdict ignored;
    Verdict& out = verdict != nullptr ? *verdict : ignored;
    const std::string a = action.at("a").get<std::string>();
    if (a == "row")
        out = session.AnswerPivotRow(action.at("v").get<std::int32_t>());
    else if (a == "column")
        out = session.AnswerPivotColumn(action.at("v").get<std::int32_t>());
    else if (a == "generating-row")
        out = session.AnswerGeneratingRow(action.at("v").get<std::int32_t>());
    else if (a == "cut") {
        std::vector<Rational> numbers;
        for (const auto& x : action.at("v")) {
            const std::optional<Rational> v = ReadNumber(x);
            if (!v) return false;
            numbers.push_back(*v);
        }
        out = session.AnswerCut(numbers);
    } else if (a == "table") {
        std::vector<Cell> cells;
        for (const auto& c : action.at("v")) {
            const std::optional<Rational> v = ReadNumber(c.at(2));
            if (!v) return false;
            cells.push_back({c.at(0).get<std::int32_t>(), c.at(1).get<std::int32_t>(), *v});
        }
        out = session.AnswerTable(cells);
    } else if (a == "final") {
        std::optional<Rational> value;
        if (!action.at("v").is_null()) {
            value = ReadNumber(action.at("v"));
            if (!value) return false;
        }
        out = session.AnswerFinal(value);
    } else if (a == "show")
        session.ShowAnswer();
    else if (a == "own")
        session.ContinueWithOwn();
    else if (a == "hint")
        session.Hint(language);
    else if (a == "ask-tables")
        session.SetAskTables(action.at("v").get<bool>());
    else
        return false;
    return true;
}

std::optional<Session> Session::Resume(const nlohmann::json& saved, std::string& error,
                                       Language language) {
    const auto fail = [&](const std::string& what) -> std::optional<Session> {
        error = what;
        return std::nullopt;
    };
    try {
        // A missing or different format tag is rejected before any other field is read.
        if (!saved.is_object() || saved.value("format", "") != "ilp-tutor-practice")
            return fail("format");
        const MethodInfo* method = MethodByCode(saved.at("method").get<int>());
        if (method == nullptr) return fail("method");
        Options options;
        options.askTables = saved.at("options").at("ask_tables").get<bool>();
        options.maxPasses = saved.at("options").at("max_passes").get<int>();
        const nlohmann::json& pj = saved.at("problem");
        ProblemInput p;
        p.n = pj.at("n").get<std::int32_t>();
        p.m0 = pj.at("m").get<std::int32_t>();
        p.maximise = pj.at("maximise").get<bool>();
        for (const auto& c : pj.at("objective")) {
            const std::optional<Rational> v = ReadNumber(c);
            if (!v) return fail("objective");
            // Each coefficient feeds both the double used by the checks and the exact text read by
            // ReadExactEntries, both from the same rational.
            p.objective.push_back(NearestDouble(*v));
            p.objectiveTexts.push_back(RationalText(*v));
        }
        for (const auto& row : pj.at("rows")) {
            std::vector<double> values;
            std::vector<std::string> texts;
            for (const auto& x : row) {
                const std::optional<Rational> v = ReadNumber(x);
                if (!v) return fail("rows");
                values.push_back(NearestDouble(*v));
                texts.push_back(RationalText(*v));
            }
            p.constraints.push_back(std::move(values));
            p.constraintTexts.push_back(std::move(texts));
        }
        for (const auto& sense : pj.at("senses")) {
            const std::string s = sense.get<std::string>();
            // Any sense text other than ">=" or "=" is read as "<=".
            p.senses.push_back(s == ">="  ? RowSense::GreaterEqual
                               : s == "=" ? RowSense::Equal
                                          : RowSense::LessEqual);
        }
        p.intMarks = pj.at("marks").get<std::vector<bool>>();
        p.valueSets = pj.at("value_sets").get<std::string>();
        p.variableNames = pj.at("names").get<std::vector<std::string>>();

        const nlohmann::json& actions = saved.at("actions");
        std::size_t numbers = 0;
        // Numbers are counted across every action's "v" array, so size limits are enforced before
        // any replay work begins.
        for (const auto& action : actions)
            if (action.is_object() && action.contains("v") && action["v"].is_array())
                numbers += action["v"].size();
        if (actions.size() > 10 * kMaxAnswerSteps || numbers > kMaxAnswerNumbers)
            return fail("actions");
        // Start re-checks the problem exactly as on first entry, so a saved problem that fails
        // those checks cannot be resumed.
        std::optional<Session> session = Start(p, method->method, options, error, language);
        if (!session) return std::nullopt;
        // Record is silenced during replay; dump and parse copies each action into the log's
        // ordered JSON type, keeping the log as loaded.
        session->replaying_ = true;
        for (const auto& action : actions) {
            // One unreadable or unknown action rejects the whole save instead of resuming partway.
            if (!ReplayAction(*session, action, language)) return fail("actions");
            session->log_.push_back(json::parse(action.dump()));
        }
        session->replaying_ = false;
        return session;
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

}  // namespace ilp::practice
