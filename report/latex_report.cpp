#include "report/latex_report.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdlib>

#include "texts/messages.h"
#include "algorithm/methods.h"
#include "algorithm/exact.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// The preamble up to the language's part.
constexpr const char* kPreambleStart =
    "\\documentclass[a4paper,10pt]{article}\n";
// Russian: Cyrillic fonts and Russian hyphenation. English needs no Cyrillic (method names and
// every English text are Latin), so it keeps TeX's standard fonts.
constexpr const char* kRussianPackages =
    "\\usepackage[T2A]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[russian]{babel}\n";
constexpr const char* kEnglishPackages =
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[english]{babel}\n";
constexpr const char* kPreambleEnd =
    "\\usepackage[margin=2cm]{geometry}\n"
    "\\usepackage{longtable}\n"
    "\\setlength{\\tabcolsep}{3pt}\n"
    "\\setlength{\\LTcapwidth}{\\textwidth}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.4em}\n"
    "\\sloppy\n"
    "\\begin{document}\n";

bool AsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LatexText(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"≤", "$\\le$"},   {"≥", "$\\ge$"},     {"−", "$-$"},          {"·", "$\\cdot$"},
        {"∈", "$\\in$"},   {"Σ", "$\\Sigma$"},  {"λ", "$\\lambda$"},   {"…", "\\ldots{}"},
    };
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [sign, latex] : kSigns) {
            if (text.substr(i, sign.size()) == sign) {
                out += latex;
                i += sign.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = text[i];
        // x12 -> $x_{12}$ where x starts a word.
        if (c == 'x' && i + 1 < text.size() && Digit(text[i + 1]) &&
            (i == 0 || !AsciiLetter(text[i - 1]))) {
            std::size_t k = i + 1;
            while (k < text.size() && Digit(text[k])) ++k;
            out += "$x_{";
            out += text.substr(i + 1, k - i - 1);
            out += "}$";
            i = k;
            continue;
        }
        // a_j, x_0 -> $a_{j}$ where the letter is a word of its own.
        if (AsciiLetter(c) && i + 2 < text.size() && text[i + 1] == '_' &&
            (AsciiLetter(text[i + 2]) || Digit(text[i + 2])) && (i == 0 || !AsciiLetter(text[i - 1]))) {
            std::size_t k = i + 2;
            while (k < text.size() && (AsciiLetter(text[k]) || Digit(text[k]))) ++k;
            out += '$';
            out += c;
            out += "_{";
            out += text.substr(i + 2, k - i - 2);
            out += "}$";
            i = k;
            continue;
        }
        switch (c) {
            case '\\': out += "\\textbackslash{}"; break;
            case '{': out += "\\{"; break;
            case '}': out += "\\}"; break;
            case '_': out += "\\_"; break;
            case '%': out += "\\%"; break;
            case '&': out += "\\&"; break;
            case '#': out += "\\#"; break;
            case '$': out += "\\$"; break;
            case '^': out += "\\^{}"; break;
            case '~': out += "\\~{}"; break;
            case '<': out += "$<$"; break;
            case '>': out += "$>$"; break;
            case '|': out += "$|$"; break;
            case '"': out += "\\textquotedbl{}"; break;
            default: out += c;
        }
        ++i;
    }

    // Neighbouring formulas ("$-$$x_{4}$") merged into one, so that no "$$" is left.
    std::string merged;
    merged.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '$' && i + 1 < out.size() && out[i + 1] == '$' &&
            (i == 0 || out[i - 1] != '\\')) {
            // A command such as \cdot before a letter keeps a blank between them.
            if (i > 0 && AsciiLetter(out[i - 1]) && i + 2 < out.size() && AsciiLetter(out[i + 2]))
                merged += ' ';
            ++i;
            continue;
        }
        merged += out[i];
    }
    return merged;
}

namespace {

// The document's markup. A table wider than kColumnsPerPart number columns is set as several
// parts of that many columns, each with the row labels.
class LatexBackend final : public DocumentBackend {
public:
    using DocumentBackend::DocumentBackend;

    void Step(const StepMark& mark) override;

    void Table(const TableView& table, BlockTitle title) override {
        Open();
        const auto label = [](std::int32_t i) { return i; };
        if (table.Exact())
            Rows(table, table.rows, [&](std::int32_t i, std::int32_t j) { Number(table.ExactRow(i)[j]); },
                 label, title.caption);
        else
            Rows(table, table.rows, [&](std::int32_t i, std::int32_t j) { Number(table.Row(i)[j]); },
                 label, title.caption);
    }

    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override {
        Open();
        Rows(table, 1,
             [&](std::int32_t, std::int32_t j) {
                 if (exactRow != nullptr)
                     Number(exactRow[j]);
                 else
                     Number(row[j]);
             },
             [&](std::int32_t) { return label; }, title.caption);
    }

private:
    static constexpr std::int32_t kColumnsPerPart = LatexReport::kColumnsPerPart;

    void Start(std::string_view /*title*/) override {
        out_ << kPreambleStart
             << (language_ == Language::English ? kEnglishPackages : kRussianPackages) << kPreambleEnd;
    }

    void Heading(std::string_view heading) override {
        Open();
        out_ << "\\section*{" << LatexText(heading) << "}\n\n";
        // The passes, their cuts and the closing; pdflatex fills it in on its second run.
        if (!contents_) out_ << "\\tableofcontents\n\n";
        contents_ = true;
    }

    void Para(std::string_view text, ParagraphStyle style) override {
        Open();
        const bool bold = style == ParagraphStyle::Result || style == ParagraphStyle::Warning;
        if (bold) out_ << "\\textbf{";
        out_ << LatexText(text);
        if (bold) out_ << '}';
        out_ << "\n\n";
    }

    // An empty document is not an error to LaTeX, but says nothing either.
    void Close() override { out_ << "\\mbox{}\n\\end{document}\n"; }
    // Rows [0, rows) of the table: row i has the label `labelAt(i)` and its cells are written by
    // `cellAt(i, j)`; the table's column labels.
    template <class CellAt, class LabelAt>
    void Rows(const TableView& table, std::int32_t rows, CellAt cellAt, LabelAt labelAt,
              std::string_view caption);
    void Number(double value);
    void Number(const Rational& value);

    // Before a step's first part: its label, and a cut's line in the contents.
    void Open();

    bool contents_ = false;     // the table of contents is written
    bool pending_ = false;      // a step began and has written nothing yet
    std::string pendingId_;
    std::string pendingTitle_;  // a cut's title, for the contents
    std::string separatorText_;  // the decimal separator in a number, set once
};

void LatexBackend::Step(const StepMark& mark) {
    pending_ = true;
    pendingId_ = mark.id.Text();
    pendingTitle_.clear();
    const auto heading = [&] {
        const std::string title = LatexText(mark.title);
        out_ << "\\subsection*{" << title << "}\\addcontentsline{toc}{subsection}{" << title
             << "}\\label{step-" << pendingId_ << "}\n\n";
        pending_ = false;
    };
    switch (mark.event) {
        case StepEvent::PassStarted:
            // A pass whose steps are not written has no heading.
            pending_ = false;
            if (AllIterations()) heading();
            break;
        case StepEvent::Closing: heading(); break;
        case StepEvent::Cut: pendingTitle_ = mark.title; break;
        default: break;
    }
}

void LatexBackend::Open() {
    if (!pending_) return;
    pending_ = false;
    out_ << "\\label{step-" << pendingId_ << "}\n";
    if (!pendingTitle_.empty())
        out_ << "\\addcontentsline{toc}{subsubsection}{" << LatexText(pendingTitle_) << "}\n";
}

}  // namespace

LatexReport::LatexReport(std::ostream& out, char separator, bool allIterations, bool explain,
                         Language language)
    : DocumentReport(std::make_unique<LatexBackend>(out, separator, allIterations, language), separator,
                     explain, language) {}

namespace {

void LatexBackend::Number(double value) {
    std::string& out = out_.Text();
    // Both zeros are "0", most cells of a table.
    if (value == 0) {
        out.append(std::string_view("$0$"));
        return;
    }
    // The separator in braces: LatexText makes at most 16 characters of one.
    if (separatorText_.empty())
        separatorText_ = '{' + LatexText(std::string_view(&separator_, 1)) + '}';
    char cell[64];
    // "$", the mantissa with the separator in braces (it holds one at most), "\\cdot 10^{",
    // the exponent, "}$": at most 13 + 18 + 16 characters.
    bool scientific = false;
    int exponent = 0;
    char number[kShortNumberMaxLength];
    const char* end = WriteShortNumber(number, value, separator_, scientific, exponent);
    char* p = cell;
    *p++ = '$';
    const char* separator =
        Digit(separator_) || separator_ == '-'
            ? nullptr
            : static_cast<const char*>(std::memchr(number, separator_, static_cast<std::size_t>(end - number)));
    if (separator == nullptr) separator = end;
    std::memcpy(p, number, static_cast<std::size_t>(separator - number));
    p += separator - number;
    if (separator != end) {
        std::memcpy(p, separatorText_.data(), separatorText_.size());
        p += separatorText_.size();
        std::memcpy(p, separator + 1, static_cast<std::size_t>(end - separator - 1));
        p += end - separator - 1;
    }
    if (scientific) {
        constexpr std::string_view kTimes = "\\cdot 10^{";
        std::memcpy(p, kTimes.data(), kTimes.size());
        p += kTimes.size();
        p = std::to_chars(p, p + 8, exponent).ptr;
        *p++ = '}';
    }
    *p++ = '$';
    out.append(cell, p);
}

void LatexBackend::Number(const Rational& value) {
    const mpz_class numerator = abs(value.get_num());
    out_ << '$';
    if (sgn(value) < 0) out_ << '-';
    if (IsInteger(value))
        out_ << numerator.get_str();
    else
        out_ << "\\frac{" << numerator.get_str() << "}{" << value.get_den().get_str() << '}';
    out_ << '$';
}

template <class CellAt, class LabelAt>
void LatexBackend::Rows(const TableView& table, std::int32_t rows, CellAt cellAt, LabelAt labelAt,
                        std::string_view caption) {
    const std::int32_t columns = table.n + 1;
    const std::int32_t parts = (columns + kColumnsPerPart - 1) / kColumnsPerPart;
    const std::string captionText = caption.empty() ? std::string() : LatexText(caption);
    for (std::int32_t part = 0; part < parts; ++part) {
        const std::int32_t first = part * kColumnsPerPart;
        const std::int32_t last = std::min(columns, first + kColumnsPerPart) - 1;
        out_ << "\\begingroup\\footnotesize\n\\begin{longtable}{|r|";
        for (std::int32_t j = first; j <= last; ++j) out_ << "r|";
        out_ << "}\n";
        // An unnumbered caption, which does not widen the columns.
        if (!caption.empty()) {
            out_ << "\\caption*{\\normalsize\\bfseries " << captionText;
            if (parts > 1)
                out_ << ' ' << LatexText(Message(Msg::LatexColumnsPart, language_,
                                                 {std::to_string(part + 1), std::to_string(parts)}));
            out_ << "}\\\\\n";
        }
        out_ << "\\hline\n";
        for (std::int32_t j = first; j <= last; ++j) {
            out_ << " & ";
            if (j == 0)
                out_ << "$1$";
            else
                out_ << "$-x_{" << table.colVar[static_cast<std::size_t>(j - 1)] << "}$";
        }
        out_ << "\\\\\n\\hline\n\\endhead\n";
        for (std::int32_t i = 0; i < rows; ++i) {
            out_ << "$x_{" << labelAt(i) << "}$";
            for (std::int32_t j = first; j <= last; ++j) {
                out_ << " & ";
                cellAt(i, j);
            }
            out_ << "\\\\ \\hline\n";
        }
        out_ << "\\end{longtable}\n\\endgroup\n\n";
    }
}

}  // namespace

}  // namespace ilp
