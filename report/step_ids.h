// The number of every step of a solve, the same in every writer: "P.K", the K-th step of group P.
//
// Group 0 holds what comes before the first pass: the opening is 0.1, then the initial table, the
// bounding row, the pivots, the l-normal table and the dual simplex run each take the next number.
// Pass P is group P: its start is P.0, its cut P.1, then its pivots and tables P.2, P.3, … up to
// its end. The closing steps (a stop by a limit and the closing itself) are the group after the
// last pass, P+1 (1 for a solve without a pass). A verdict "unsolvable" keeps the group it was
// met in. The numbers depend only on the solve's steps, never on what a writer prints, so the
// same solve gives the same numbers whether every iteration is printed or not, in every language.
#pragma once

#include <string>

namespace ilp {

/// The steps of a solve as the observers are told them.
enum class StepEvent {
    Opening,
    InitialTable,
    BoundingRow,
    Pivot,
    LNormalTable,
    DualSimplexEnd,
    PassStarted,
    Cut,
    CutRowDropped,
    PassEnd,
    Unsolvable,
    Stopped,
    Closing,
};

struct StepId {
    int group = 0;
    int index = 0;

    /// "2.3".
    std::string Text() const { return std::to_string(group) + "." + std::to_string(index); }
    friend bool operator==(const StepId&, const StepId&) = default;
};

/// Numbers the steps as they come; told every step of a solve, from its opening on.
class StepNumbering {
public:
    /// The number of `event`; `pass` is the pass of a PassStarted.
    StepId Next(StepEvent event, int pass = 0) {
        switch (event) {
            case StepEvent::Opening:
                *this = StepNumbering();
                break;
            case StepEvent::PassStarted:
                group_ = pass;
                lastPass_ = pass;
                index_ = 0;
                return {group_, index_};
            case StepEvent::Stopped:
            case StepEvent::Closing:
                if (!closing_) {
                    closing_ = true;
                    group_ = lastPass_ + 1;
                    index_ = 0;
                }
                break;
            default: break;
        }
        return {group_, ++index_};
    }

private:
    int group_ = 0;
    int index_ = 0;
    int lastPass_ = 0;
    bool closing_ = false;
};

}  // namespace ilp
