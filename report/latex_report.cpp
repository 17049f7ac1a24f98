#include "report/latex_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// The preamble up to the language's part.
constexpr const char* kPreambleStart = "\\documentclass[a4paper,10pt]{article}\n";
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
// English with Cyrillic names: the T2A fonts, which have the Latin letters too.
constexpr const char* kEnglishCyrillicPackages =
    "\\usepackage[T1,T2A]{fontenc}\n"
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
// byte of a sign it replaces, not the "x" of a variable, none it escapes, not the first byte of
// a letter the fonts may lack (Latin beyond U+00FF, Greek, Cyrillic beyond U+045F; U+00C0..
// U+00FF and U+0400..U+045F are looked at one by one only where needed).
constexpr auto kPlainByte = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0; c < plain.size(); ++c) plain[c] = true;
    for (unsigned char c : std::string_view("x\\{}_%&#$^~<>|\"")) plain[c] = false;
    // The first bytes of ≤ ≥ − · ∈ Σ λ and … in UTF-8.
    plain[0xE2] = plain[0xC2] = plain[0xCE] = false;
    for (std::size_t c = 0xC3; c <= 0xD3; ++c) plain[c] = c == 0xD0;
    return plain;
}();

// The letters of names (U+00C0..U+024F, U+0370..U+04FF) that pdflatex sets as they are with
// T2A or T1 fonts and UTF-8 input: ranges of code points, both ends included.
constexpr std::pair<char32_t, char32_t> kSetLetters[] = {
    {0xC0, 0xCF},   {0xD1, 0xDD},   {0xDF, 0xEF},   {0xF1, 0xFD},   {0xFF, 0x125},  {0x128, 0x137},
    {0x139, 0x13E}, {0x141, 0x148}, {0x14C, 0x165}, {0x168, 0x17E}, {0x192, 0x192}, {0x1C4, 0x1D4},
    {0x1E2, 0x1E3}, {0x1E6, 0x1EB}, {0x1F0, 0x1F0}, {0x1F4, 0x1F5}, {0x218, 0x21B}, {0x232, 0x233},
    {0x237, 0x237}, {0x400, 0x45F}, {0x490, 0x493}, {0x496, 0x49D}, {0x4A0, 0x4A5}, {0x4AA, 0x4AB},
    {0x4AE, 0x4B3}, {0x4B6, 0x4BB}, {0x4C0, 0x4C2}, {0x4D0, 0x4DF}, {0x4E2, 0x4E9}, {0x4EC, 0x4F5},
    {0x4F8, 0x4F9},
};

bool IsNameLetter(char32_t cp) {
    return (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x370 && cp <= 0x4FF);
}

bool IsSetLetter(char32_t cp) {
    for (const auto& [first, last] : kSetLetters)
        if (cp >= first && cp <= last) return true;
    return false;
}

// A Greek letter as mathematics: the small letters and the capitals TeX has a sign for, the
// capitals that look like Latin ones upright, a letter with an accent as the letter.
std::string_view GreekLetter(char32_t cp) {
    static constexpr std::string_view kSmall[] = {
        "\\alpha", "\\beta", "\\gamma", "\\delta",    "\\epsilon", "\\zeta", "\\eta",
        "\\theta", "\\iota", "\\kappa", "\\lambda",   "\\mu",      "\\nu",   "\\xi",
        "o",       "\\pi",   "\\rho",   "\\varsigma", "\\sigma",   "\\tau",  "\\upsilon",
        "\\phi",   "\\chi",  "\\psi",   "\\omega"};
    static constexpr std::string_view kCapital[] = {
        "\\mathrm{A}", "\\mathrm{B}", "\\Gamma",     "\\Delta",     "\\mathrm{E}", "\\mathrm{Z}",
        "\\mathrm{H}", "\\Theta",     "\\mathrm{I}", "\\mathrm{K}", "\\Lambda",    "\\mathrm{M}",
        "\\mathrm{N}", "\\Xi",        "\\mathrm{O}", "\\Pi",        "\\mathrm{P}", "",
        "\\Sigma",     "\\mathrm{T}", "\\Upsilon",   "\\Phi",       "\\mathrm{X}", "\\Psi",
        "\\Omega"};
    // The letters with tonos or dialytika and the letter under it.
    static constexpr std::pair<char32_t, char32_t> kAccented[] = {
        {0x386, 0x391}, {0x388, 0x395}, {0x389, 0x397}, {0x38A, 0x399}, {0x38C, 0x39F},
        {0x38E, 0x3A5}, {0x38F, 0x3A9}, {0x390, 0x3B9}, {0x3AA, 0x399}, {0x3AB, 0x3A5},
        {0x3AC, 0x3B1}, {0x3AD, 0x3B5}, {0x3AE, 0x3B7}, {0x3AF, 0x3B9}, {0x3B0, 0x3C5},
        {0x3CA, 0x3B9}, {0x3CB, 0x3C5}, {0x3CC, 0x3BF}, {0x3CD, 0x3C5}, {0x3CE, 0x3C9},
        {0x3D0, 0x3B2}, {0x3D1, 0x3B8}, {0x3D5, 0x3C6}, {0x3D6, 0x3C0}, {0x3F0, 0x3BA},
        {0x3F1, 0x3C1}, {0x3F5, 0x3B5}};
    for (const auto& [accented, plain] : kAccented)
        if (cp == accented) cp = plain;
    if (cp >= 0x3B1 && cp <= 0x3C9) return kSmall[cp - 0x3B1];
    if (cp >= 0x391 && cp <= 0x3A9) return kCapital[cp - 0x391];
    return {};
}

// Whether text[i] begins one of р..я, ѐ..џ (U+0440..U+045F), which the fonts have: the run of
// plain bytes goes on through Russian text.
bool RussianSmallLetter(std::string_view text, std::size_t i) {
    if (static_cast<unsigned char>(text[i]) != 0xD1 || i + 1 >= text.size()) return false;
    const unsigned char next = static_cast<unsigned char>(text[i + 1]);
    return next >= 0x80 && next <= 0x9F;
}

// The code point of the UTF-8 sequence at text[i] and its length; length 0 for a broken one.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return {0, 0};
    char32_t cp = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return {cp, length};
}

}  // namespace

bool HasCyrillic(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xD0 && c <= 0xD3) return true;
    }
    return false;
}

std::string_view LatexPackages(Language language, std::string_view text) {
    if (language != Language::English) return kRussianPackages;
    return HasCyrillic(text) ? kEnglishCyrillicPackages : kEnglishPackages;
}

std::string LatexText(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"≤", "$\\le$"}, {"≥", "$\\ge$"},    {"−", "$-$"},        {"·", "$\\cdot$"},
        {"∈", "$\\in$"}, {"Σ", "$\\Sigma$"}, {"λ", "$\\lambda$"}, {"…", "\\ldots{}"},
    };
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size();) {
        // A run of bytes that stay as they are is copied at once: it ends before a byte that
        // may begin a sign or a formula or needs escaping, and before a byte followed by "_".
        std::size_t run = i;
        while (
            run < text.size() &&
            (kPlainByte[static_cast<unsigned char>(text[run])] || RussianSmallLetter(text, run)) &&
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
        // A letter of a name: as it is where the fonts have it, a Greek one as mathematics, any
        // other by its code.
        if (const auto [cp, length] = DecodeAt(text, i); length > 0 && IsNameLetter(cp)) {
            if (IsSetLetter(cp)) {
                out.append(text.substr(i, length));
            } else if (const std::string_view greek = GreekLetter(cp); !greek.empty()) {
                out += '$';
                out += greek;
                out += '$';
            } else {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
                out += "\\texttt{";
                out += code;
                out += '}';
            }
            i += length;
            continue;
        }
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
            (AsciiLetter(text[i + 2]) || Digit(text[i + 2])) &&
            (i == 0 || !AsciiLetter(text[i - 1]))) {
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
            case '\\':
                out += "\\textbackslash{}";
                break;
            case '{':
                out += "\\{";
                break;
            case '}':
                out += "\\}";
                break;
            case '_':
                out += "\\_";
                break;
            case '%':
                out += "\\%";
                break;
            case '&':
                out += "\\&";
                break;
            case '#':
                out += "\\#";
                break;
            case '$':
                out += "\\$";
                break;
            case '^':
                out += "\\^{}";
                break;
            case '~':
                out += "\\~{}";
                break;
            case '<':
                out += "$<$";
                break;
            case '>':
                out += "$>$";
                break;
            case '|':
                out += "$|$";
                break;
            case '"':
                out += "\\textquotedbl{}";
                break;
            default:
                out += c;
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
            Rows(
                table, table.rows,
                [&](std::int32_t i, std::int32_t first, std::int32_t last) {
                    ExactRowLine(i, table.ExactRow(i), first, last);
                },
                title.caption);
        else
            Rows(
                table, table.rows,
                [&](std::int32_t i, std::int32_t first, std::int32_t last) {
                    RowLine(i, table.Row(i), first, last);
                },
                title.caption);
    }

    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override {
        Open();
        Rows(
            table, 1,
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
        out_ << kPreambleStart << LatexPackages(language_, ClosingNote()) << kPreambleEnd;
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
    void ExactRowLine(std::int32_t label, const Rational* row, std::int32_t first,
                      std::int32_t last);
    void Number(const Rational& value);

    // Before a step's first part: its label, and a cut's line in the contents.
    void Open();

    bool contents_ = false;  // the table of contents is written
    bool pending_ = false;   // a step began and has written nothing yet
    std::string pendingId_;
    std::string pendingTitle_;   // a cut's title, for the contents
    std::string separatorText_;  // the decimal separator in a number, set once, in kSeparatorRoom
    std::size_t separatorLength_ = 0;  // its length; 0 when it is left as it is
    std::string fixedSeparatorText_;   // in a number without an exponent, in kSeparatorRoom
    std::size_t fixedSeparatorLength_ = 0;
    std::string rowText_;  // a row's line while it is made, its room kept
    // "part k of n" in a caption, for each part of the last number of parts met (the tables of
    // a solve have one width or two).
    const std::string& PartText(std::int32_t part, std::int32_t parts) {
        if (static_cast<std::int32_t>(partTexts_.size()) != parts) {
            partTexts_.clear();
            for (std::int32_t k = 1; k <= parts; ++k)
                partTexts_.push_back(LatexText(Message(
                    Msg::LatexColumnsPart, language_, {std::to_string(k), std::to_string(parts)})));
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
        case StepEvent::Closing:
            heading();
            break;
        case StepEvent::Cut:
            pendingTitle_ = mark.title;
            break;
        default:
            break;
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
    : DocumentReport(std::make_unique<LatexBackend>(out, separator, allIterations, language),
                     separator, explain, language) {}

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
    std::size_t at = separatorLength == 0 || separatorAt == nullptr
                         ? length
                         : static_cast<std::size_t>(separatorAt - number);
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

void LatexBackend::RowLine(std::int32_t label, const double* row, std::int32_t first,
                           std::int32_t last) {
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
void LatexBackend::Rows(const TableView& table, std::int32_t rows, RowAt rowAt,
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
