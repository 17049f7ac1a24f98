// The text report: the writer that turns the steps of a solve into the report's lines, and the
// owner of every text of the report. Lines go to the SolverHost one by one as they are made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/language.h"
#include "solver/report_composer.h"
#include "solver/solver_host.h"
#include "solver/steps.h"

namespace ilp {

class TextReport;

/// The text report's markup: each part as lines to a SolverHost, as they are made.
class TextBackend : public ReportBackend {
public:
    TextBackend(SolverHost& host, char separator) : host_(host), separator_(separator) {}

    void Begin(std::string_view heading) override;
    void Table(const TableView& table, BlockTitle title) override;
    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override;
    void Trace(BlockTitle title, bool captionsTable) override;
    void Paragraph(BlockTitle title, ParagraphStyle style) override;
    void Blank() override { host_.AddLine(""); }
    void Unsolvable(std::string_view text, bool first) override;
    void Explanation(std::string_view text, bool atEnd) override;

    bool AllIterations() override { return host_.PrintAllIterations(); }
    bool HeadFull() override { return host_.ReportHeadFull(); }
    bool CancelRequested() override { return host_.CancelRequested(); }
    void PassStarted(int pass) override { host_.PassStarted(pass); }

private:
    friend class TextReport;
    // The table block: the heading line with the column labels, then each row between separator
    // lines; in exact mode fractions, each column as wide as its widest cell allows.
    void WriteTable(const TableView& table);
    void WriteExactTable(const TableView& table);
    // The block of one row labelled x<label> between separator lines.
    void WriteRow(const double* row, const Rational* exactRow, std::int32_t n, std::int32_t label);

    SolverHost& host_;
    char separator_;
    bool middleLeftOut_ = false;  // the explanations of the middle are left out
    std::string line_;            // the line being built, reused
    std::string separatorLine_;
};

namespace detail {
// Holds the text report's backend ahead of its composer, so that it is built first.
struct TextBackendHolder {
    TextBackendHolder(SolverHost& host, char separator) : textBackend(host, separator) {}
    TextBackend textBackend;
};
}  // namespace detail

class TextReport : private detail::TextBackendHolder, public ReportComposer {
public:
    /// Writes to `host` with `separator` as the decimal separator of the numbers. Whether every
    /// pivot, cut and table is written ("Выводить все итерации") is asked of the host at every
    /// step that depends on it. Every text comes in `language`; numbers and tables do not depend
    /// on it. `explain` adds the explanations, each a line starting with "» " after the report's
    /// part of its step; once the host's head is full (SolverHost::ReportHeadFull) the middle's
    /// explanations are left out with the middle, those of the end still come.
    TextReport(SolverHost& host, char separator, Language language = Language::Russian,
               bool explain = false)
        : detail::TextBackendHolder(host, separator),
          ReportComposer(textBackend, separator, explain, language) {}

    /// The table block of `table`: the heading line with the column labels, then each row
    /// between separator lines.
    void WriteTable(const TableView& table) { textBackend.WriteTable(table); }
    /// "Отсечение:" and the block of one row labelled with the cut's variable (in exact mode
    /// `exactRow` holds the row).
    void WriteCut(const double* row, std::int32_t n, std::int32_t cutVariable,
                  const Rational* exactRow = nullptr);
    /// The pivot trace line "(x<leaving> , x<entering>)".
    void WritePivotTrace(std::int32_t leaving, std::int32_t entering);
};

}  // namespace ilp
