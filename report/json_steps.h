// The steps of a solve as JSON Lines: one JSON object per step, written as the step happens.
// Tables are written whole, every number with the digits that read back to the same double
// (infinite and NaN entries as null), so that a reader can follow the solve exactly. Every object
// carries the step's number ("id": "2.3", report/step_ids.h), the same the HTML and LaTeX reports
// and the window's map of the solve give it.
#pragma once

#include <ostream>
#include <string_view>

#include "algorithm/steps.h"
#include "report/step_ids.h"

namespace ilp {

/// Names used in the JSON output.
std::string_view SolveEndName(SolveEnd end);
std::string_view UnsolvableReasonName(UnsolvableReason reason);
/// What an unsolvable verdict says, as the JSON writes it: "no-feasible-point",
/// "no-admitted-point", "objective-unbounded" or "sum-unbounded".
std::string_view UnsolvableVerdictName(UnsolvableVerdict verdict);
std::string_view SolveStatusName(SolveStatus status);

class JsonStepsWriter : public SolveObserver {
public:
    explicit JsonStepsWriter(std::ostream& out) : out_(out) {}

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnPivot(const PivotStep& step) override;
    void OnLNormalTable(const TableView& table) override;
    void OnDualSimplexEnd(const DualSimplexEndStep& step) override;
    void OnPassStarted(int pass) override;
    void OnCut(const CutStep& step) override;
    void OnCutRowDropped(const TableView& table) override;
    void OnPassEnd(int pass) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnStopped(const StoppedStep& step) override;
    void OnClosing(const ClosingStep& step) override;
    /// An output that can no longer be written ends the solve.
    bool CancelRequested() override { return !out_.good(); }
    bool WantsCutsInOriginalVariables() const override { return true; }

private:
    std::ostream& out_;
    StepNumbering ids_;
};

}  // namespace ilp
