// The report as one self-contained HTML page (inline CSS, no scripts, no outside resources,
// UTF-8): the same parts as the text report, each table an HTML table with its column and row
// labels, pivots and cuts as the tables' captions, and the explanations as paragraphs when they
// are on. Written to a stream as the steps arrive; nothing holds the page.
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

/// `text` with &, <, > and " written as entities.
std::string HtmlEscape(std::string_view text);

class HtmlReport : public SolveObserver {
public:
    /// `allIterations` as "Выводить все итерации"; `explain` adds the explanations; every text
    /// comes in `language`.
    HtmlReport(std::ostream& out, char separator, bool allIterations, bool explain,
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

    /// A paragraph written last, just before the page ends (the names the problem file gave
    /// its variables); escaped as every other text.
    void SetClosingNote(std::string text) { closingNote_ = std::move(text); }

    /// Ends the page if the solve did not (a solve that never started writes an empty page).
    void Finish();

private:
    void Begin(std::string_view title);
    void Table(const TableView& table, std::string_view caption);
    void Cell(double value);
    void Paragraph(std::string_view text, std::string_view cssClass = {});

    std::ostream& out_;
    char separator_;
    Language language_;
    bool allIterations_;
    std::optional<Explanations> explain_;
    bool begun_ = false;
    bool ended_ = false;
    bool unsolvableShown_ = false;
    std::string pendingCaption_;  // the caption of the next table (a pivot's)
    std::string closingNote_;
    std::string mantissa_;
};

}  // namespace ilp
