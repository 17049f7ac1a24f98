// A whole solution as a list of steps — pivots, cuts and the final value — in JSON: the method's
// own solution (the teacher's key, and a learner's template), and the check of a learner's whole
// answer in that form, step by step, through a practice Session.
//
// The format (README.md, "Practice"):
//   {"format": "ilp-tutor-practice-steps", "method": 1, "direction": "max", "steps": [
//     {"step": "pivot", "row": "x3", "column": "x2", "table": [["22", "2", "1/2"], ...]},
//     {"step": "cut", "row": "x2", "cut": ["-1/2", "-3/4", "-7/8"]},
//     {"step": "pivot", "row": "x6", "column": "x4"},
//     {"step": "final", "value": "20"}]}
// A pivot names its row and the variable of its column; its "table" (the table after it, rows
// x0, x1, … with column "1" first; null for a cell not given) is optional in an answer. A cut
// names its generating row and gives the cut row's numbers as the table writes them. The final
// value is a number or "unsolvable". Numbers are integers, fractions "-7/2" or JSON numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "practice/session.h"

namespace ilp::practice {

/// A number of a steps or practice file: a fraction text ("-7/2", the typographic minus too) or a
/// JSON number; nothing for anything else.
std::optional<Rational> ReadNumber(const nlohmann::json& j);

struct Step {
    enum class Kind { Pivot, Cut, Final };
    Kind kind = Kind::Pivot;
    std::int32_t row = 0;     ///< pivot: its row's variable; cut: the generating row's (0: x0)
    std::int32_t column = 0;  ///< pivot: the variable of its column
    /// pivot: the table after it, rows 0.., each n + 1 cells (a missing cell: not given)
    std::vector<std::vector<std::optional<Rational>>> table;
    std::vector<Rational> cut;      ///< cut: the cut row, columns 0..n
    std::optional<Rational> value;  ///< final: the value (nothing: unsolvable)
};

/// The method's own steps from the session's current state on (the session is played to its
/// end with the method's answers).
std::vector<Step> MethodSteps(Session& session);

/// The steps as the JSON object above (with "ending": "finished", "unsolvable", "pass-limit" or
/// "time-limit").
nlohmann::ordered_json StepsJson(const std::vector<Step>& steps, Method method, bool maximise,
                                 SolveStatus ending);

/// A fault of an answers file: the step (or -1 for the file as a whole) and field, and what is
/// wrong in `language`.
struct StepsFault {
    int step = -1;
    std::string field;
    std::string what;
};

/// The steps of an answers object; a fault says where it is not one.
std::optional<std::vector<Step>> ReadSteps(const nlohmann::json& answers, StepsFault& fault,
                                           Language language = Language::Russian);

/// The check of a learner's steps: one verdict a step, the first wrong one and the score.
struct StepVerdict {
    Step::Kind expected = Step::Kind::Pivot;
    bool right = false;
    bool missing = false;  ///< a step the method makes that the answer lacks
    bool extra = false;    ///< a step after the end
    bool wrongKind = false;
    Step::Kind given = Step::Kind::Pivot;  ///< with wrongKind: the step the answer gave
    struct Mistake {
        std::string field;  ///< "row", "column", "table", "cut", "value", "step"
        Note note;
    };
    std::vector<Mistake> mistakes;
    std::vector<Note> notes;
    bool offPath = false;  ///< judged against the learner's own table
};

struct CheckResult {
    std::vector<StepVerdict> steps;  ///< the learner's, then any missing
    std::optional<int> firstWrong;
    int right = 0;
    int total = 0;
};

/// Checks `steps` on `session` from its current state. After a wrong step the check goes on from
/// the corrected table, or with FollowThrough::Own from the learner's own where it can.
CheckResult CheckSteps(Session& session, const std::vector<Step>& steps, FollowThrough follow);

/// The result as JSON, its texts in `language`.
nlohmann::ordered_json CheckJson(const CheckResult& result, Language language);

}  // namespace ilp::practice
