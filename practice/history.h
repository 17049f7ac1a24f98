// The course of a practice, decision by decision: what was asked, on which table, and what the
// learner did about it (answers with their verdicts, hints, the answer shown, the own step
// followed through). It is read from a saved practice (Session::Save) by playing its actions
// again, so a finished and an unfinished practice are read alike. The HTML page of a practice and
// the window's picture of the learner's cuts are made from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "practice/session.h"

namespace ilp::practice {

/// One thing the learner did about a decision.
struct HistoryEvent {
    enum class Kind : std::uint8_t { Answer, Hint, ShowAnswer, Own, AskTables };
    Kind kind = Kind::Answer;
    std::string answer;  ///< Answer: the learner's answer as text ("x3", "(−1/2; −3/4)", "20")
    Verdict verdict;     ///< Answer: how it was judged
    std::string text;    ///< Hint: the hint; ShowAnswer: the method's answer
    int hintLevel = 0;   ///< Hint: its level, 1..3
    bool on = false;     ///< AskTables: the switch's new state
};

/// One decision and what happened to it.
struct HistoryEntry {
    Decision decision = Decision::Finished;
    TableSnapshot table;       ///< the table the decision is about
    /// NextTable: the variables of the columns of the table after the pivot (that the learner
    /// writes); otherwise the table's own.
    std::vector<std::int32_t> answerColumns;
    std::int32_t row = 0;      ///< PivotColumn: the pivot row's variable; Cut: the generating row
    bool offPath = false;      ///< the line had left the method's path when it was asked
    std::vector<HistoryEvent> events;
    bool resolved = false;     ///< answered right, shown, or followed through on the learner's step
};

/// A cut made in the practice, in x1..xn: a·x <= b (the learner's own where it was followed
/// through), and the point of the table it cuts off (x1..xn there).
struct MadeCut {
    int number = 0;
    std::vector<Rational> a;
    Rational b;
    std::vector<Rational> point;
};

struct History {
    Method method = Method::None;
    ProblemInput problem;  ///< as entered
    std::vector<HistoryEntry> entries;
    Decision next = Decision::Finished;  ///< what the practice asks now
    SolveStatus ending = SolveStatus::Finished;  ///< how the method ended, when `next` is Finished
    Summary summary;
    std::string summaryText;
    std::vector<MadeCut> cuts;
};

/// The history of a saved practice; nothing, with `error` set, when `saved` is not one.
std::optional<History> ReadHistory(const nlohmann::json& saved, std::string& error,
                                   Language language = Language::Russian);

/// The learner's answer of a saved action as text, for the decision `entry` was about.
std::string AnswerOfAction(const nlohmann::json& action, const HistoryEntry& entry, Language language);

}  // namespace ilp::practice
