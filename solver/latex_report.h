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

#include "solver/report_composer.h"
#include "solver/steps.h"

namespace ilp {

/// Text for LaTeX: its special characters escaped, the mathematical signs of the explanations
/// (≤ ≥ − · ∈ Σ λ) in math mode, variable names such as x12 as $x_{12}$ and indexed letters such
/// as a_j or x_0 as $a_{j}$.
std::string LatexText(std::string_view text);

/// The LaTeX document's markup. A table wider than kColumnsPerPart number columns is set as
/// several parts of that many columns, each with the row labels.
class LatexBackend : public ReportBackend {
public:
    /// Number columns (the column "1" included) of one part of a table.
    static constexpr std::int32_t kColumnsPerPart = 7;

    LatexBackend(std::ostream& out, char separator, bool allIterations, Language language)
        : out_(out), separator_(separator), language_(language), allIterations_(allIterations) {}

    void Begin(std::string_view heading) override;
    void Table(const TableView& table, BlockTitle title) override;
    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override;
    void Trace(BlockTitle title, bool captionsTable) override;
    void Paragraph(BlockTitle title, ParagraphStyle style) override;
    void Unsolvable(std::string_view text, bool first) override;
    void Explanation(std::string_view text, bool atEnd) override;
    void End() override;

    bool AllIterations() override { return allIterations_; }
    /// An output that can no longer be written ends the solve.
    bool CancelRequested() override { return !out_.good(); }

private:
    void Start();
    /// Rows [0, rows) of the table: row i has the label `labelAt(i)` and its cells are written
    /// by `cellAt(i, j)`; the table's column labels.
    template <class CellAt, class LabelAt>
    void Rows(const TableView& table, std::int32_t rows, CellAt cellAt, LabelAt labelAt,
              std::string_view caption);
    void Number(double value);
    void Number(const Rational& value);
    void Paragraph(std::string_view text, bool bold);

    std::ostream& out_;
    char separator_;
    Language language_;
    bool allIterations_;
    bool begun_ = false;
    bool ended_ = false;
    std::string mantissa_;
};

namespace detail {
struct LatexBackendHolder {
    LatexBackendHolder(std::ostream& out, char separator, bool allIterations, Language language)
        : latexBackend(out, separator, allIterations, language) {}
    LatexBackend latexBackend;
};
}  // namespace detail

class LatexReport : private detail::LatexBackendHolder, public ReportComposer {
public:
    /// Number columns (the column "1" included) of one part of a table.
    static constexpr std::int32_t kColumnsPerPart = LatexBackend::kColumnsPerPart;

    /// `allIterations` as "Выводить все итерации"; `explain` adds the explanations; every text
    /// comes in `language`.
    LatexReport(std::ostream& out, char separator, bool allIterations, bool explain,
                Language language = Language::Russian)
        : detail::LatexBackendHolder(out, separator, allIterations, language),
          ReportComposer(latexBackend, separator, explain, language) {}

    /// Ends the document if the solve did not (a solve that never started writes an empty one).
    void Finish() { latexBackend.End(); }
};

}  // namespace ilp
