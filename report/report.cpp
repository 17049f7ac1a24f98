/*
 * Sets the report's parts as plain text lines and hands each line to the SolverHost as soon as it
 * is built. TextReport builds a ReportComposer around a TextBackend. The composer calls Begin,
 * Table, Row, Trace, Paragraph and Explanation, and the backend turns tables into fixed-width
 * blocks with AppendRowLine or, in exact mode, into fraction blocks whose column width comes from
 * ExactWidth. The two strings line_ and separatorLine_ are reused for every line. middleLeftOut_
 * latches once the host's head is full and is cleared only by Begin.
 */
#include "report/report.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "texts/messages.h"
#include "texts/number_text.h"
#include "texts/exact_text.h"

namespace ilp {
namespace {

// Each of the columns 0..n takes fifteen characters (fourteen dashes and a bar), so the dashes
// line up with AppendRowLine's cells.
void AppendSeparator(std::string& line, std::int32_t n) {
    line.clear();
    line += " -----|";
    for (std::int32_t j = 0; j <= n; ++j) line += "--------------|";
}

// " x%-3d |" then the cells of `row`, columns 0..n. Every cell takes 15 characters: a non-negative
// number (-0.0 included) two blanks and its 11, a negative one a blank and its 12, then " |". The
// line is sized once and the cells are written in place; a zero, most cells of a table, is one
// copy of its whole fragment.
void AppendRowLine(std::string& line, std::int32_t label, const double* row, std::int32_t n,
                   char separator) {
    constexpr std::size_t kFragment = 15;
    char zero[kFragment + 1] = "  0.0000E+000 |";
    // Index 3 is the point of the fragment, so a zero cell shows the report's own decimal
    // separator.
    zero[3] = separator;
    line.clear();
    line += " x";
    AppendLabelNumber(line, label);
    line += " |";
    const std::size_t start = line.size();
    // Sized once for n+1 cells of kFragment characters, so each cell below must advance p by
    // exactly that much.
    line.resize(start + kFragment * (static_cast<std::size_t>(n) + 1));
    char* p = line.data() + start;
    for (std::int32_t j = 0; j <= n; ++j) {
        const double value = row[j];
        // This is also true for -0.0, so a negative zero prints as the same zero fragment, without
        // a minus.
        if (value == 0.0) {
            std::memcpy(p, zero, kFragment);
            p += kFragment;
            continue;
        }
        *p++ = ' ';
        // A non-negative number gets a second leading blank where a negative one has its minus,
        // which keeps the cells aligned.
        if (value >= 0) *p++ = ' ';
        p = WriteCellNumber(p, value, separator);
        *p++ = ' ';
        *p++ = '|';
    }
}

}  // namespace

namespace {

// The text report's markup: each part as lines to a SolverHost, as they are made.
class TextBackend final : public ReportBackend {
public:
    TextBackend(SolverHost& host, char separator) : host_(host), separator_(separator) {}

    void Begin(std::string_view heading) override;
    void Table(const TableView& table, BlockTitle title) override;
    void Row(const TableView& table, const double* row, const Rational* exactRow,
             std::int32_t label, BlockTitle title) override;
    void Trace(BlockTitle title, bool captionsTable) override;
    void Paragraph(BlockTitle title, ParagraphStyle style) override;
    void Blank() override { host_.AddLine(""); }
    void Unsolvable(std::string_view text, bool first) override;
    void Explanation(std::string_view text, bool atEnd) override;

    bool AllIterations() override { return host_.PrintAllIterations(); }
    bool HeadFull() override { return host_.ReportHeadFull(); }
    bool CancelRequested() override { return host_.CancelRequested(); }
    void PassStarted(int pass) override { host_.PassStarted(pass); }

    // The table block: the heading line with the column labels, then each row between separator
    // lines; in exact mode fractions, each column as wide as its widest cell allows.
    void WriteTable(const TableView& table);

private:
    void WriteExactTable(const TableView& table);
    // The block of one row labelled x<label> between separator lines.
    void WriteRow(const double* row, const Rational* exactRow, std::int32_t n, std::int32_t label);

    SolverHost& host_;
    char separator_;
    bool middleLeftOut_ = false;  // the explanations of the middle are left out
    std::string line_;            // the line being built, reused
    // The dashed line between rows is rebuilt for each table or row, since its width follows n
    // and, in exact mode, the cell width.
    std::string separatorLine_;
};

}  // namespace

void TextBackend::WriteTable(const TableView& table) {
    // Exact tables have columns of varying width, so they take their own path.
    if (table.Exact()) return WriteExactTable(table);
    std::string& line = line_;
    const std::int32_t n = table.n;

    line.clear();
    line += "      |       1   ";
    for (std::int32_t j = 1; j <= n; ++j) {
        line += "   |      -x";
        // Column j's label is colVar[j-1]; column 0 is the constant column "1".
        AppendLabelNumber(line, table.colVar[static_cast<std::size_t>(j - 1)]);
    }
    line += "   |";
    host_.AddLine(line);

    AppendSeparator(separatorLine_, n);
    host_.AddLine(separatorLine_);
    for (std::int32_t i = 0; i < table.rows; ++i) {
        // Rows are labelled by their index i, from x0 on.
        AppendRowLine(line, i, table.Row(i), n, separator_);
        host_.AddLine(line);
        host_.AddLine(separatorLine_);
    }
}

namespace {

// Exact mode's column width: the width of today's columns (14), or more for a wider fraction.
constexpr std::size_t kCellWidth = 14;

// Gives the width of every column of the given rows: the longest fraction text plus two, never
// less than kCellWidth. For example, a widest cell of 11 characters gives 14, and one of 15
// characters gives 17.
std::size_t ExactWidth(const Rational* const* rows, std::size_t count, std::int32_t n) {
    std::size_t widest = 0;
    for (std::size_t i = 0; i < count; ++i)
        for (std::int32_t j = 0; j <= n; ++j) widest = std::max(widest, RationalText(rows[i][j]).size());
    return std::max(kCellWidth, widest + 2);
}

void AppendExactSeparator(std::string& line, std::int32_t n, std::size_t width) {
    line.clear();
    line += " -----|";
    for (std::int32_t j = 0; j <= n; ++j) {
        line.append(width, '-');
        line += '|';
    }
}

void AppendExactRowLine(std::string& line, std::int32_t label, const Rational* row, std::int32_t n,
                        std::size_t width) {
    line.clear();
    line += " x";
    AppendLabelNumber(line, label);
    line += " |";
    for (std::int32_t j = 0; j <= n; ++j) {
        const std::string text = RationalText(row[j]);
        // width is at least the text's length plus two, so the padding is never negative and each
        // cell keeps a leading blank. Each cell is width+1 characters, the same as a separator
        // segment.
        line.append(width - 1 - text.size(), ' ');
        line += text;
        line += " |";
    }
}

void AppendExactHeader(std::string& line, std::span<const std::int32_t> labels, std::int32_t n,
                       std::size_t width) {
    line.clear();
    line += "      |";
    // Only the excess over kCellWidth is added in front, so the labels stay right-aligned above
    // widened columns.
    line.append(width - kCellWidth, ' ');
    line += "       1      |";
    for (std::int32_t j = 1; j <= n; ++j) {
        line.append(width - kCellWidth, ' ');
        line += "      -x";
        AppendLabelNumber(line, labels[static_cast<std::size_t>(j - 1)]);
        line += "   |";
    }
}

}  // namespace

void TextBackend::WriteExactTable(const TableView& table) {
    // Row pointers are gathered first, so one width computed from all rows serves the header, the
    // separators and every row.
    std::vector<const Rational*> rows;
    for (std::int32_t i = 0; i < table.rows; ++i) rows.push_back(table.ExactRow(i));
    const std::size_t width = ExactWidth(rows.data(), rows.size(), table.n);
    AppendExactHeader(line_, table.colVar, table.n, width);
    host_.AddLine(line_);
    AppendExactSeparator(separatorLine_, table.n, width);
    host_.AddLine(separatorLine_);
    for (std::int32_t i = 0; i < table.rows; ++i) {
        AppendExactRowLine(line_, i, rows[static_cast<std::size_t>(i)], table.n, width);
        host_.AddLine(line_);
        host_.AddLine(separatorLine_);
    }
}

void TextBackend::WriteRow(const double* row, const Rational* exactRow, std::int32_t n,
                           std::int32_t label) {
    if (exactRow != nullptr) {
        // A lone row (a cut) is sized by its own cells only.
        const std::size_t width = ExactWidth(&exactRow, 1, n);
        AppendExactSeparator(separatorLine_, n, width);
        host_.AddLine(separatorLine_);
        AppendExactRowLine(line_, label, exactRow, n, width);
    } else {
        AppendSeparator(separatorLine_, n);
        host_.AddLine(separatorLine_);
        AppendRowLine(line_, label, row, n, separator_);
    }
    host_.AddLine(line_);
    host_.AddLine(separatorLine_);
}

void TextBackend::Begin(std::string_view heading) {
    // Clears the latch of left-out explanations for the new solve before the host drops the
    // previous report.
    middleLeftOut_ = false;
    host_.ClearReport();
    host_.AddLine(heading);
    host_.AddLine("");
}

void TextBackend::Table(const TableView& table, BlockTitle title) {
    if (!title.line.empty()) host_.AddLine(title.line);
    WriteTable(table);
}

void TextBackend::Row(const TableView& table, const double* row, const Rational* exactRow,
                      std::int32_t label, BlockTitle title) {
    if (!title.line.empty()) host_.AddLine(title.line);
    WriteRow(row, exactRow, table.n, label);
}

// Writes the trace line only; the captionsTable flag matters only to the documents.
void TextBackend::Trace(BlockTitle title, bool /*captionsTable*/) { host_.AddLine(title.line); }

void TextBackend::Paragraph(BlockTitle title, ParagraphStyle /*style*/) {
    if (!title.line.empty()) host_.AddLine(title.line);
}

// The host shows the unsolvable notice itself; neither the text nor the first flag is used here.
void TextBackend::Unsolvable(std::string_view /*text*/, bool /*first*/) { host_.ShowUnsolvable(); }

void TextBackend::Explanation(std::string_view text, bool atEnd) {
    // Once ReportHeadFull answers true, the flag latches until the next Begin and the host is not
    // asked again. Sentences with atEnd set, those of the closing, are always written.
    if (!atEnd && (middleLeftOut_ || (middleLeftOut_ = host_.ReportHeadFull()))) return;
    line_.assign("» ");
    line_.append(text);
    host_.AddLine(line_);
}

TextReport::TextReport(SolverHost& host, char separator, Language language, bool explain)
    : ReportComposer(std::make_unique<TextBackend>(host, separator), separator, explain, language) {}

// Backend() is the TextBackend made by the constructor, so the downcast reaches its table writer
// directly, outside the composer's steps.
void TextReport::WriteTable(const TableView& table) { static_cast<TextBackend&>(Backend()).WriteTable(table); }

void TextReport::WriteCut(const double* row, std::int32_t n, std::int32_t cutVariable,
                          const Rational* exactRow) {
    // TextBackend::Row reads only n from the view, so a view carrying just n, with no table and no
    // rows, is enough.
    const TableView columns{nullptr, 0, n, {}, nullptr};
    Backend().Row(columns, row, exactRow, cutVariable, {Text(Msg::ReportCut, ReportLanguage()), ""});
}

void TextReport::WritePivotTrace(std::int32_t leaving, std::int32_t entering) {
    Backend().Trace({PivotTraceLine(leaving, entering), ""}, false);
}

}  // namespace ilp
