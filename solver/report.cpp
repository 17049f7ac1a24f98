#include "solver/report.h"

#include <string>

#include "solver/methods.h"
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

void TextReport::WriteTable(const TableView& table) {
    std::string& line = line_;
    const std::int32_t n = table.n;

    line.clear();
    line += "      |       1   ";
    for (std::int32_t j = 1; j <= n; ++j) {
        line += "   |      -x";
        AppendLabelNumber(line, table.colVar[static_cast<std::size_t>(j - 1)]);
    }
    line += "   |";
    host_.AddLine(line);

    AppendSeparator(separatorLine_, n);
    host_.AddLine(separatorLine_);
    for (std::int32_t i = 0; i < table.rows; ++i) {
        AppendRowLine(line, i, table.Row(i), n, separator_);
        host_.AddLine(line);
        host_.AddLine(separatorLine_);
    }
}

void TextReport::WriteCut(const double* row, std::int32_t n, std::int32_t cutVariable) {
    host_.AddLine("Отсечение:");
    AppendSeparator(separatorLine_, n);
    host_.AddLine(separatorLine_);
    AppendRowLine(line_, cutVariable, row, n, separator_);
    host_.AddLine(line_);
    host_.AddLine(separatorLine_);
}

void TextReport::WritePivotTrace(std::int32_t leaving, std::int32_t entering) {
    std::string& line = line_;
    line.clear();
    line += "(x";
    line += std::to_string(leaving);
    line += " , x";
    line += std::to_string(entering);
    line += ')';
    host_.AddLine(line);
}

void TextReport::OnOpening(const OpeningStep& step) {
    cutLoopHasEmptyLine_ = step.method == nullptr || step.method->loop == MethodLoop::DualSimplexWithCuts;
    host_.ClearReport();
    host_.AddLine(step.method != nullptr ? step.method->heading : "");
    host_.AddLine("");
}

void TextReport::OnInitialTable(const TableView& table) {
    host_.AddLine("Исходная таблица:");
    WriteTable(table);
}

void TextReport::OnBoundingRow(const BoundingRowStep& step) {
    // The largest sum S is written whether or not every iteration is.
    host_.AddLine(FloatToStr(step.sum, separator_));
    if (host_.PrintAllIterations()) {
        host_.AddLine("");
        host_.AddLine("Дополним еще одним ограничением:");
        WriteTable(step.table);
    }
}

void TextReport::OnPivot(const PivotStep& step) {
    if (!host_.PrintAllIterations()) return;
    WritePivotTrace(step.leaving, step.entering);
    host_.AddLine("");
    if (step.kind == PivotKind::DualSimplex) {
        WriteTable(step.table);
        host_.AddLine("");
    }
}

void TextReport::OnLNormalTable(const TableView& table) {
    if (!host_.PrintAllIterations()) return;
    host_.AddLine("l-нормальная таблица:");
    WriteTable(table);
}

void TextReport::OnCut(const CutStep& step) {
    if (host_.PrintAllIterations()) WriteCut(step.cut, step.table.n, step.cutVariable);
}

void TextReport::OnCutRowDropped(const TableView& table) {
    if (host_.PrintAllIterations()) WriteTable(table);
}

void TextReport::OnPassEnd(int /*pass*/) {
    if (cutLoopHasEmptyLine_) host_.AddLine("");
}

void TextReport::OnUnsolvable(const UnsolvableStep& /*step*/) { host_.ShowUnsolvable(); }

void TextReport::OnClosing(const ClosingStep& step) {
    if (!host_.PrintAllIterations()) {
        host_.AddLine("");
        WriteTable(step.table);
    }
    // The line that keeps a solve ended by a limit or by the user from reading as a result.
    std::string& line = line_;
    switch (step.end) {
        case SolveEnd::Cancelled: host_.AddLine("Решение прервано пользователем."); break;
        case SolveEnd::PassLimit:
        case SolveEnd::PivotLimit:
            line = step.end == SolveEnd::PassLimit
                       ? "Решение не завершено: достигнут предел числа отсечений ("
                       : "Решение не завершено: достигнут предел числа шагов симплекс-метода (";
            line += std::to_string(step.limit);
            line += ").";
            host_.AddLine(line);
            break;
        case SolveEnd::OutOfRange:
            host_.AddLine("Решение не завершено: числа в таблице вышли за пределы допустимого "
                          "диапазона.");
            break;
        case SolveEnd::Running:
        case SolveEnd::Unsolvable: break;
    }
    host_.AddLine("Значение целевой функции:");
    host_.AddLine(FloatToStr(step.value, separator_));
}

}  // namespace ilp
