/*
 * Writes the report as a LaTeX document straight to the output stream. Each On* handler receives
 * one solver step and turns it into paragraphs or longtables, writing the tables only when all
 * iterations are asked for, except the initial table and the closing one. After writing, each
 * handler passes the same step to the optional explanation writer, whose text comes back through
 * Paragraph into the same stream. LatexText converts caller text to LaTeX-safe text. Rows splits a
 * wide table into parts of kColumnsPerPart columns. Begin and Finish each run once, guarded by
 * begun_ and ended_; OnClosing ends the document itself.
 */
#include "solver/latex_report.h"

#include <algorithm>
#include <cstdlib>

#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/report.h"
#include "solver/number_text.h"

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
// Used only when the language is English. Any other language gets the Russian packages.
constexpr const char* kEnglishPackages =
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[english]{babel}\n";
// LTcapwidth set to the text width lets a longtable caption span the page instead of the table's
// width. Zero paragraph indent with some paragraph skip separates the report's paragraphs by
// space.
constexpr const char* kPreambleEnd =
    "\\usepackage[margin=2cm]{geometry}\n"
    "\\usepackage{longtable}\n"
    "\\setlength{\\tabcolsep}{3pt}\n"
    "\\setlength{\\LTcapwidth}{\\textwidth}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.4em}\n"
    "\\sloppy\n"
    "\\begin{document}\n";

// These checks cover ASCII only, so a byte of a Cyrillic letter before an x does not count as a
// letter, and "аx1" still gets the x1 converted.
bool AsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LatexText(std::string_view text) {
    // Multi-byte UTF-8 signs are matched as byte sequences, and they are tried at every position
    // before any single-character rule applies.
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"≤", "$\\le$"},   {"≥", "$\\ge$"},     {"−", "$-$"},          {"·", "$\\cdot$"},
        {"∈", "$\\in$"},   {"Σ", "$\\Sigma$"},  {"λ", "$\\lambda$"},   {"…", "\\ldots{}"},
    };
    std::string out;
    // The extra quarter is only a capacity estimate for escapes. The string still grows as needed.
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
            // Outside math mode the standard font encodings do not print < > | as those signs, so
            // these three are set as math.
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
        // Two adjacent formulas join into one. For example, "−x4" first becomes "$-$" followed by
        // "$x_{4}$", and dropping both middle dollars gives "$-x_{4}$". A dollar preceded by a
        // backslash is an escaped character, so it is never merged.
        if (out[i] == '$' && i + 1 < out.size() && out[i + 1] == '$' &&
            (i == 0 || out[i - 1] != '\\')) {
            // Together with the loop's own increment, this skips both dollars.
            ++i;
            continue;
        }
        merged += out[i];
    }
    return merged;
}

LatexReport::LatexReport(std::ostream& out, char separator, bool allIterations, bool explain,
                         Language language)
    : out_(out), separator_(separator), language_(language), allIterations_(allIterations) {
    // Without explain, explain_ stays empty and every handler skips it. With explain, the
    // explanation text is routed to Paragraph, so it interleaves with the tables in order.
    if (explain)
        explain_.emplace([this](std::string_view text) { Paragraph(text); }, separator,
                         allIterations, language);
}

void LatexReport::Begin() {
    begun_ = true;
    out_ << kPreambleStart
         << (language_ == Language::English ? kEnglishPackages : kRussianPackages) << kPreambleEnd;
}

void LatexReport::Paragraph(std::string_view text, bool bold) {
    if (bold) out_ << "\\textbf{";
    out_ << LatexText(text);
    if (bold) out_ << '}';
    // The blank line ends the TeX paragraph.
    out_ << "\n\n";
}

void LatexReport::Number(double value) {
    int exponent = 0;
    const bool scientific = ShortNumber(value, separator_, mantissa_, exponent);
    out_ << '$';
    for (char c : mantissa_) {
        // Only a separator that is neither a digit nor a minus is braced. In math mode a bare
        // comma would be set as punctuation with a space after it, while the braced form keeps it
        // tight.
        if (c == separator_ && !Digit(c) && c != '-')
            out_ << '{' << LatexText(std::string_view(&c, 1)) << '}';
        else
            out_ << c;
    }
    // The exponent is written with an ASCII '-', which math mode sets as a minus.
    if (scientific) out_ << "\\cdot 10^{" << exponent << '}';
    out_ << '$';
}

template <class RowAt, class LabelAt>
void LatexReport::Rows(const TableView& table, std::int32_t rows, RowAt rowAt, LabelAt labelAt,
                       std::string_view caption) {
    const std::int32_t columns = table.n + 1;
    // The column count is rounded up into parts. For example, n=15 gives 16 columns and (16+6)/7 =
    // 3 parts covering columns 0..6, 7..13 and 14..15.
    const std::int32_t parts = (columns + kColumnsPerPart - 1) / kColumnsPerPart;
    for (std::int32_t part = 0; part < parts; ++part) {
        const std::int32_t first = part * kColumnsPerPart;
        const std::int32_t last = std::min(columns, first + kColumnsPerPart) - 1;
        // Each part is its own longtable in a footnotesize group, repeating the row-label column
        // at the left.
        out_ << "\\begingroup\\footnotesize\n\\begin{longtable}{|r|";
        for (std::int32_t j = first; j <= last; ++j) out_ << "r|";
        out_ << "}\n";
        // An unnumbered caption, which does not widen the columns.
        if (!caption.empty()) {
            out_ << "\\caption*{\\normalsize\\bfseries " << LatexText(caption);
            // The part number is added only when the table is split, so a table that fits shows
            // its caption alone.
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
        // endhead repeats the column labels at the top of every page that the longtable breaks
        // onto.
        out_ << "\\\\\n\\hline\n\\endhead\n";
        for (std::int32_t i = 0; i < rows; ++i) {
            out_ << "$x_{" << labelAt(i) << "}$";
            const double* row = rowAt(i);
            for (std::int32_t j = first; j <= last; ++j) {
                out_ << " & ";
                // The cells are read through the rowAt pointer, indexed by absolute column j, so a
                // part reads only its own slice of the row.
                Number(row[j]);
            }
            out_ << "\\\\ \\hline\n";
        }
        out_ << "\\end{longtable}\n\\endgroup\n\n";
    }
}

void LatexReport::Table(const TableView& table, std::string_view caption) {
    // The row labels are the row indices 0..rows-1.
    Rows(table, table.rows, [&](std::int32_t i) { return table.Row(i); },
         [](std::int32_t i) { return i; }, caption);
}

void LatexReport::OnOpening(const OpeningStep& step) {
    if (!begun_) Begin();
    // A step without a method gets an empty section heading.
    out_ << "\\section*{" << LatexText(step.method != nullptr ? MethodHeading(*step.method, language_) : "")
         << "}\n\n";
    if (explain_) explain_->OnOpening(step);
}

void LatexReport::OnInitialTable(const TableView& table) {
    Table(table, Text(Msg::CaptionInitialTable, language_));
    if (explain_) explain_->OnInitialTable(table);
}

void LatexReport::OnBoundingRow(const BoundingRowStep& step) {
    Paragraph("S = " + FloatToStr(step.sum, separator_));
    if (!step.leftOut.empty()) Paragraph(LeftOutOfSumText(step.leftOut, language_));
    // The sum and any left-out terms are printed on every run, but the widened table is printed
    // only with all iterations.
    if (allIterations_)
        Table(step.table, Message(Msg::CaptionOneMoreConstraint, language_, {"x" + std::to_string(step.row)}));
    if (explain_) explain_->OnBoundingRow(step);
}

void LatexReport::OnPivot(const PivotStep& step) {
    if (allIterations_) {
        const std::string leaving = "x" + std::to_string(step.leaving);
        const std::string entering = "x" + std::to_string(step.entering);
        const std::string trace = Message(Msg::CaptionPivot, language_,
                                          {"(" + leaving + ", " + entering + ")", leaving, entering});
        // Only dual-simplex pivots show their table under the pivot caption. Other pivot kinds
        // print the caption alone as a bold paragraph.
        if (step.kind == PivotKind::DualSimplex)
            Table(step.table, trace);
        else
            Paragraph(trace, true);
    }
    if (explain_) explain_->OnPivot(step);
}

void LatexReport::OnLNormalTable(const TableView& table) {
    if (allIterations_) Table(table, Text(Msg::CaptionLNormalTable, language_));
    if (explain_) explain_->OnLNormalTable(table);
}

void LatexReport::OnCut(const CutStep& step) {
    if (allIterations_) {
        // A cut is a one-row table whose single row is step.cut, labelled by the cut's own
        // variable.
        Rows(step.table, 1, [&](std::int32_t) { return step.cut; },
             [&](std::int32_t) { return step.cutVariable; },
             Message(Msg::CaptionCut, language_,
                     {std::to_string(step.pass), "x" + std::to_string(step.generatingVariable)}));
    }
    if (explain_) explain_->OnCut(step);
}

void LatexReport::OnCutRowDropped(const TableView& table) {
    if (allIterations_) Table(table, Text(Msg::CaptionAfterCutPivot, language_));
}

void LatexReport::OnUnsolvable(const UnsolvableStep& step) {
    // The notice is printed once, but each unsolvable step is still passed to the explanation
    // writer.
    if (!unsolvableShown_) Paragraph(Text(Msg::Unsolvable, language_), true);
    unsolvableShown_ = true;
    if (explain_) explain_->OnUnsolvable(step);
}

void LatexReport::OnClosing(const ClosingStep& step) {
    // Without all iterations, this is the only intermediate table that appears besides the initial
    // one.
    if (!allIterations_) Table(step.table, Text(Msg::CaptionLastTable, language_));
    if (const std::optional<std::string> unfinished = UnfinishedText(step, language_))
        Paragraph(*unfinished, true);
    Paragraph(Message(Msg::ObjectiveValueIs, language_, {FloatToStr(step.value, separator_)}), true);
    if (explain_) explain_->OnClosing(step);
    // Finish runs after the closing explanation, so that text still lands before \end{document}.
    Finish();
}

void LatexReport::Finish() {
    // Later Finish calls write nothing. A document never begun still gets its preamble, so the
    // file is always complete.
    if (ended_) return;
    if (!begun_) Begin();
    ended_ = true;
    if (!closingNote_.empty()) Paragraph(closingNote_);
    // An empty document is not an error to LaTeX, but says nothing either.
    out_ << "\\mbox{}\n\\end{document}\n";
    out_.flush();
}

}  // namespace ilp
