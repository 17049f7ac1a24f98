// The report as a standalone LaTeX document for pdflatex (T2A fonts, UTF-8 input, Russian
// babel, from Debian's TeX Live): the same parts as the text report, each table a longtable
// (split across pages), numbers in math mode, the explanations as text when they are on. A table
// wider than kColumnsPerPart number columns is set as several parts of that many columns, each
// with the row labels, so that no table runs off the page. Written to a stream as the steps
// arrive; nothing holds the document.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "solver/explain.h"
#include "solver/steps.h"

namespace ilp {

/// Text for LaTeX: its special characters escaped, the mathematical signs of the explanations
/// (≤ ≥ − · ∈ Σ λ) in math mode, and variable names such as x12 as $x_{12}$.
std::string LatexText(std::string_view text);

class LatexReport : public SolveObserver {
public:
    /// Number columns (the column "1" included) of one part of a table.
    static constexpr std::int32_t kColumnsPerPart = 7;

    /// `allIterations` as "Выводить все итерации"; `explain` adds the explanations; every text
    /// comes in `language`.
    LatexReport(std::ostream& out, char separator, bool allIterations, bool explain,
                Language language = Language::Russian);

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnPivot(const PivotStep& step) override;
    void OnLNormalTable(const TableView& table) override;
    void OnCut(const CutStep& step) override;
    void OnCutRowDropped(const TableView& table) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnClosing(const ClosingStep& step) override;
    /// An output that can no longer be written ends the solve.
    bool CancelRequested() override { return !out_.good(); }
    bool WantsCutsInOriginalVariables() const override { return explain_.has_value(); }

    /// A paragraph written last, just before the document ends (the names the problem file
    /// gave its variables); escaped as every other text.
    void SetClosingNote(std::string text) { closingNote_ = std::move(text); }

    /// Ends the document if the solve did not (a solve that never started writes an empty one).
    void Finish();

private:
    void Begin();
    /// Rows [0, rows) of `rowAt(i)` labelled `labelAt(i)`, with the table's column labels.
    template <class RowAt, class LabelAt>
    void Rows(const TableView& table, std::int32_t rows, RowAt rowAt, LabelAt labelAt,
              std::string_view caption);
    void Table(const TableView& table, std::string_view caption);
    void Number(double value);
    void Paragraph(std::string_view text, bool bold = false);

    std::ostream& out_;
    char separator_;
    Language language_;
    bool allIterations_;
    std::optional<Explanations> explain_;
    bool begun_ = false;
    bool ended_ = false;
    bool unsolvableShown_ = false;
    std::string mantissa_;
    std::string closingNote_;
};

}  // namespace ilp
