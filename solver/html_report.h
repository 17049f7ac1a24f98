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

#include "solver/report_composer.h"
#include "solver/steps.h"

namespace ilp {

/// `text` with &, <, > and " written as entities.
std::string HtmlEscape(std::string_view text);

/// The HTML page's markup.
class HtmlBackend : public ReportBackend {
public:
    HtmlBackend(std::ostream& out, char separator, bool allIterations, Language language)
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
    void Start(std::string_view title);
    // The table's head: the caption and the column labels.
    void Head(const TableView& table, std::string_view caption);
    void Cell(double value);
    void Cell(const Rational& value);
    void Paragraph(std::string_view text, std::string_view cssClass);

    std::ostream& out_;
    char separator_;
    Language language_;
    bool allIterations_;
    bool begun_ = false;
    bool ended_ = false;
    std::string mantissa_;
};

namespace detail {
struct HtmlBackendHolder {
    HtmlBackendHolder(std::ostream& out, char separator, bool allIterations, Language language)
        : htmlBackend(out, separator, allIterations, language) {}
    HtmlBackend htmlBackend;
};
}  // namespace detail

class HtmlReport : private detail::HtmlBackendHolder, public ReportComposer {
public:
    /// `allIterations` as "Выводить все итерации"; `explain` adds the explanations; every text
    /// comes in `language`.
    HtmlReport(std::ostream& out, char separator, bool allIterations, bool explain,
               Language language = Language::Russian)
        : detail::HtmlBackendHolder(out, separator, allIterations, language),
          ReportComposer(htmlBackend, separator, explain, language) {}

    /// Ends the page if the solve did not (a solve that never started writes an empty page).
    void Finish() { htmlBackend.End(); }
};

}  // namespace ilp
