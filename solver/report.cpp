#include "solver/report.h"

#include <string>

#include "solver/number_text.h"

namespace ilp {
namespace {

void AppendSeparator(std::string& line, std::int32_t n) {
    line.clear();
    line += " -----|";
    for (std::int32_t j = 0; j <= n; ++j) line += "--------------|";
}

// " x%-3d |" then the cells of `row`, columns 0..n.
void AppendRowLine(std::string& line, std::int32_t label, const double* row, std::int32_t n,
                   char separator) {
    line.clear();
    line += " x";
    AppendLabelNumber(line, label);
    line += " |";
    for (std::int32_t j = 0; j <= n; ++j) {
        // -0.0 passes this test, so both zeros take the two-blank fragment.
        line += row[j] >= 0 ? "  " : " ";
        AppendCellNumber(line, row[j], separator);
        line += " |";
    }
}

}  // namespace

void PrintLine(SolverHost& host, std::string_view text) { host.AddLine(text); }

void PrintTable(SolverState& s, SolverHost& host) {
    std::string& line = s.Line;
    const std::int32_t n = s.NVar;

    line.clear();
    line += "      |       1   ";
    for (std::int32_t j = 1; j <= n; ++j) {
        line += "   |      -x";
        AppendLabelNumber(line, s.ColVar[j - 1]);
    }
    line += "   |";
    host.AddLine(line);

    AppendSeparator(line, n);
    host.AddLine(line);
    for (std::int32_t i = 0; i < s.NRow; ++i) {
        AppendRowLine(line, i, s.Table[i], n, s.DecimalSeparator);
        host.AddLine(line);
        AppendSeparator(line, n);
        host.AddLine(line);
    }
}

void PrintCut(SolverState& s, SolverHost& host) {
    std::string& line = s.Line;
    host.AddLine("Отсечение:");
    AppendSeparator(line, s.NVar);
    host.AddLine(line);
    AppendRowLine(line, s.CutVar, s.Table[s.CutRow()], s.NVar, s.DecimalSeparator);
    host.AddLine(line);
    AppendSeparator(line, s.NVar);
    host.AddLine(line);
}

void PrintPivotTrace(SolverState& s, SolverHost& host, std::int32_t leaving,
                     std::int32_t entering) {
    std::string& line = s.Line;
    line.clear();
    line += "(x";
    line += std::to_string(leaving);
    line += " , x";
    line += std::to_string(entering);
    line += ')';
    host.AddLine(line);
}

}  // namespace ilp
