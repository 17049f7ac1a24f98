#include "report/html_report.h"

#include "texts/messages.h"
#include "algorithm/methods.h"
#include "algorithm/exact.h"
#include "texts/number_text.h"
#include "texts/exact_text.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    "p.warning{color:#a00000;font-weight:bold}"
    // The contents are written last, as the page streams, and shown first.
    "body{display:flex;flex-direction:column;align-items:flex-start}"
    "div.contents{order:-1}"
    "div.contents ul{margin:0.2em 0;padding-left:1.4em}"
    "h2{font-size:1.1em;margin:1em 0 0.3em 0}";

}  // namespace

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The runs between the characters escaped are copied whole.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '&' && c != '<' && c != '>' && c != '"') continue;
        out.append(text.substr(from, i - from));
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += "&quot;"; break;
        }
        from = i + 1;
    }
    out.append(text.substr(from));
    return out;
}

namespace {

// The page's markup.
class HtmlBackend final : public DocumentBackend {
public:
    using DocumentBackend::DocumentBackend;

    void Step(const StepMark& mark) override;

    void Table(const TableView& table, BlockTitle title) override {
        Open();
        Head(table, title.caption);
        out_ << '\n';
        for (std::int32_t i = 0; i < table.rows; ++i) {
            if (table.Exact()) {
                out_ << "<tr><th>x" << i << "</th>";
                const Rational* row = table.ExactRow(i);
                for (std::int32_t j = 0; j <= table.n; ++j) Cell(row[j]);
                out_ << "</tr>\n";
            } else {
                RowLine(i, table.Row(i), table.n, "</tr>\n");
            }
        }
        out_ << "</tbody></table>\n";
    }

    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override {
        Open();
        Head(table, title.caption);
        if (exactRow == nullptr) {
            RowLine(label, row, table.n, "</tr></tbody></table>\n");
            return;
        }
        out_ << "<tr><th>x" << label << "</th>";
        for (std::int32_t j = 0; j <= table.n; ++j) Cell(exactRow[j]);
        out_ << "</tr></tbody></table>\n";
    }

private:
    void Start(std::string_view title) override {
        out_ << "<!DOCTYPE html>\n<html lang=\"" << LanguageCode(language_) << "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>"
             << HtmlEscape(title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
    }

    void Heading(std::string_view heading) override {
        Open();
        out_ << "<h1>" << HtmlEscape(heading) << "</h1>\n";
    }
    void Para(std::string_view text, ParagraphStyle style) override {
        Open();
        const char* cssClass = style == ParagraphStyle::Result        ? "result"
                               : style == ParagraphStyle::Warning     ? "warning"
                               : style == ParagraphStyle::Explanation ? "explain"
                                                                      : nullptr;
        out_ << "<p";
        if (cssClass != nullptr) out_ << " class=\"" << cssClass << '"';
        out_ << '>' << HtmlEscape(text) << "</p>\n";
    }

    void Close() override;
    // The table's head: the caption and the column labels.
    void Head(const TableView& table, std::string_view caption);
    // A row of doubles, columns 0..n, labelled x<label>, then `end`: made whole in rowText_ and
    // appended at once.
    void RowLine(std::int32_t label, const double* row, std::int32_t n, std::string_view end);
    void Cell(const Rational& value);

    // The step's element, before its first part: a block that holds its parts, carrying the
    // step's anchor unless its heading does.
    void Open();
    void Shut();

    // The contents: the passes with their cuts, and the closing.
    struct ContentsEntry {
        std::string id;
        std::string title;
        std::vector<ContentsEntry> cuts;
    };
    std::vector<ContentsEntry> contents_;
    bool open_ = false;          // a step's block is open
    bool pending_ = false;       // a step began and has written nothing yet
    std::string pendingId_;      // its number, when its block carries the anchor
    std::string pendingTitle_;   // a cut's title, for the contents
    std::string rowText_;        // a row's text while it is made, its room kept
};

void HtmlBackend::Shut() {
    if (open_) out_ << "</div>\n";
    open_ = false;
}

void HtmlBackend::Step(const StepMark& mark) {
    Shut();
    pending_ = true;
    pendingId_ = mark.id.Text();
    pendingTitle_.clear();
    switch (mark.event) {
        case StepEvent::PassStarted:
            // The pass's heading carries its anchor; a pass whose steps are not written has none.
            pending_ = false;
            if (!AllIterations()) break;
            out_ << "<h2 id=\"step-" << pendingId_ << "\">" << HtmlEscape(mark.title) << "</h2>\n";
            contents_.push_back({pendingId_, std::string(mark.title), {}});
            break;
        case StepEvent::Closing:
            out_ << "<h2 id=\"step-" << pendingId_ << "\">" << HtmlEscape(mark.title) << "</h2>\n";
            contents_.push_back({pendingId_, std::string(mark.title), {}});
            pendingId_.clear();
            break;
        case StepEvent::Cut: pendingTitle_ = mark.title; break;
        default: break;
    }
}

void HtmlBackend::Open() {
    if (!pending_) return;
    pending_ = false;
    out_ << "<div class=\"step\"";
    if (!pendingId_.empty()) out_ << " id=\"step-" << pendingId_ << '"';
    out_ << ">\n";
    open_ = true;
    if (!pendingTitle_.empty()) {
        ContentsEntry cut{pendingId_, pendingTitle_, {}};
        if (contents_.empty())
            contents_.push_back(std::move(cut));
        else
            contents_.back().cuts.push_back(std::move(cut));
    }
}

void HtmlBackend::Close() {
    Shut();
    if (!contents_.empty()) {
        out_ << "<div class=\"contents\">\n<h2>" << HtmlEscape(Text(Msg::StepContents, language_))
             << "</h2>\n<ul>\n";
        const auto link = [this](const ContentsEntry& e) {
            out_ << "<a href=\"#step-" << e.id << "\">" << HtmlEscape(e.title) << "</a>";
        };
        for (const ContentsEntry& entry : contents_) {
            out_ << "<li>";
            link(entry);
            if (!entry.cuts.empty()) {
                out_ << "\n<ul>\n";
                for (const ContentsEntry& cut : entry.cuts) {
                    out_ << "<li>";
                    link(cut);
                    out_ << "</li>\n";
                }
                out_ << "</ul>\n";
            }
            out_ << "</li>\n";
        }
        out_ << "</ul>\n</div>\n";
    }
    out_ << "</body>\n</html>\n";
}

// The numbers' minus signs as the proper minus.
void AppendWithMinus(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '-')
            out += "\u2212";
        else
            out += c;
    }
}

char* Copy(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// The room of a cell: "<td>", the mantissa with the proper minus (3 bytes), "·10<sup>", the
// exponent with its minus, "</sup></td>" (at most 57 characters), and what the copy of fixed
// length below moves beyond the cell's end.
constexpr std::size_t kCellRoom = 96;

static_assert(7 + kFixedShortRoom <= kCellRoom);

// The cell of `value` written at `p`, which has kCellRoom bytes; returns its end. `separatorText`:
// the separator in kSeparatorTextRoom bytes. The mantissa is moved in one piece of
// kShortNumberMaxLength bytes whatever its length.
char* WriteCell(char* p, double value, char separator, const char* separatorText) {
    // Both zeros are "0", most cells of a table.
    if (value == 0) return Copy(p, "<td>0</td>");
    // Most of the others are written without an exponent: the minus, if any, then the magnitude.
    std::memcpy(p, "<td>\u2212", 7);
    if (char* end = WriteFixedShortMagnitude(p + (value < 0 ? 7 : 4), std::fabs(value), separatorText, 1))
        return Copy(end, "</td>");
    bool scientific = false;
    int exponent = 0;
    // The mantissa, and room to move it from its second byte in one piece.
    char number[2 * kShortNumberMaxLength];
    const char* end = WriteShortNumber(number, value, separator, scientific, exponent);
    p = Copy(p, "<td>");
    // A minus can only lead the mantissa.
    const char* digits = number;
    if (*digits == '-') {
        p = Copy(p, "\u2212");
        ++digits;
    }
    std::memcpy(p, digits, kShortNumberMaxLength);
    p += end - digits;
    if (scientific) {
        p = Copy(p, "·10<sup>");
        if (exponent < 0) p = Copy(p, "\u2212");
        p = std::to_chars(p, p + 8, std::abs(exponent)).ptr;
        p = Copy(p, "</sup>");
    }
    return Copy(p, "</td>");
}

void HtmlBackend::RowLine(std::int32_t label, const double* row, std::int32_t n,
                          std::string_view end) {
    constexpr std::string_view kStart = "<tr><th>x";
    constexpr std::string_view kLabelEnd = "</th>";
    // The label has at most 11 characters.
    const std::size_t room =
        kStart.size() + 11 + kLabelEnd.size() + kCellRoom * (static_cast<std::size_t>(n) + 1) + end.size();
    if (rowText_.size() < room) rowText_.resize(room);
    char* const start = rowText_.data();
    char* p = Copy(start, kStart);
    p = std::to_chars(p, p + 11, label).ptr;
    p = Copy(p, kLabelEnd);
    char separatorText[kSeparatorTextRoom] = {separator_};
    for (std::int32_t j = 0; j <= n; ++j) p = WriteCell(p, row[j], separator_, separatorText);
    p = Copy(p, end);
    out_ << std::string_view(start, static_cast<std::size_t>(p - start));
}

void HtmlBackend::Cell(const Rational& value) {
    std::string& out = out_.Text();
    out += "<td>";
    AppendWithMinus(out, RationalText(value));
    out += "</td>";
}

void HtmlBackend::Head(const TableView& table, std::string_view caption) {
    out_ << "<table>";
    if (!caption.empty()) out_ << "<caption>" << HtmlEscape(caption) << "</caption>";
    out_ << "\n<thead><tr><th></th><th>1</th>";
    for (std::int32_t j = 1; j <= table.n; ++j)
        out_ << "<th>\u2212x" << table.colVar[static_cast<std::size_t>(j - 1)] << "</th>";
    out_ << "</tr></thead>\n<tbody>";
}

}  // namespace

HtmlReport::HtmlReport(std::ostream& out, char separator, bool allIterations, bool explain,
                       Language language)
    : DocumentReport(std::make_unique<HtmlBackend>(out, separator, allIterations, language), separator,
                     explain, language) {}

}  // namespace ilp
