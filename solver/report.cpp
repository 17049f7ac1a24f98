/*
 * Turns a solve's steps into report lines, sending each one to the SolverHost as soon as it is
 * built. Floating tables use fixed 15-character cells; exact tables right-align fractions in one
 * width fitted to the widest cell. While SkipMiddle() holds, the step handlers copy their steps
 * into reusable held slots instead of writing them. OnClosing replays those slots, then writes the
 * final table (when iterations were not printed), the unfinished note and the objective value.
 * Line buffers are members reused from line to line.
 */
#include "solver/report.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/number_text.h"

namespace ilp {
namespace {

// A run of 14 dashes and a '|' for each column 0..n, matching AppendRowLine's 15-character cells;
// n = 2 gives 7 + 3·15 = 52 characters.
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
    // Exactly 15 characters, with the decimal point at index 3 replaced by the separator. Since
    // -0.0 == 0.0, a negative zero also prints as this zero.
    char zero[kFragment + 1] = "  0.0000E+000 |";
    zero[3] = separator;
    line.clear();
    line += " x";
    AppendLabelNumber(line, label);
    line += " |";
    const std::size_t start = line.size();
    // Room for n + 1 cells of 15 characters (n = 3 gives 60). This relies on WriteCellNumber
    // writing 11 characters for a non-negative number and 12 for a negative one, so p stops
    // exactly at the line's end.
    line.resize(start + kFragment * (static_cast<std::size_t>(n) + 1));
    char* p = line.data() + start;
    for (std::int32_t j = 0; j <= n; ++j) {
        const double value = row[j];
        if (value == 0.0) {
            std::memcpy(p, zero, kFragment);
            p += kFragment;
            continue;
        }
        *p++ = ' ';
        if (value >= 0) *p++ = ' ';
        p = WriteCellNumber(p, value, separator);
        *p++ = ' ';
        *p++ = '|';
    }
}

}  // namespace

// Joins the indices as "x3, x5" for {3, 5} and passes that list as the message's one argument.
std::string LeftOutOfSumText(const std::vector<std::int32_t>& variables, Language language) {
    std::string list;
    for (const std::int32_t j : variables) {
        if (!list.empty()) list += ", ";
        list += "x" + std::to_string(j);
    }
    return Message(Msg::ReportLeftOutOfSum, language, {list});
}

// Gives the note for a solve that stopped early; a still-running or unsolvable end gets none. The
// limit notes quote the step's limit, and the too-long note quotes the exact-mode bit limit.
std::optional<std::string> UnfinishedText(const ClosingStep& step, Language language) {
    switch (step.end) {
        case SolveEnd::Cancelled: return Text(Msg::ReportCancelled, language);
        case SolveEnd::PassLimit:
            return Message(Msg::ReportPassLimit, language, {std::to_string(step.limit)});
        case SolveEnd::PivotLimit:
            return Message(Msg::ReportPivotLimit, language, {std::to_string(step.limit)});
        case SolveEnd::OutOfRange: return Text(Msg::ReportOutOfRange, language);
        case SolveEnd::NumbersTooLong:
            return Message(Msg::ReportNumbersTooLong, language, {std::to_string(kMaxExactBits)});
        case SolveEnd::Running:
        case SolveEnd::Unsolvable: break;
    }
    return std::nullopt;
}

void TextReport::WriteTable(const TableView& table) {
    if (table.Exact()) return WriteExactTable(table);
    std::string& line = line_;
    const std::int32_t n = table.n;

    line.clear();
    // Header: column 0 is captioned 1, then each column j is captioned -x and the variable that
    // colVar names for it.
    line += "      |       1   ";
    for (std::int32_t j = 1; j <= n; ++j) {
        line += "   |      -x";
        AppendLabelNumber(line, table.colVar[static_cast<std::size_t>(j - 1)]);
    }
    line += "   |";
    host_.AddLine(line);

    // The separator is built once per table and follows the header and every row. Rows are
    // labelled by their index, so row 0 reads x0.
    AppendSeparator(separatorLine_, n);
    host_.AddLine(separatorLine_);
    for (std::int32_t i = 0; i < table.rows; ++i) {
        AppendRowLine(line, i, table.Row(i), n, separator_);
        host_.AddLine(line);
        host_.AddLine(separatorLine_);
    }
}

namespace {

// Exact mode's column width: the width of today's columns (14), or more for a wider fraction.
constexpr std::size_t kCellWidth = 14;

// Gives one width for all columns of the given rows: the widest fraction text plus 2, never below
// 14. A widest text of 16 characters gives 18; one of 7 gives 14.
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
        // For rows measured by ExactWidth, width - 1 - size is at least 1, because the + 2 leaves
        // one blank before the widest text.
        line.append(width - 1 - text.size(), ' ');
        line += text;
        line += " |";
    }
}

void AppendExactHeader(std::string& line, std::span<const std::int32_t> labels, std::int32_t n,
                       std::size_t width) {
    line.clear();
    line += "      |";
    // Captions move right by the width beyond 14, so at width 14 this header equals the floating
    // one.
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

void TextReport::WriteExactTable(const TableView& table) {
    // All rows are gathered first so that one width serves the header, the separator and every
    // row.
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

std::string TextReport::ExactValueText(const Rational& value, double approximation) const {
    std::string text = RationalText(value);
    // An integer shows as its fraction text alone. Otherwise " = " and the decimal approximation
    // follow, as in 41/2 followed by FloatToStr of 20.5.
    if (!IsInteger(value)) text += " = " + FloatToStr(approximation, separator_);
    return text;
}

void TextReport::WriteCut(const double* row, std::int32_t n, std::int32_t cutVariable,
                          const Rational* exactRow) {
    if (exactRow != nullptr) {
        host_.AddLine(Text(Msg::ReportCut, language_));
        // The cut row is measured alone, so its width can differ from the tables around it.
        const std::size_t width = ExactWidth(&exactRow, 1, n);
        AppendExactSeparator(separatorLine_, n, width);
        host_.AddLine(separatorLine_);
        AppendExactRowLine(line_, cutVariable, exactRow, n, width);
        host_.AddLine(line_);
        host_.AddLine(separatorLine_);
        return;
    }
    host_.AddLine(Text(Msg::ReportCut, language_));
    AppendSeparator(separatorLine_, n);
    host_.AddLine(separatorLine_);
    AppendRowLine(line_, cutVariable, row, n, separator_);
    host_.AddLine(line_);
    host_.AddLine(separatorLine_);
}

void TextReport::WritePivotTrace(std::int32_t leaving, std::int32_t entering) {
    std::string& line = line_;
    line.clear();
    line += "(x";
    line += std::to_string(leaving);
    line += " , x";
    line += std::to_string(entering);
    line += ')';
    host_.AddLine(line);
}

TextReport::HeldStep& TextReport::Hold(HeldKind kind, bool writesTable) {
    // A step that writes a table discards everything held before it, so the hold keeps only the
    // steps since the last table. When kMaxHeld slots are full, the oldest is rotated out. Slots
    // keep their buffers when reused, and a new slot is appended only when the count reaches the
    // vector's size.
    if (writesTable) heldCount_ = 0;
    if (heldCount_ == kMaxHeld) {
        // Rotation moves the slot objects, so their views are stale until WriteHeld rebuilds them.
        std::rotate(held_.begin(), held_.begin() + 1, held_.begin() + static_cast<std::ptrdiff_t>(kMaxHeld));
        --heldCount_;
    }
    if (heldCount_ == held_.size()) held_.emplace_back();
    HeldStep& step = held_[heldCount_++];
    step.kind = kind;
    step.hasTable = false;
    return step;
}

void TextReport::Keep(HeldStep& step, const TableView& table) {
    // Copies the rows rather than keeping the view, since the solver goes on changing its table.
    // Buffers are reallocated only when the row count or stride changes. The view's colVar stays
    // empty here, and WriteHeld points it at the slot's copy.
    step.colVar.assign(table.colVar.begin(), table.colVar.end());
    const auto rows = static_cast<std::size_t>(table.rows);
    const auto stride = static_cast<std::size_t>(table.n) + 1;
    if (step.table.Rows() != rows || step.table.Stride() != stride) step.table = SimplexTable(rows, stride);
    for (std::int32_t i = 0; i < table.rows; ++i)
        std::copy_n(table.Row(i), stride, step.table[static_cast<std::size_t>(i)]);
    step.view = TableView{&step.table, table.rows, table.n, {}, nullptr};
    if (table.Exact()) {
        if (step.exact.Rows() != rows || step.exact.Stride() != stride) step.exact = ExactTable(rows, stride);
        for (std::int32_t i = 0; i < table.rows; ++i)
            std::copy_n(table.ExactRow(i), stride, step.exact[static_cast<std::size_t>(i)]);
        step.view.exact = &step.exact;
    }
    step.hasTable = true;
}

void TextReport::WriteHeld() {
    writingHeld_ = true;
    // Replays the held steps in order through the same handlers that held them, then empties the
    // hold.
    for (std::size_t k = 0; k < heldCount_; ++k) {
        HeldStep& step = held_[k];
        if (step.hasTable) {
            // The copies may have moved with the slots: the views are made here.
            step.view.table = &step.table;
            step.view.colVar = step.colVar;
            if (step.view.exact != nullptr) step.view.exact = &step.exact;
            step.bounding.table = step.view;
            step.pivot.table = step.view;
            if (step.bounding.exactSum != nullptr) step.bounding.exactSum = &step.exactSum;
        }
        switch (step.kind) {
            case HeldKind::InitialTable: OnInitialTable(step.view); break;
            case HeldKind::BoundingRow: OnBoundingRow(step.bounding); break;
            case HeldKind::Pivot: OnPivot(step.pivot); break;
            case HeldKind::LNormalTable: OnLNormalTable(step.view); break;
            case HeldKind::Cut:
                // A held cut has no table, only its row and n, which OnCut stored in view.n.
                WriteCut(step.cutRow.data(), step.view.n, step.cutVariable,
                         step.exactCutRow.empty() ? nullptr : step.exactCutRow.data());
                break;
            case HeldKind::CutRowDropped: OnCutRowDropped(step.view); break;
            case HeldKind::EmptyLine: host_.AddLine(""); break;
        }
    }
    heldCount_ = 0;
    writingHeld_ = false;
}

void TextReport::OnOpening(const OpeningStep& step) {
    // Only the dual-simplex-with-cuts loop, or no method at all, writes an empty line at each pass
    // end (see OnPassEnd).
    cutLoopHasEmptyLine_ = step.method == nullptr || step.method->loop == MethodLoop::DualSimplexWithCuts;
    skippingMiddle_ = false;
    heldCount_ = 0;
    host_.ClearReport();
    std::string heading = step.method != nullptr ? MethodHeading(*step.method, language_) : "";
    // In exact mode the heading loses its final colon and goes into the exact-heading message.
    // With no method, the heading line is empty.
    if (step.exact && !heading.empty() && heading.back() == ':') {
        heading.pop_back();
        heading = Message(Msg::ReportExactHeading, language_, {heading});
    }
    host_.AddLine(heading);
    host_.AddLine("");
}

void TextReport::OnInitialTable(const TableView& table) {
    if (SkipMiddle()) return Keep(Hold(HeldKind::InitialTable, true), table);
    host_.AddLine(Text(Msg::ReportInitialTable, language_));
    WriteTable(table);
}

void TextReport::OnBoundingRow(const BoundingRowStep& step) {
    if (SkipMiddle()) {
        // Counts as writing a table only when every iteration is printed, because only then does
        // its table appear.
        HeldStep& held = Hold(HeldKind::BoundingRow, host_.PrintAllIterations());
        Keep(held, step.table);
        held.bounding = step;
        // The sum is copied into the slot, and WriteHeld points exactSum at this copy.
        if (step.exactSum != nullptr) held.exactSum = *step.exactSum;
        return;
    }
    // The largest sum S is written whether or not every iteration is.
    host_.AddLine(step.exactSum != nullptr ? ExactValueText(*step.exactSum, step.sum)
                                           : FloatToStr(step.sum, separator_));
    if (!step.leftOut.empty()) host_.AddLine(LeftOutOfSumText(step.leftOut, language_));
    if (host_.PrintAllIterations()) {
        host_.AddLine("");
        host_.AddLine(Text(Msg::ReportOneMoreConstraint, language_));
        WriteTable(step.table);
    }
}

void TextReport::OnPivot(const PivotStep& step) {
    if (!host_.PrintAllIterations()) return;
    if (SkipMiddle()) {
        // Only dual simplex pivots write a table, so only they drop earlier held steps; other
        // pivots hold just their trace line.
        const bool writesTable = step.kind == PivotKind::DualSimplex;
        HeldStep& held = Hold(HeldKind::Pivot, writesTable);
        held.pivot = step;
        if (writesTable) Keep(held, step.table);
        return;
    }
    WritePivotTrace(step.leaving, step.entering);
    host_.AddLine("");
    if (step.kind == PivotKind::DualSimplex) {
        WriteTable(step.table);
        host_.AddLine("");
    }
}

void TextReport::OnLNormalTable(const TableView& table) {
    if (!host_.PrintAllIterations()) return;
    if (SkipMiddle()) return Keep(Hold(HeldKind::LNormalTable, true), table);
    host_.AddLine(Text(Msg::ReportLNormalTable, language_));
    WriteTable(table);
}

void TextReport::OnCut(const CutStep& step) {
    if (!host_.PrintAllIterations()) return;
    if (SkipMiddle()) {
        // Only the cut row is written, not the table.
        HeldStep& held = Hold(HeldKind::Cut, false);
        held.view.n = step.table.n;
        held.cutVariable = step.cutVariable;
        held.cutRow.assign(step.cut, step.cut + step.table.n + 1);
        held.exactCutRow.clear();
        if (step.exactCut != nullptr)
            held.exactCutRow.assign(step.exactCut, step.exactCut + step.table.n + 1);
        return;
    }
    WriteCut(step.cut, step.table.n, step.cutVariable, step.exactCut);
}

void TextReport::OnCutRowDropped(const TableView& table) {
    if (!host_.PrintAllIterations()) return;
    if (SkipMiddle()) return Keep(Hold(HeldKind::CutRowDropped, true), table);
    WriteTable(table);
}

void TextReport::OnPassEnd(int /*pass*/) {
    if (!cutLoopHasEmptyLine_) return;
    if (SkipMiddle()) {
        Hold(HeldKind::EmptyLine, false);
        return;
    }
    host_.AddLine("");
}

void TextReport::OnUnsolvable(const UnsolvableStep& /*step*/) { host_.ShowUnsolvable(); }

void TextReport::OnClosing(const ClosingStep& step) {
    // Held steps come out first. When iterations were not printed, the final table follows after
    // an empty line.
    if (skippingMiddle_) WriteHeld();
    if (!host_.PrintAllIterations()) {
        host_.AddLine("");
        WriteTable(step.table);
    }
    // The line that keeps a solve ended by a limit or by the user from reading as a result.
    if (const std::optional<std::string> unfinished = UnfinishedText(step, language_))
        host_.AddLine(*unfinished);
    // The caption and the value come for every end, after the unfinished note if there is one.
    host_.AddLine(Text(Msg::ReportObjectiveValue, language_));
    host_.AddLine(step.exactValue != nullptr ? ExactValueText(*step.exactValue, step.value)
                                             : FloatToStr(step.value, separator_));
}

}  // namespace ilp
