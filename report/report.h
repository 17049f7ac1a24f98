// The text report: the report's composer (report/report_composer.h) with the text's markup, the
// report's lines going to the SolverHost one by one as they are made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "texts/language.h"
#include "report/report_composer.h"
#include "report/solver_host.h"
#include "algorithm/steps.h"

namespace ilp {

class TextReport : public ReportComposer {
public:
    /// Writes to `host` with `separator` as the decimal separator of the numbers. Whether every
    /// pivot, cut and table is written ("Выводить все итерации") is asked of the host at every
    /// step that depends on it. Every text comes in `language`; numbers and tables do not depend
    /// on it. `explain` adds the explanations, each a line starting with "» " after the report's
    /// part of its step; once the host's head is full (SolverHost::ReportHeadFull) the middle's
    /// explanations are left out with the middle, those of the end still come.
    TextReport(SolverHost& host, char separator, Language language = Language::Russian,
               bool explain = false);

    /// The table block of `table`: the heading line with the column labels, then each row
    /// between separator lines.
    void WriteTable(const TableView& table);
    /// "Отсечение:" and the block of one row labelled with the cut's variable (in exact mode
    /// `exactRow` holds the row).
    void WriteCut(const double* row, std::int32_t n, std::int32_t cutVariable,
                  const Rational* exactRow = nullptr);
    /// The pivot trace line "(x<leaving> , x<entering>)".
    void WritePivotTrace(std::int32_t leaving, std::int32_t entering);
};

}  // namespace ilp
