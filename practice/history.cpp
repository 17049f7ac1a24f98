/*
 * Rebuilds the course of a saved practice by resuming its session with no actions and replaying
 * the saved actions one at a time, recording each against the decision that was open when it came.
 * An entry is opened for each decision the session asks, but none once it is Finished. An action
 * that moves the session on marks its entry resolved, records any cut the new table carries and
 * opens the next entry. AnswerOfAction turns an action's raw value into display text, naming
 * column indices from the entry's table. Failures come back through `error`: "format", "actions",
 * or a JSON exception's message.
 */
#include "practice/history.h"

#include <cstddef>

#include "practice/steps.h"
#include "texts/messages.h"

namespace ilp::practice {
namespace {

// Writes a JSON array as "(a; b)": elements ReadNumber accepts are written with NumberText, any
// other element as its JSON dump; an empty array gives "()".
std::string NumberList(const nlohmann::json& numbers) {
    std::string text = "(";
    bool first = true;
    for (const auto& x : numbers) {
        const std::optional<Rational> v = ReadNumber(x);
        text += (first ? "" : "; ") + (v ? NumberText(*v) : x.dump());
        first = false;
    }
    return text + ")";
}

// The row is the pivot row's variable when the decision is PivotColumn and the generating row for
// every other decision.
HistoryEntry EntryOf(const Session& s) {
    HistoryEntry entry;
    entry.decision = s.Next();
    entry.table = s.Table();
    entry.row = entry.decision == Decision::PivotColumn ? s.PivotRowVariable() : s.GeneratingRow();
    entry.offPath = s.OffPath();
    entry.answerColumns = s.Columns();
    return entry;
}

}  // namespace

std::string AnswerOfAction(const nlohmann::json& action, const HistoryEntry& entry, Language language) {
    const std::string a = action.value("a", "");
    // A missing "v" becomes null, so the type checks below fail quietly instead of `at` throwing.
    const nlohmann::json& v = action.contains("v") ? action.at("v") : nlohmann::json();
    if ((a == "row" || a == "generating-row") && v.is_number_integer()) return VariableName(v.get<std::int32_t>());
    // Column indices are 1-based into the table's columns: with columns {3, 5}, j = 2 names
    // variable 5, and an out-of-range j = 7 is shown as "7".
    if (a == "column" && v.is_number_integer()) {
        const auto j = v.get<std::int32_t>();
        const auto& columns = entry.table.columns;
        if (j >= 1 && static_cast<std::size_t>(j) <= columns.size())
            return VariableName(columns[static_cast<std::size_t>(j - 1)]);
        return std::to_string(j);
    }
    if (a == "cut") return NumberList(v);
    // Each cell is a [row, column, value] triple; column 0 is headed "1", columns 1..n take the
    // names of answerColumns, and arrays shorter than three are skipped. A row or column that is
    // not an integer throws, which ReadHistory turns into an error.
    if (a == "table" && v.is_array()) {
        std::string text;
        for (const auto& c : v) {
            if (!c.is_array() || c.size() < 3) continue;
            const auto row = c.at(0).get<std::int32_t>();
            const auto column = c.at(1).get<std::int32_t>();
            std::string head = column == 0 ? "1" : std::to_string(column);
            if (column >= 1 && static_cast<std::size_t>(column) <= entry.answerColumns.size())
                head = VariableName(entry.answerColumns[static_cast<std::size_t>(column - 1)]);
            const std::optional<Rational> x = ReadNumber(c.at(2));
            text += (text.empty() ? "" : ", ") + VariableName(row) + "/" + head + " = " +
                    (x ? NumberText(*x) : c.at(2).dump());
        }
        return text;
    }
    if (a == "final") {
        // A null final value stands for the learner's answer that the problem has no solution.
        if (v.is_null()) return Text(Msg::PracticeHtmlUnsolvableAnswer, language);
        const std::optional<Rational> x = ReadNumber(v);
        return x ? NumberText(*x) : v.dump();
    }
    return {};
}

std::optional<History> ReadHistory(const nlohmann::json& saved, std::string& error, Language language) {
    if (!saved.is_object() || !saved.contains("actions") || !saved.at("actions").is_array()) {
        error = "format";
        return std::nullopt;
    }
    // The copy drops the actions so the session starts at the first decision; each saved action is
    // then replayed below and recorded against the entry open at that moment.
    nlohmann::json start = saved;
    start["actions"] = nlohmann::json::array();
    std::optional<Session> session = Session::Resume(start, error, language);
    if (!session) return std::nullopt;
    Session& s = *session;

    History h;
    h.method = s.GetMethod();
    h.problem = s.Problem();
    const auto open = [&] {
        if (s.Next() != Decision::Finished) h.entries.push_back(EntryOf(s));
    };
    // Runs right after a move: a cut is recorded only when the new decision is PivotColumn and the
    // table carries a cut row. Cuts are numbered from 1, and the point takes column 0 of rows
    // 1..n, stopping early if the table has fewer rows. The page pairs these cuts in order with
    // such entries.
    const auto noteCut = [&] {
        const TableSnapshot t = s.Table();
        if (s.Next() != Decision::PivotColumn || !t.cut) return;
        MadeCut cut;
        cut.number = static_cast<int>(h.cuts.size()) + 1;
        cut.a = t.cutA;
        cut.b = t.cutB;
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(h.problem.n) && static_cast<std::size_t>(i) < t.rows.size(); ++i)
            cut.point.push_back(t.rows[static_cast<std::size_t>(i)][0]);
        h.cuts.push_back(std::move(cut));
    };
    open();
    try {
        for (const auto& action : saved.at("actions")) {
            if (h.entries.empty()) break;  // the practice had ended
            HistoryEntry& entry = h.entries.back();
            const std::string a = action.at("a").get<std::string>();
            HistoryEvent event;
            bool moved = false;
            // Taken before the action, so showing the answer on a finished session does not count
            // as a move.
            const Decision before = s.Next();
            if (a == "hint") {
                event.kind = HistoryEvent::Kind::Hint;
                event.text = s.Hint(language);
                event.hintLevel = s.HintLevel();
            } else if (a == "show") {
                event.kind = HistoryEvent::Kind::ShowAnswer;
                event.text = s.AnswerText(language);
                s.ShowAnswer();
                moved = before != Decision::Finished;
            } else if (a == "own") {
                event.kind = HistoryEvent::Kind::Own;
                moved = s.ContinueWithOwn();
                // An own step that cannot be followed through leaves no event at all.
                if (!moved) continue;
            } else if (a == "ask-tables") {
                event.kind = HistoryEvent::Kind::AskTables;
                event.on = action.at("v").get<bool>();
                s.SetAskTables(event.on);
            } else {
                event.kind = HistoryEvent::Kind::Answer;
                // The answer text is made before the replay, against the table as the decision was
                // asked.
                event.answer = AnswerOfAction(action, entry, language);
                if (!ReplayAction(s, action, language, &event.verdict)) {
                    error = "actions";
                    return std::nullopt;
                }
                // Only a right answer moves on; after a wrong one the entry stays open for further
                // events.
                moved = event.verdict.right;
            }
            // The event is stored before open() runs, because open() pushes onto entries and may
            // invalidate the `entry` reference.
            entry.events.push_back(std::move(event));
            if (moved) {
                entry.resolved = true;
                noteCut();
                open();
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    // These reflect wherever the replay stopped, so an unfinished practice keeps its open
    // decision.
    h.next = s.Next();
    h.ending = s.Ending();
    h.summary = s.GetSummary();
    h.summaryText = s.SummaryText(language);
    return h;
}

}  // namespace ilp::practice
