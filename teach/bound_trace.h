// The objective's bound as a cutting-plane solve tightens it: the value of the table before the
// first cut (the relaxation's optimum for the methods with the dual simplex method, the l-normal
// table's value for the all-integer one), then the value of the table after each cut's pass. Every
// table the methods keep from the l-normal table on is dual feasible, so its value bounds the
// integer optimum from above for a maximum (from below for a minimum), and each cut can only move
// it towards the optimum. An observer, so that it rides along with any solve.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "algorithm/steps.h"

namespace ilp {

class BoundTrace final : public SolveObserver {
public:
    void OnOpening(const OpeningStep& s) override { sign_ = s.maximise ? 1.0 : -1.0; }
    void OnInitialTable(const TableView& t) override { Note(t); }
    void OnLNormalTable(const TableView& t) override { Note(t); }
    void OnPivot(const PivotStep& s) override { Note(s.table); }
    void OnDualSimplexEnd(const DualSimplexEndStep& s) override { Note(s.table); }
    void OnPassStarted(int pass) override {
        if (pass == 1 && current_) relaxation_ = current_;
        passUnsolvable_ = false;
    }
    void OnCut(const CutStep&) override { ++cuts_; }
    void OnUnsolvable(const UnsolvableStep&) override { passUnsolvable_ = true; }
    void OnPassEnd(int) override {
        // A pass that found no point after its cut has no bound to show.
        bounds_.push_back(passUnsolvable_ || !current_ ? std::nan("") : *current_);
    }
    void OnClosing(const ClosingStep& s) override {
        // A cut whose pass did not end (no pivot column, a limit or a cancel) has no bound either.
        bounds_.resize(cuts_, std::nan(""));
        // Without a cut the relaxation's optimum is the answer itself.
        if (!relaxation_ && s.status == SolveStatus::Finished) relaxation_ = s.value;
    }

    /// The bound before the first cut in the entered objective, when the solve got that far.
    const std::optional<double>& Relaxation() const { return relaxation_; }
    /// One value per cut made: the entered objective's value after that cut's pass (NaN when the
    /// pass found the problem unsolvable or did not end).
    const std::vector<double>& Bounds() const { return bounds_; }

private:
    void Note(const TableView& t) { current_ = sign_ * t.At(0, 0); }

    double sign_ = 1.0;
    bool passUnsolvable_ = false;
    std::size_t cuts_ = 0;
    std::optional<double> current_;
    std::optional<double> relaxation_;
    std::vector<double> bounds_;
};

}  // namespace ilp
