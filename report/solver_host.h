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
    /// Whether the report shown has no more room for the solve's middle (the window keeps a
    /// report's head up to a limit, then only its last lines, and has begun to drop them). Asked
    /// by the text report before each intermediate step it would write; from the first true on,
    /// it formats no more of the middle: it holds the last step that would write lines (a copy of
    /// its table) and at the closing writes that step, the empty lines after it and the closing
    /// lines, so the report still ends with the lines a whole report ends with. A host that
    /// answers true shows that lines were left out.
    virtual bool ReportHeadFull() { return false; }
};

}  // namespace ilp
