/*
 * Turns a practice session into lists of whole steps (a pivot, a cut, the final value) and checks
 * a learner's list against it. MethodSteps answers every decision by the method's own rule until
 * the session is Finished, and StepsJson writes those steps as the answer key. ReadSteps parses an
 * answers file into the same Step form, refusing oversized or malformed input with a located
 * StepsFault. CheckSteps feeds each given step's parts to the session's Answer calls, follows
 * wrong ones through, and plays the method's remaining steps as missing. CheckJson renders that
 * result. Both MethodSteps and CheckSteps advance the session they are given and leave it at
 * Finished.
 */
#include "practice/steps.h"

#include <algorithm>

#include "algorithm/methods.h"
#include "texts/exact_text.h"
#include "texts/messages.h"

namespace ilp::practice {
namespace {

using json = nlohmann::ordered_json;

// The machine name written in each step's "step" field; ReadSteps accepts exactly these three
// strings back. The empty string is returned only for a value outside the enumeration.
const char* KindText(Step::Kind kind) {
    switch (kind) {
        case Step::Kind::Pivot:
            return "pivot";
        case Step::Kind::Cut:
            return "cut";
        case Step::Kind::Final:
            return "final";
    }
    return "";
}

// The localized name of a step kind for the wrong-step and missing-step messages; a value outside
// the enumeration falls back to the pivot's message.
Msg KindMessage(Step::Kind kind) {
    switch (kind) {
        case Step::Kind::Pivot:
            return Msg::PracticeStepPivot;
        case Step::Kind::Cut:
            return Msg::PracticeStepCut;
        case Step::Kind::Final:
            return Msg::PracticeStepFinal;
    }
    return Msg::PracticeStepPivot;
}

// The step a decision belongs to.
std::optional<Step::Kind> KindOf(Decision d) {
    // Finished belongs to no step, and the empty result is how CheckSteps recognises a given step
    // past the method's end. PlayStep dereferences the result, so it relies on its caller never
    // reaching it at Finished.
    switch (d) {
        case Decision::PivotRow:
        case Decision::PivotColumn:
        case Decision::NextTable:
            return Step::Kind::Pivot;
        case Decision::GeneratingRow:
        case Decision::Cut:
            return Step::Kind::Cut;
        case Decision::FinalValue:
            return Step::Kind::Final;
        case Decision::Finished:
            break;
    }
    return std::nullopt;
}

// Any status other than the four named, such as a value cast in from elsewhere, is written as
// "out-of-range" rather than left empty.
const char* EndingName(SolveStatus ending) {
    switch (ending) {
        case SolveStatus::Finished:
            return "finished";
        case SolveStatus::Unsolvable:
            return "unsolvable";
        case SolveStatus::PassLimit:
            return "pass-limit";
        case SolveStatus::TimeLimit:
            return "time-limit";
        default:
            return "out-of-range";
    }
}

// One step of the method, its decisions answered by the method's rule.
Step PlayStep(Session& session) {
    // The step's kind starts from the decision and may change below when a pivot row ends the
    // method instead.
    Step step;
    const Decision d = session.Next();
    step.kind = *KindOf(d);
    switch (d) {
        case Decision::PivotRow:
        case Decision::PivotColumn: {
            // A pivot step opened at PivotColumn (a cut's pivot) has no row decision, so the row
            // is answered only when the session asks for one.
            if (d == Decision::PivotRow) session.AnswerPivotRow(session.RulesRow());
            if (session.Next() != Decision::PivotColumn) {
                // The row proved the problem unsolvable: the step is the final one.
                step.kind = Step::Kind::Final;
                session.AnswerFinal(std::nullopt);
                return step;
            }
            // For a cut's pivot this is the cut row's variable, so the step records a row either
            // way.
            step.row = session.PivotRowVariable();
            const std::vector<std::int32_t> columns = session.RightColumns();
            // When the rule accepts no column, the session is left to make its own step; the
            // recorded step keeps no column and no table.
            if (columns.empty()) {
                session.ShowAnswer();
                return step;
            }
            // The first accepted column is a 1-based position, for example 2 for the second
            // column. It is turned into its variable before the answer, because after the pivot
            // Columns() already lists the new table's variables.
            const std::int32_t column = columns.front();
            step.column = session.Table().columns[static_cast<std::size_t>(column - 1)];
            session.AnswerPivotColumn(column);
            // Every cell of the table after the pivot is copied into the step, so the key gives
            // the full table.
            for (const auto& row : session.RightTable()) {
                step.table.emplace_back();
                for (const Rational& x : row) step.table.back().emplace_back(x);
            }
            // With askTables on, the pivot opens a NextTable decision; it is closed with the
            // method's own table so the step ends at the next step's decision.
            if (session.Next() == Decision::NextTable) session.ShowAnswer();
            break;
        }
        // A cut is one step made of two decisions: the generating row, then the cut's numbers
        // computed from that row.
        case Decision::GeneratingRow:
            step.row = session.RulesRow();
            session.AnswerGeneratingRow(step.row);
            step.cut = session.RightCut();
            session.AnswerCut(step.cut);
            break;
        case Decision::Cut:
            step.cut = session.RightCut();
            session.AnswerCut(step.cut);
            break;
        case Decision::FinalValue:
            // An empty value means the method found the problem unsolvable; it is written as
            // "unsolvable".
            step.value = session.RightFinal();
            session.AnswerFinal(step.value);
            break;
        default:
            break;
    }
    return step;
}

// Numbers are written as exact fraction text rather than JSON numbers, so no value passes through
// a double.
json RationalJson(const Rational& v) { return RationalText(v); }

// "x3" -> 3.
std::optional<std::int32_t> ReadVariable(const nlohmann::json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string text = j.get<std::string>();
    if (text.size() < 2 || (text[0] != 'x' && text[0] != 'X') || text.size() > 7)
        return std::nullopt;
    std::int32_t v = 0;
    for (std::size_t k = 1; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        v = v * 10 + (text[k] - '0');
    }
    return v;
}

// The method's own step from the current decision on: the decision, and the ones that continue
// the same step (a pivot's column after its row, the table after it, a cut after its row).
void MethodMakesStep(Session& session) {
    Decision d = session.Next();
    session.ShowAnswer();
    for (;;) {
        const Decision next = session.Next();
        const bool continues = (d == Decision::PivotRow && next == Decision::PivotColumn) ||
                               next == Decision::NextTable ||
                               (d == Decision::GeneratingRow && next == Decision::Cut);
        if (!continues) return;
        d = next;
        session.ShowAnswer();
    }
}

// Strings appear without their quotes in fault messages; any other value appears as its JSON text.
std::string Shown(const nlohmann::json& j) {
    return j.is_string() ? j.get<std::string>() : j.dump();
}

}  // namespace

// Reads a number from a string through the typed-number reader, from a signed integer directly,
// from an unsigned integer through its decimal text, and from a floating number through its JSON
// text with '.' as separator. Booleans, null, arrays and objects, and any reader that throws, give
// nothing.
std::optional<Rational> ReadNumber(const nlohmann::json& j) {
    try {
        if (j.is_string()) return ReadTypedNumber(j.get<std::string>());
        // An unsigned number past the signed range is read from its text, never wrapped round.
        if (j.is_number_integer() && !j.is_number_unsigned())
            return Rational(static_cast<long>(j.get<long long>()));
        if (j.is_number_unsigned()) return Rational(mpz_class(j.dump(), 10));
        if (j.is_number()) return StrToRational(j.dump(), '.');
    } catch (...) {
    }
    return std::nullopt;
}

// Each loop pass plays one whole step, so the session ends Finished and cannot be played further.
std::vector<Step> MethodSteps(Session& session) {
    std::vector<Step> steps;
    while (session.Next() != Decision::Finished) steps.push_back(PlayStep(session));
    return steps;
}

// Steps without a table write an empty list, and a table cell left unknown is written as null. A
// final step with no value is written as the string "unsolvable", the form ReadSteps reads back.
nlohmann::ordered_json StepsJson(const std::vector<Step>& steps, Method method, bool maximise,
                                 SolveStatus ending) {
    json list = json::array();
    for (const Step& step : steps) {
        json j{{"step", KindText(step.kind)}};
        switch (step.kind) {
            case Step::Kind::Pivot: {
                j["row"] = VariableName(step.row);
                j["column"] = VariableName(step.column);
                json table = json::array();
                for (const auto& row : step.table) {
                    json r = json::array();
                    for (const auto& x : row) r.push_back(x ? RationalJson(*x) : json(nullptr));
                    table.push_back(std::move(r));
                }
                j["table"] = std::move(table);
                break;
            }
            case Step::Kind::Cut: {
                j["row"] = VariableName(step.row);
                json cut = json::array();
                for (const Rational& x : step.cut) cut.push_back(RationalJson(x));
                j["cut"] = std::move(cut);
                break;
            }
            case Step::Kind::Final:
                j["value"] = step.value ? RationalJson(*step.value) : json("unsolvable");
                break;
        }
        list.push_back(std::move(j));
    }
    return json{{"format", "ilp-tutor-practice-steps"},
                {"method", FindMethod(method)->code},
                {"direction", maximise ? "max" : "min"},
                {"ending", EndingName(ending)},
                {"steps", std::move(list)}};
}

// On failure the result is empty and `fault` names the step's index (−1 for the file as a whole),
// the field path, such as "table[2][3]", and a localized text. Only the first fault is reported.
std::optional<std::vector<Step>> ReadSteps(const nlohmann::json& answers, StepsFault& fault,
                                           Language language) {
    // Returns nothing after recording the fault, so each failure site can return its result
    // directly.
    const auto fail = [&](int index, std::string field, std::string what) {
        fault = StepsFault{index, std::move(field), std::move(what)};
        return std::nullopt;
    };
    if (!answers.is_object() || !answers.contains("steps") || !answers["steps"].is_array())
        return fail(-1, "steps", Text(Msg::PracticeFieldNoSteps, language));
    if (answers["steps"].size() > kMaxAnswerSteps)
        return fail(
            -1, "steps",
            Message(Msg::PracticeTooManySteps, language, {std::to_string(kMaxAnswerSteps)}));
    std::vector<Step> steps;
    int index = 0;
    std::size_t numbers = 0;  // the cells of the tables and the cuts' numbers so far
    // The number count runs over all steps, not per step, so the limit bounds the whole file.
    const auto tooMany = [&](const std::string& field) {
        return fail(
            index, field,
            Message(Msg::PracticeTooManyNumbers, language, {std::to_string(kMaxAnswerNumbers)}));
    };
    for (const nlohmann::json& j : answers["steps"]) {
        Step step;
        if (!j.is_object() || !j.contains("step"))
            return fail(index, "step", Text(Msg::PracticeFieldMissing, language));
        const std::string kind = Shown(j["step"]);
        // On failure the fault is already recorded and false is returned; the caller then returns
        // nothing without overwriting it.
        const auto variable = [&](const char* field, std::int32_t& out) -> bool {
            if (!j.contains(field)) {
                fail(index, field, Text(Msg::PracticeFieldMissing, language));
                return false;
            }
            const auto v = ReadVariable(j[field]);
            if (!v) {
                fail(index, field,
                     Message(Msg::PracticeFieldNotVariable, language, {Shown(j[field])}));
                return false;
            }
            out = *v;
            return true;
        };
        const auto number = [&](const nlohmann::json& x,
                                const std::string& field) -> std::optional<Rational> {
            const auto v = ReadNumber(x);
            if (!v) fail(index, field, Message(Msg::PracticeFieldNotNumber, language, {Shown(x)}));
            return v;
        };
        if (kind == "pivot") {
            step.kind = Step::Kind::Pivot;
            // The row of a pivot may be absent or null, as in a cut's pivot where the method asks
            // no row; the step's row then keeps its default.
            if (j.contains("row") && !j["row"].is_null() && !variable("row", step.row))
                return std::nullopt;
            if (!variable("column", step.column)) return std::nullopt;
            // The table is optional. A null cell stays an empty entry, which CheckSteps leaves out
            // of the cells it gives.
            if (j.contains("table") && !j["table"].is_null()) {
                if (!j["table"].is_array())
                    return fail(index, "table", Text(Msg::PracticeFieldNotList, language));
                int r = 0;
                for (const nlohmann::json& row : j["table"]) {
                    const std::string field = "table[" + std::to_string(r) + "]";
                    if (!row.is_array())
                        return fail(index, field, Text(Msg::PracticeFieldNotList, language));
                    step.table.emplace_back();
                    int c = 0;
                    for (const nlohmann::json& x : row) {
                        // Counted before the cell is read, so null cells count toward the limit
                        // too.
                        if (++numbers > kMaxAnswerNumbers) return tooMany(field);
                        if (x.is_null()) {
                            step.table.back().emplace_back();
                        } else {
                            const auto v = number(x, field + "[" + std::to_string(c) + "]");
                            if (!v) return std::nullopt;
                            step.table.back().emplace_back(*v);
                        }
                        ++c;
                    }
                    ++r;
                }
            }
        } else if (kind == "cut") {
            step.kind = Step::Kind::Cut;
            if (!variable("row", step.row)) return std::nullopt;
            if (!j.contains("cut"))
                return fail(index, "cut", Text(Msg::PracticeFieldMissing, language));
            if (!j["cut"].is_array())
                return fail(index, "cut", Text(Msg::PracticeFieldNotList, language));
            int c = 0;
            for (const nlohmann::json& x : j["cut"]) {
                if (++numbers > kMaxAnswerNumbers) return tooMany("cut");
                const auto v = number(x, "cut[" + std::to_string(c++) + "]");
                if (!v) return std::nullopt;
                step.cut.push_back(*v);
            }
        } else if (kind == "final") {
            step.kind = Step::Kind::Final;
            if (!j.contains("value"))
                return fail(index, "value", Text(Msg::PracticeFieldMissing, language));
            // Only the exact string "unsolvable" leaves the value empty; any other string must
            // read as a number.
            if (!(j["value"].is_string() && j["value"].get<std::string>() == "unsolvable")) {
                const auto v = number(j["value"], "value");
                if (!v) return std::nullopt;
                step.value = *v;
            }
        } else {
            return fail(index, "step", Message(Msg::PracticeFieldUnknownStep, language, {kind}));
        }
        steps.push_back(std::move(step));
        ++index;
    }
    return steps;
}

// A given step of the wrong kind gets no part checked: the method makes its step instead. Given
// steps past the method's end are marked extra without touching the session.
CheckResult CheckSteps(Session& session, const std::vector<Step>& steps, FollowThrough follow) {
    CheckResult result;
    // Mistakes are filed under the answer's field. Following through on the learner's own step is
    // tried only with FollowThrough::Own and falls back to the method's step, so every wrong
    // answer closes its decision and the session moves on.
    const auto wrong = [&](StepVerdict& verdict, const char* field, const Verdict& v) {
        for (const Note& note : v.mistakes) verdict.mistakes.push_back({field, note});
        if (follow == FollowThrough::Own && session.ContinueWithOwn()) return;
        session.ShowAnswer();
    };
    for (const Step& step : steps) {
        StepVerdict verdict;
        const std::optional<Step::Kind> expected = KindOf(session.Next());
        if (!expected) {
            verdict.extra = true;
            result.steps.push_back(std::move(verdict));
            continue;
        }
        verdict.expected = *expected;
        if (step.kind != *expected) {
            verdict.wrongKind = true;
            verdict.given = step.kind;
            MethodMakesStep(session);
            result.steps.push_back(std::move(verdict));
            continue;
        }
        switch (step.kind) {
            case Step::Kind::Pivot: {
                session.SetAskTables(!step.table.empty());
                if (session.Next() == Decision::PivotRow) {
                    const Verdict v = session.AnswerPivotRow(step.row);
                    verdict.notes.insert(verdict.notes.end(), v.notes.begin(), v.notes.end());
                    if (!v.right) wrong(verdict, "row", v);
                }
                // After a wrong row that was shown or followed through, the session is at this
                // step's column. A row proving the problem unsolvable moves it to FinalValue
                // instead, so the column and table are skipped.
                if (session.Next() == Decision::PivotColumn) {
                    // The learner names the column by its variable; its 1-based position among the
                    // current columns is answered. An unknown variable becomes position 0, and
                    // that verdict's mistakes are replaced by NoSuchColumn with the given name.
                    const std::vector<std::int32_t> columns = session.Table().columns;
                    const auto at = std::find(columns.begin(), columns.end(), step.column);
                    const auto position = at == columns.end()
                                              ? std::int32_t{0}
                                              : static_cast<std::int32_t>(at - columns.begin()) + 1;
                    Verdict v = session.AnswerPivotColumn(position);
                    if (position == 0)
                        v.mistakes = {{Finding::NoSuchColumn, {VariableName(step.column)}}};
                    if (!v.right) wrong(verdict, "column", v);
                }
                if (session.Next() == Decision::NextTable) {
                    // A cell's row and column are its indices in the given table, so row i is the
                    // variable of number i and column 0 is column "1".
                    std::vector<Cell> cells;
                    for (std::size_t i = 0; i < step.table.size(); ++i)
                        for (std::size_t k = 0; k < step.table[i].size(); ++k)
                            if (step.table[i][k])
                                cells.push_back({static_cast<std::int32_t>(i),
                                                 static_cast<std::int32_t>(k), *step.table[i][k]});
                    const Verdict v = session.AnswerTable(cells);
                    if (!v.right) wrong(verdict, "table", v);
                }
                session.SetAskTables(false);
                break;
            }
            case Step::Kind::Cut: {
                if (session.Next() == Decision::GeneratingRow) {
                    const Verdict v = session.AnswerGeneratingRow(step.row);
                    verdict.notes.insert(verdict.notes.end(), v.notes.begin(), v.notes.end());
                    if (!v.right) wrong(verdict, "row", v);
                }
                if (session.Next() == Decision::Cut) {
                    const Verdict v = session.AnswerCut(step.cut);
                    if (!v.right) wrong(verdict, "cut", v);
                }
                break;
            }
            case Step::Kind::Final: {
                // An empty value is the learner's claim that the problem is unsolvable.
                const Verdict v = session.AnswerFinal(step.value);
                if (!v.right) wrong(verdict, "value", v);
                break;
            }
        }
        // Notes on right answers do not make a step wrong.
        verdict.right = verdict.mistakes.empty();
        verdict.offPath = session.OffPath();
        result.steps.push_back(std::move(verdict));
    }
    // What the answer lacks: the method's remaining steps.
    for (const Step& step : MethodSteps(session)) {
        StepVerdict verdict;
        verdict.expected = step.kind;
        verdict.missing = true;
        result.steps.push_back(std::move(verdict));
    }
    // A step counts as right only without mistakes and without being missing, extra or of the
    // wrong kind. The first step that fails gives first_wrong, and the total includes extra and
    // missing steps.
    for (std::size_t k = 0; k < result.steps.size(); ++k) {
        StepVerdict& v = result.steps[k];
        v.right = v.right && !v.missing && !v.extra && !v.wrongKind;
        if (v.right)
            ++result.right;
        else if (!result.firstWrong)
            result.firstWrong = static_cast<int>(k);
    }
    result.total = static_cast<int>(result.steps.size());
    return result;
}

// The verdict label prefers missing over extra, and a wrong-kind step shows as "wrong". Step-level
// mistakes come before the session's findings, "off_path" appears only when true, and
// "first_wrong" is null when every step is right.
nlohmann::ordered_json CheckJson(const CheckResult& result, Language language) {
    json steps = json::array();
    for (std::size_t k = 0; k < result.steps.size(); ++k) {
        const StepVerdict& v = result.steps[k];
        const char* verdict = v.right     ? "right"
                              : v.missing ? "missing"
                              : v.extra   ? "extra"
                                          : "wrong";
        json j{{"index", k}, {"step", KindText(v.expected)}, {"verdict", verdict}};
        json mistakes = json::array();
        if (v.wrongKind)
            mistakes.push_back({{"field", "step"},
                                {"kind", "wrong-step"},
                                {"text", Message(Msg::PracticeWrongStep, language,
                                                 {Text(KindMessage(v.expected), language),
                                                  Text(KindMessage(v.given), language)})}});
        if (v.missing)
            mistakes.push_back({{"field", "step"},
                                {"kind", "missing"},
                                {"text", Message(Msg::PracticeMissingStep, language,
                                                 {Text(KindMessage(v.expected), language)})}});
        if (v.extra)
            mistakes.push_back({{"field", "step"},
                                {"kind", "extra"},
                                {"text", Text(Msg::PracticeExtraStep, language)}});
        for (const auto& m : v.mistakes)
            mistakes.push_back({{"field", m.field},
                                {"kind", KindName(m.note.kind)},
                                {"text", Explain(m.note, language)}});
        if (!mistakes.empty()) j["mistakes"] = std::move(mistakes);
        if (!v.notes.empty()) {
            json notes = json::array();
            for (const Note& n : v.notes) notes.push_back(Explain(n, language));
            j["notes"] = std::move(notes);
        }
        if (v.offPath) j["off_path"] = true;
        steps.push_back(std::move(j));
    }
    return json{{"steps", std::move(steps)},
                {"first_wrong", result.firstWrong ? json(*result.firstWrong) : json(nullptr)},
                {"score", {{"right", result.right}, {"total", result.total}}}};
}

}  // namespace ilp::practice
