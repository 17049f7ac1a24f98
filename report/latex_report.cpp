#include "report/latex_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <vector>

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

// The bytes LatexText copies as they are wherever they stand (but before a "_"): not the first
// byte of a sign it replaces, not the "x" of a variable, none it escapes.
constexpr auto kPlainByte = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0; c < plain.size(); ++c) plain[c] = true;
    for (unsigned char c : std::string_view("x\\{}_%&#$^~<>|\""))
        plain[c] = false;
    // The first bytes of ≤ ≥ − · ∈ Σ λ and … in UTF-8.
    plain[0xE2] = plain[0xC2] = plain[0xCE] = false;
    return plain;
}();

}  // namespace

std::string LatexText(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"≤", "$\\le$"},   {"≥", "$\\ge$"},     {"−", "$-$"},          {"·", "$\\cdot$"},
        {"∈", "$\\in$"},   {"Σ", "$\\Sigma$"},  {"λ", "$\\lambda$"},   {"…", "\\ldots{}"},
    };
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size();) {
        // A run of bytes that stay as they are is copied at once: it ends before a byte that
        // may begin a sign or a formula or needs escaping, and before a byte followed by "_".
        std::size_t run = i;
        while (run < text.size() && kPlainByte[static_cast<unsigned char>(text[run])] &&
               (run + 1 == text.size() || text[run + 1] != '_'))
            ++run;
        if (run != i) {
            out.append(text.substr(i, run - i));
            i = run;
            continue;
        }
        bool replaced = false;
        // Every sign begins with a byte beyond ASCII.
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            for (const auto& [sign, latex] : kSigns) {
                if (text.substr(i, sign.size()) == sign) {
                    out += latex;
                    i += sign.size();
                    replaced = true;
                    break;
                }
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
    if (out.find("$$") == std::string::npos) return out;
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
        if (table.Exact())
            Rows(table, table.rows,
                 [&](std::int32_t i, std::int32_t first, std::int32_t last) {
                     ExactRowLine(i, table.ExactRow(i), first, last);
                 },
                 title.caption);
        else
            Rows(table, table.rows,
                 [&](std::int32_t i, std::int32_t first, std::int32_t last) {
                     RowLine(i, table.Row(i), first, last);
                 },
                 title.caption);
    }

    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override {
        Open();
        Rows(table, 1,
             [&](std::int32_t, std::int32_t first, std::int32_t last) {
                 if (exactRow != nullptr)
                     ExactRowLine(label, exactRow, first, last);
                 else
                     RowLine(label, row, first, last);
             },
             title.caption);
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
    // Rows [0, rows) of the table, each part's line of row i written by `rowAt(i, first, last)`
    // (columns first..last); the table's column labels.
    template <class RowAt>
    void Rows(const TableView& table, std::int32_t rows, RowAt rowAt, std::string_view caption);
    // A part's line of a row labelled x<label>: columns first..last of `row`. The doubles' line
    // is made whole in rowText_ and appended at once.
    void RowLine(std::int32_t label, const double* row, std::int32_t first, std::int32_t last);
    void ExactRowLine(std::int32_t label, const Rational* row, std::int32_t first, std::int32_t last);
    void Number(const Rational& value);

    // Before a step's first part: its label, and a cut's line in the contents.
    void Open();

    bool contents_ = false;     // the table of contents is written
    bool pending_ = false;      // a step began and has written nothing yet
    std::string pendingId_;
    std::string pendingTitle_;  // a cut's title, for the contents
    std::string separatorText_;  // the decimal separator in a number, set once, in kSeparatorRoom
    std::size_t separatorLength_ = 0;  // its length; 0 when it is left as it is
    std::string fixedSeparatorText_;   // in a number without an exponent, in kSeparatorRoom
    std::size_t fixedSeparatorLength_ = 0;
    std::string rowText_;        // a row's line while it is made, its room kept
    // "part k of n" in a caption, for each part of the last number of parts met (the tables of
    // a solve have one width or two).
    const std::string& PartText(std::int32_t part, std::int32_t parts) {
        if (static_cast<std::int32_t>(partTexts_.size()) != parts) {
            partTexts_.clear();
            for (std::int32_t k = 1; k <= parts; ++k)
                partTexts_.push_back(LatexText(
                    Message(Msg::LatexColumnsPart, language_, {std::to_string(k), std::to_string(parts)})));
        }
        return partTexts_[static_cast<std::size_t>(part)];
    }
    std::vector<std::string> partTexts_;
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

// The room of a cell with its " & ": " & $", the mantissa with the separator in braces (it holds
// one at most, LatexText makes at most 16 characters of it), "\\cdot 10^{", the exponent, "}$",
// and what the copies of fixed length below move beyond the cell's end.
constexpr std::size_t kCellRoom = 128;
// The separator's text is kept in this many bytes, so that it is copied in one move of a length
// known to the compiler.
constexpr std::size_t kSeparatorRoom = 32;
static_assert(kSeparatorRoom == kSeparatorTextRoom && 5 + kFixedShortRoom <= kCellRoom);

char* Copy(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// " & " and the cell of `value` at `p`, which has kCellRoom bytes; `separatorText`: the
// separator in braces in kSeparatorRoom bytes, of `separatorLength`, which is 0 when a separator
// in the mantissa cannot be told from its digits and minus (it is then left as it is);
// `fixedSeparatorText`: the separator's text in a number without an exponent (the one in braces,
// or the separator itself where it is left as it is), in kSeparatorTextRoom bytes, of
// `fixedSeparatorLength`. The mantissa is moved in one piece of kShortNumberMaxLength bytes
// whatever its length. Returns the end.
char* WriteCell(char* p, double value, char separator, const char* separatorText,
                std::size_t separatorLength, const char* fixedSeparatorText,
                std::size_t fixedSeparatorLength) {
    // Both zeros are "0", most cells of a table.
    if (value == 0) return Copy(p, " & $0$");
    // Most of the others are written without an exponent: the minus, if any, then the magnitude
    // with its separator in place.
    std::memcpy(p, " & $-", 5);
    if (char* end = WriteFixedShortMagnitude(p + 4 + (value < 0 ? 1 : 0), std::fabs(value),
                                             fixedSeparatorText, fixedSeparatorLength)) {
        *end = '$';
        return end + 1;
    }
    bool scientific = false;
    int exponent = 0;
    // The mantissa, and room to move it from any point within it in whole pieces.
    char number[2 * kShortNumberMaxLength];
    char* separatorAt = nullptr;
    const char* end = WriteShortNumber(number, value, separator, scientific, exponent, separatorAt);
    const auto length = static_cast<std::size_t>(end - number);
    p = Copy(p, " & $");
    std::memcpy(p, number, kShortNumberMaxLength);
    std::size_t at = separatorLength == 0 || separatorAt == nullptr ? length : static_cast<std::size_t>(separatorAt - number);
    // "NAN", "INF" and "-INF" have no separator, but a letter of theirs may be taken for one.
    if (separatorLength != 0 && !std::isfinite(value)) {
        at = 0;
        while (at != length && number[at] != separator) ++at;
    }
    if (at == length) {
        p += length;
    } else {
        std::memcpy(p + at, separatorText, kSeparatorRoom);
        std::memcpy(p + at + separatorLength, number + at + 1, kShortNumberMaxLength);
        p += length - 1 + separatorLength;
    }
    if (scientific) {
        p = Copy(p, "\\cdot 10^{");
        p = std::to_chars(p, p + 8, exponent).ptr;
        *p++ = '}';
    }
    *p++ = '$';
    return p;
}

void LatexBackend::RowLine(std::int32_t label, const double* row, std::int32_t first, std::int32_t last) {
    // The separator in braces, made once.
    if (separatorText_.empty()) {
        separatorText_ = '{' + LatexText(std::string_view(&separator_, 1)) + '}';
        separatorLength_ = Digit(separator_) || separator_ == '-' ? 0 : separatorText_.size();
        separatorText_.resize(kSeparatorRoom);
        fixedSeparatorText_ = separatorLength_ == 0 ? std::string(1, separator_) : separatorText_;
        fixedSeparatorLength_ = separatorLength_ == 0 ? 1 : separatorLength_;
        fixedSeparatorText_.resize(kSeparatorRoom);
    }
    constexpr std::string_view kStart = "$x_{";
    constexpr std::string_view kLabelEnd = "}$";
    constexpr std::string_view kEnd = "\\\\ \\hline\n";
    // The label has at most 11 characters.
    const std::size_t room = kStart.size() + 11 + kLabelEnd.size() +
                             kCellRoom * static_cast<std::size_t>(last - first + 1) + kEnd.size();
    if (rowText_.size() < room) rowText_.resize(room);
    char* const start = rowText_.data();
    char* p = Copy(start, kStart);
    p = std::to_chars(p, p + 11, label).ptr;
    p = Copy(p, kLabelEnd);
    for (std::int32_t j = first; j <= last; ++j)
        p = WriteCell(p, row[j], separator_, separatorText_.data(), separatorLength_,
                      fixedSeparatorText_.data(), fixedSeparatorLength_);
    p = Copy(p, kEnd);
    out_ << std::string_view(start, static_cast<std::size_t>(p - start));
}

void LatexBackend::ExactRowLine(std::int32_t label, const Rational* row, std::int32_t first,
                                std::int32_t last) {
    out_ << "$x_{" << label << "}$";
    for (std::int32_t j = first; j <= last; ++j) {
        out_ << " & ";
        Number(row[j]);
    }
    out_ << "\\\\ \\hline\n";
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

template <class RowAt>
void LatexBackend::Rows(const TableView& table, std::int32_t rows, RowAt rowAt, std::string_view caption) {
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
            if (parts > 1) out_ << ' ' << PartText(part, parts);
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
        for (std::int32_t i = 0; i < rows; ++i) rowAt(i, first, last);
        out_ << "\\end{longtable}\n\\endgroup\n\n";
    }
}

}  // namespace

}  // namespace ilp
