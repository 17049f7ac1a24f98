// The seam between the solver and whoever runs it: the main window, the command line or a test.
//
// The solver asks the host for the method text and the "all iterations" switch each time it
// needs them, hands over report lines one by one as they are made (it never keeps the report),
// and lets the host show "Задача неразрешима" in whatever way suits it.
#pragma once

#include <string_view>

namespace ilp {

class SolverHost {
public:
    virtual ~SolverHost() = default;

    /// The text of the method choice, compared exactly with the five method names.
    virtual std::string_view MethodText() = 0;
    /// Whether every pivot, cut and table is printed ("Выводить все итерации").
    virtual bool PrintAllIterations() = 0;
    /// Empties the report (the start of a solve).
    virtual void ClearReport() = 0;
    /// Appends one report line (without a line break).
    virtual void AddLine(std::string_view line) = 0;
    /// Shows "Задача неразрешима" (modal in the window, a line on stderr in the command line).
    virtual void ShowUnsolvable() = 0;
    /// Asked at least once per pass and once per pivot; true ends the solve like a pass limit.
    virtual bool CancelRequested() { return false; }
    /// A sign of life: called once per pass of a cut loop with the pass number (from 1).
    virtual void PassStarted(int /*pass*/) {}
};

}  // namespace ilp
