#include "solver/solve.h"

#include <string>

#include "solver/cuts.h"
#include "solver/number_text.h"
#include "solver/report.h"
#include "solver/simplex.h"

namespace ilp {
namespace {

const char* Heading(Method method) {
    switch (method) {
        case Method::Gomory1: return "Решение задачи по первому алгоритму Гомори:";
        case Method::Gomory2: return "Решение задачи по второму алгоритму Гомори:";
        case Method::Gomory3: return "Решение задачи по третьему алгоритму Гомори:";
        case Method::Dantzig: return "Решение задачи по алгоритму Данцига:";
        case Method::DaltonLlewellyn: return "Решение задачи по алгоритму Дальтона и Ллевелина:";
        case Method::None: break;
    }
    return "";
}

int PassLimit(const SolverState& s) {
    const Method m = s.SolveMethod;
    if (m == Method::Dantzig || m == Method::Gomory3) return kFixedPassLimit;
    return s.MaxPasses < 1 ? 1 : s.MaxPasses;
}

// Brings the cut just written into the table: the cut row counts in for one pivot on the
// given column and is dropped again.
void PivotInCut(SolverState& s, SolverHost& host, std::int32_t col) {
    ++s.NRow;
    Pivot(s, host, s.CutRow(), col);
    DropCutRow(s, host);
    ++s.PassesMade;
}

bool Cancelled(SolverState& s, SolverHost& host) {
    if (!host.CancelRequested()) return false;
    s.AbortSolve(SolveAbort::Cancelled);
    return true;
}

// Loop A: the dual simplex method alternating with cuts.
void DualSimplexWithCuts(SolverState& s, SolverHost& host) {
    if (!s.Stop) DualSimplex(s, host);
    const int limit = PassLimit(s);
    for (int r = 0; !s.Aborted() && !FindGenRow(s); ++r) {
        if (Cancelled(s, host)) break;
        host.PassStarted(r + 1);
        MakeCut(s);
        if (host.PrintAllIterations()) PrintCut(s, host);
        const std::int32_t col = RatioColumn(s, s.CutRow());
        if (col == 0) {
            ReportUnsolvable(s, host);
            break;
        }
        PivotInCut(s, host, col);
        DualSimplex(s, host);
        host.AddLine("");
        if (r + 1 >= limit) {
            s.AbortSolve(SolveAbort::PassLimit);
            break;
        }
        if (s.Stop) break;
    }
}

// Loop B: Gomory's all-integer cuts, without the dual simplex method.
void AllIntegerCuts(SolverState& s, SolverHost& host) {
    const int limit = PassLimit(s);
    for (int r = 0; !s.Aborted() && !FindGenRow3(s); ++r) {
        if (Cancelled(s, host)) break;
        host.PassStarted(r + 1);
        MakeCut3(s);
        if (host.PrintAllIterations()) PrintCut(s, host);
        const std::int32_t col = AllIntegerColumn(s);
        if (col == 0) {
            ReportUnsolvable(s, host);
            break;
        }
        PivotInCut(s, host, col);
        if (s.Stop) break;
        if (r + 1 >= limit) {
            s.AbortSolve(SolveAbort::PassLimit);
            break;
        }
    }
}

// The line that keeps a solve ended by a limit or by the user from reading as a result.
void PrintUnfinished(SolverState& s, SolverHost& host) {
    std::string& line = s.Line;
    switch (s.Abort) {
        case SolveAbort::Cancelled:
            host.AddLine("Решение прервано пользователем.");
            return;
        case SolveAbort::PassLimit:
            line = "Решение не завершено: достигнут предел числа отсечений (";
            line += std::to_string(PassLimit(s));
            line += ").";
            break;
        case SolveAbort::PivotLimit:
            line = "Решение не завершено: достигнут предел числа шагов симплекс-метода (";
            line += std::to_string(s.MaxPivots);
            line += ").";
            break;
        case SolveAbort::OutOfRange:
            host.AddLine("Решение не завершено: числа в таблице вышли за пределы допустимого "
                         "диапазона.");
            return;
        case SolveAbort::None: return;
    }
    host.AddLine(line);
}

}  // namespace

SolveStatus Solve(SolverState& s, SolverHost& host) {
    // Opening.
    for (std::int32_t j = 1; j <= s.NVar; ++j) s.ColVar[j - 1] = j;
    host.ClearReport();
    host.AddLine(Heading(s.SolveMethod));
    host.AddLine("");
    host.AddLine("Исходная таблица:");
    PrintTable(s, host);
    MakeLNormal(s, host);
    // A limit or a cancel inside the l-normalisation leaves a table that is not l-normal: the
    // method's steps need one, and its values are no answer whatever they are.
    const bool normal = !s.Aborted();

    if (normal) {
        if (s.SolveMethod == Method::Gomory3)
            AllIntegerCuts(s, host);
        else
            DualSimplexWithCuts(s, host);
    }

    // Closing.
    if (!host.PrintAllIterations()) {
        host.AddLine("");
        PrintTable(s, host);
    }
    // Values that left the range of doubles somewhere inside the table make no answer.
    if (!s.Stop && !s.Aborted() && !EntriesFinite(s.Table, s.NRow, s.NVar))
        s.AbortSolve(SolveAbort::OutOfRange);
    SolveStatus status = SolveStatus::Finished;
    if (s.Stop) {
        status = SolveStatus::Unsolvable;
    } else if (s.Abort == SolveAbort::Cancelled) {
        status = SolveStatus::Cancelled;
        PrintUnfinished(s, host);
    } else if (s.Abort == SolveAbort::OutOfRange) {
        // Infinite or NaN entries: whatever the table says, it is no answer.
        status = SolveStatus::OutOfRange;
        PrintUnfinished(s, host);
    } else if (s.Aborted() && (!normal || !SolutionAccepted(s))) {
        status = SolveStatus::PassLimit;
        PrintUnfinished(s, host);
    }
    host.AddLine("Значение целевой функции:");
    host.AddLine(FloatToStr(s.Objective(), s.DecimalSeparator));
    s.Stop = false;
    return status;
}

}  // namespace ilp
