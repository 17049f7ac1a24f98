/*
 * Writes the report as one HTML page straight to the output stream, with nothing of it kept in
 * memory. Start writes the doctype, the head and the inline style once; the first Begin or End
 * triggers it, and End closes body and html once. A table is its head from Head, then one row per
 * table row, each cell taken from the exact rationals when the view has them and from doubles
 * otherwise, with ASCII minus signs shown as the Unicode minus. Paragraph classes explain, result
 * and warning select the matching rules in kStyle, and all caller text passes through HtmlEscape.
 */
#include "solver/html_report.h"

#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/exact.h"
#include "solver/number_text.h"

namespace ilp {
namespace {

// The style sheet that Start puts in the page's head. Number cells are right-aligned, monospaced
// and never wrap, and the three paragraph classes match the class names that the Paragraph
// overloads write.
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

// Only these four characters become entities. Every other byte, including multi-byte UTF-8, is
// copied unchanged, so the result is at least as long as the input, which is why the reserve uses
// the input size.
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

// The title is escaped, but the style sheet is written raw because it is a fixed constant.
void HtmlBackend::Start(std::string_view title) {
    begun_ = true;
    out_ << "<!DOCTYPE html>\n<html lang=\"" << LanguageCode(language_) << "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>"
         << HtmlEscape(title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
}

void HtmlBackend::Begin(std::string_view heading) {
    // Only the first Begin opens the page, so its heading also becomes the page title. Later Begin
    // calls add only another h1.
    if (!begun_) Start(heading);
    out_ << "<h1>" << HtmlEscape(heading) << "</h1>\n";
}

void HtmlBackend::Paragraph(std::string_view text, std::string_view cssClass) {
    out_ << "<p";
    // An empty class writes no class attribute, so the paragraph gets the browser's default style.
    if (!cssClass.empty()) out_ << " class=\"" << cssClass << '"';
    out_ << '>' << HtmlEscape(text) << "</p>\n";
}

void HtmlBackend::Cell(double value) {
    int exponent = 0;
    // ShortNumber fills the reused mantissa_ buffer and reports whether an exponent follows. For
    // example, a mantissa "-1.5" with exponent -3 is written as "−1.5·10<sup>−3</sup>".
    const bool scientific = ShortNumber(value, separator_, mantissa_, exponent);
    out_ << "<td>";
    // Each '-' becomes U+2212 so that the minus matches the width of the digits. All other
    // characters are written one byte at a time.
    for (char c : mantissa_) out_ << (c == '-' ? "\u2212" : std::string_view(&c, 1));
    if (scientific) out_ << "·10<sup>" << (exponent < 0 ? "\u2212" : "") << std::abs(exponent) << "</sup>";
    out_ << "</td>";
}

void HtmlBackend::Cell(const Rational& value) {
    const std::string text = RationalText(value);
    out_ << "<td>";
    for (char c : text) out_ << (c == '-' ? "\u2212" : std::string_view(&c, 1));
    out_ << "</td>";
}

void HtmlBackend::Head(const TableView& table, std::string_view caption) {
    out_ << "<table>";
    if (!caption.empty()) out_ << "<caption>" << HtmlEscape(caption) << "</caption>";
    // An empty corner cell sits above the row labels, and the column "1" holds the free terms.
    // Columns 1..n follow, labelled −x with the variable from colVar[j-1]. That gives n+2 header
    // cells, matching the label plus the n+1 cells of each row.
    out_ << "\n<thead><tr><th></th><th>1</th>";
    for (std::int32_t j = 1; j <= table.n; ++j)
        out_ << "<th>\u2212x" << table.colVar[static_cast<std::size_t>(j - 1)] << "</th>";
    out_ << "</tr></thead>\n<tbody>";
}

void HtmlBackend::Table(const TableView& table, BlockTitle title) {
    Head(table, title.caption);
    out_ << '\n';
    for (std::int32_t i = 0; i < table.rows; ++i) {
        out_ << "<tr><th>x" << i << "</th>";
        // A view that is exact is read through ExactRow, so the cells show fractions as
        // RationalText writes them rather than rounded doubles.
        if (table.Exact()) {
            const Rational* row = table.ExactRow(i);
            for (std::int32_t j = 0; j <= table.n; ++j) Cell(row[j]);
        } else {
            const double* row = table.Row(i);
            for (std::int32_t j = 0; j <= table.n; ++j) Cell(row[j]);
        }
        out_ << "</tr>\n";
    }
    out_ << "</tbody></table>\n";
}

void HtmlBackend::Row(const TableView& table, const double* row, const Rational* exactRow,
                      std::int32_t label, BlockTitle title) {
    // A single-row table gets the same head as a full table. The tbody opened by Head is closed
    // right after the one row.
    Head(table, title.caption);
    out_ << "<tr><th>x" << label << "</th>";
    for (std::int32_t j = 0; j <= table.n; ++j) {
        if (exactRow != nullptr)
            Cell(exactRow[j]);
        else
            Cell(row[j]);
    }
    out_ << "</tr></tbody></table>\n";
}

void HtmlBackend::Trace(BlockTitle title, bool captionsTable) {
    // When the caption already titles a table, it is not repeated as a separate result paragraph.
    if (!captionsTable) Paragraph(title.caption, "result");
}

void HtmlBackend::Paragraph(BlockTitle title, ParagraphStyle style) {
    // An empty caption writes nothing. A style other than Result or Warning falls through to an
    // unclassed paragraph.
    if (title.caption.empty()) return;
    Paragraph(title.caption, style == ParagraphStyle::Result    ? "result"
                             : style == ParagraphStyle::Warning ? "warning"
                                                                : "");
}

void HtmlBackend::Unsolvable(std::string_view text, bool first) {
    // Only the first unsolvable notice is shown. Later ones are dropped.
    if (first) Paragraph(text, "warning");
}

// The atEnd flag does not change where or how the explanation is written.
void HtmlBackend::Explanation(std::string_view text, bool /*atEnd*/) { Paragraph(text, "explain"); }

void HtmlBackend::End() {
    // Repeated End calls write nothing more. If nothing was written before, Start("") first emits
    // an empty page, so the output is still a complete document.
    if (ended_) return;
    if (!begun_) Start("");
    ended_ = true;
    out_ << "</body>\n</html>\n";
    out_.flush();
}

}  // namespace ilp
