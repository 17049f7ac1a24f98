#include "solver/html_report.h"

#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/report.h"
#include "solver/number_text.h"

namespace ilp {
namespace {

constexpr const char* kStyle =
    "body{font-family:'DejaVu Sans',Arial,sans-serif;margin:1.5em;color:#111;line-height:1.35}"
    "h1{font-size:1.3em}"
    "table{border-collapse:collapse;margin:0.4em 0 1.2em 0}"
    // One line that neither wraps in a narrow table nor widens its columns.
    "caption{caption-side:top;text-align:left;font-weight:bold;padding:0.2em 0;"
    "white-space:nowrap;contain:inline-size;overflow:visible}"
    "th,td{border:1px solid #999;padding:0.15em 0.5em;text-align:right;"
    "font-family:'DejaVu Sans Mono',monospace;white-space:nowrap}"
    "thead th{background:#e8eef6}"
    "tbody th{background:#f3f3f3}"
    "p.explain{background:#fff8dc;border-left:4px solid #d9a400;margin:0.3em 0;"
    "padding:0.2em 0.6em}"
    "p.result{font-weight:bold}"
    "p.warning{color:#a00000;font-weight:bold}";

}  // namespace

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

HtmlReport::HtmlReport(std::ostream& out, char separator, bool allIterations, bool explain,
                       Language language)
    : out_(out), separator_(separator), language_(language), allIterations_(allIterations) {
    if (explain)
        explain_.emplace([this](std::string_view text) { Paragraph(text, "explain"); }, separator,
                         allIterations, language);
}

void HtmlReport::Begin(std::string_view title) {
    begun_ = true;
    out_ << "<!DOCTYPE html>\n<html lang=\"" << LanguageCode(language_) << "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>"
         << HtmlEscape(title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
}

void HtmlReport::Paragraph(std::string_view text, std::string_view cssClass) {
    out_ << "<p";
    if (!cssClass.empty()) out_ << " class=\"" << cssClass << '"';
    out_ << '>' << HtmlEscape(text) << "</p>\n";
}

void HtmlReport::Cell(double value) {
    int exponent = 0;
    const bool scientific = ShortNumber(value, separator_, mantissa_, exponent);
    out_ << "<td>";
    for (char c : mantissa_) out_ << (c == '-' ? "\u2212" : std::string_view(&c, 1));
    if (scientific) out_ << "·10<sup>" << (exponent < 0 ? "\u2212" : "") << std::abs(exponent) << "</sup>";
    out_ << "</td>";
}

void HtmlReport::Table(const TableView& table, std::string_view caption) {
    out_ << "<table>";
    if (!caption.empty()) out_ << "<caption>" << HtmlEscape(caption) << "</caption>";
    out_ << "\n<thead><tr><th></th><th>1</th>";
    for (std::int32_t j = 1; j <= table.n; ++j)
        out_ << "<th>\u2212x" << table.colVar[static_cast<std::size_t>(j - 1)] << "</th>";
    out_ << "</tr></thead>\n<tbody>\n";
    for (std::int32_t i = 0; i < table.rows; ++i) {
        out_ << "<tr><th>x" << i << "</th>";
        const double* row = table.Row(i);
        for (std::int32_t j = 0; j <= table.n; ++j) Cell(row[j]);
        out_ << "</tr>\n";
    }
    out_ << "</tbody></table>\n";
}

void HtmlReport::OnOpening(const OpeningStep& step) {
    const std::string heading = step.method != nullptr ? MethodHeading(*step.method, language_) : "";
    if (!begun_) Begin(heading);
    out_ << "<h1>" << HtmlEscape(heading) << "</h1>\n";
    if (explain_) explain_->OnOpening(step);
}

void HtmlReport::OnInitialTable(const TableView& table) {
    Table(table, Text(Msg::CaptionInitialTable, language_));
    if (explain_) explain_->OnInitialTable(table);
}

void HtmlReport::OnBoundingRow(const BoundingRowStep& step) {
    Paragraph("S = " + FloatToStr(step.sum, separator_));
    if (!step.leftOut.empty()) Paragraph(LeftOutOfSumText(step.leftOut, language_));
    if (allIterations_)
        Table(step.table, Message(Msg::CaptionOneMoreConstraint, language_, {"x" + std::to_string(step.row)}));
    if (explain_) explain_->OnBoundingRow(step);
}

void HtmlReport::OnPivot(const PivotStep& step) {
    if (allIterations_) {
        const std::string leaving = "x" + std::to_string(step.leaving);
        const std::string entering = "x" + std::to_string(step.entering);
        const std::string trace = Message(Msg::CaptionPivot, language_,
                                          {"(" + leaving + " , " + entering + ")", leaving, entering});
        if (step.kind == PivotKind::DualSimplex)
            Table(step.table, trace);
        else
            Paragraph(trace, "result");
    }
    if (explain_) explain_->OnPivot(step);
}

void HtmlReport::OnLNormalTable(const TableView& table) {
    if (allIterations_) Table(table, Text(Msg::CaptionLNormalTable, language_));
    if (explain_) explain_->OnLNormalTable(table);
}

void HtmlReport::OnCut(const CutStep& step) {
    if (allIterations_) {
        out_ << "<table><caption>"
             << HtmlEscape(Message(Msg::CaptionCut, language_,
                                   {std::to_string(step.pass), "x" + std::to_string(step.generatingVariable)}))
             << "</caption>\n<thead><tr><th></th><th>1</th>";
        for (std::int32_t j = 1; j <= step.table.n; ++j)
            out_ << "<th>\u2212x" << step.table.colVar[static_cast<std::size_t>(j - 1)] << "</th>";
        out_ << "</tr></thead>\n<tbody><tr><th>x" << step.cutVariable << "</th>";
        for (std::int32_t j = 0; j <= step.table.n; ++j) Cell(step.cut[j]);
        out_ << "</tr></tbody></table>\n";
    }
    if (explain_) explain_->OnCut(step);
}

void HtmlReport::OnCutRowDropped(const TableView& table) {
    if (allIterations_) Table(table, Text(Msg::CaptionAfterCutPivot, language_));
}

void HtmlReport::OnUnsolvable(const UnsolvableStep& step) {
    if (!unsolvableShown_) Paragraph(Text(Msg::Unsolvable, language_), "warning");
    unsolvableShown_ = true;
    if (explain_) explain_->OnUnsolvable(step);
}

void HtmlReport::OnClosing(const ClosingStep& step) {
    if (!allIterations_) Table(step.table, Text(Msg::CaptionLastTable, language_));
    if (const std::optional<std::string> unfinished = UnfinishedText(step, language_))
        Paragraph(*unfinished, "warning");
    Paragraph(Message(Msg::ObjectiveValueIs, language_, {FloatToStr(step.value, separator_)}), "result");
    if (explain_) explain_->OnClosing(step);
    Finish();
}

void HtmlReport::Finish() {
    if (ended_) return;
    if (!begun_) Begin("");
    ended_ = true;
    if (!closingNote_.empty()) Paragraph(closingNote_);
    out_ << "</body>\n</html>\n";
    out_.flush();
}

}  // namespace ilp
