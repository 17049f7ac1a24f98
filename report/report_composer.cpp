/*
 * Turns the observer calls of a solve into the report's parts and passes each part to the backend,
 * choosing titles, values, which steps need every iteration, and the closing lines. Each On*
 * method first marks its step for the backend. It then writes its part through a Write* method,
 * holds it, or, for steps that depend on every iteration, skips it; where the step has one, the
 * explanations' part follows. Once the backend's head is full, SkipMiddle makes the On* methods
 * hold their steps in reused slots, and OnClosing writes them through the same Write* methods
 * before the last table and the result. OnOpening resets all per-solve state, so it must come
 * first.
 */
#include "report/report_composer.h"

#include <algorithm>
#include <charconv>

#include "algorithm/methods.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/method_names.h"
#include "texts/number_text.h"

namespace ilp {

// Joins the variables as "x1, x4" into the message; WriteBoundingRow calls it only with a
// non-empty list.
std::string LeftOutOfSumText(const std::vector<std::int32_t>& variables, Language language) {
    std::string list;
    for (const std::int32_t j : variables) {
        if (!list.empty()) list += ", ";
        list += "x" + std::to_string(j);
    }
    return Message(Msg::ReportLeftOutOfSum, language, {list});
}

std::string SecondsText(double seconds) {
    char text[32];
    // Without a format, std::to_chars writes the shortest text that reads back to the same double,
    // always with '.' whatever the report's separator: 1.0 gives "1", and 0.5 gives "0.5".
    const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    return std::string(text, end);
}

std::optional<std::string> UnfinishedText(const ClosingStep& step, Language language) {
    switch (step.end) {
        case SolveEnd::Cancelled:
            return Text(Msg::ReportCancelled, language);
        case SolveEnd::PassLimit:
            return Message(Msg::ReportPassLimit, language, {std::to_string(step.limit)});
        case SolveEnd::PivotLimit:
            return Message(Msg::ReportPivotLimit, language, {std::to_string(step.limit)});
        case SolveEnd::OutOfRange:
            return Text(Msg::ReportOutOfRange, language);
        case SolveEnd::NumbersTooLong:
            return Message(Msg::ReportNumbersTooLong, language, {std::to_string(kMaxExactBits)});
        case SolveEnd::WorkLimit:
            return Message(Msg::ReportWorkLimit, language, {std::to_string(step.limit)});
        case SolveEnd::TableTooLong:
            return Message(Msg::ReportTableTooLong, language, {std::to_string(step.limit)});
        case SolveEnd::TimeLimit:
            return Message(Msg::ReportTimeLimit, language, {SecondsText(step.seconds)});
        // A solve still running, or one ended as unsolvable, has no unfinished line; the
        // unsolvable one gets its verdict instead.
        case SolveEnd::Running:
        case SolveEnd::Unsolvable:
            break;
    }
    return std::nullopt;
}

std::string VerdictText(UnsolvableVerdict verdict, std::string_view unboundedVariable,
                        const MethodInfo* method, Language language) {
    switch (verdict) {
        case UnsolvableVerdict::NoFeasiblePoint:
            return Text(Msg::VerdictNoFeasiblePoint, language);
        case UnsolvableVerdict::ObjectiveUnbounded:
            return Message(Msg::VerdictObjectiveUnbounded, language, {unboundedVariable});
        case UnsolvableVerdict::SumUnbounded:
            return Text(Msg::VerdictSumUnbounded, language);
        case UnsolvableVerdict::NoAdmittedPoint:
            // Falls through to the line after the switch, which also serves any verdict not
            // listed.
            break;
    }
    // Methods whose integrality is ValueSets name value sets in their verdict; a null method
    // counts as integer.
    return Text(method != nullptr && method->integrality == Integrality::ValueSets
                    ? Msg::VerdictNoValueSetPoint
                    : Msg::VerdictNoIntegerPoint,
                language);
}

std::string AnswerGlanceText(const SolveOutcome& outcome, const MethodInfo* method,
                             const std::vector<std::string>& names, char separator,
                             Language language) {
    // Names are looked up by 0-based index k; a missing or empty name falls back to x<k+1>.
    const auto name = [&](std::size_t k) {
        return k < names.size() && !names[k].empty() ? names[k] : "x" + std::to_string(k + 1);
    };
    switch (outcome.status) {
        case SolveStatus::Finished: {
            std::string xs;
            for (std::size_t k = 0; k < outcome.x.size(); ++k) {
                if (k > 0) xs += ", ";
                xs += name(k) + " = ";
                // The exact text is used only when the exact answer covers index k; otherwise the
                // double is written alone.
                xs += outcome.exact && k < outcome.exact->x.size()
                          ? ReportValueText(outcome.x[k], &outcome.exact->x[k], separator)
                          : FloatToStr(outcome.x[k], separator);
            }
            const std::string value = ReportValueText(
                outcome.value, outcome.exact ? &outcome.exact->value : nullptr, separator);
            return Message(Msg::GlanceAnswer, language, {xs, value});
        }
        case SolveStatus::Unsolvable:
            return VerdictText(
                outcome.verdict,
                name(static_cast<std::size_t>(std::max(outcome.unboundedVariable, 1) - 1)), method,
                language);
        case SolveStatus::PassLimit:
        case SolveStatus::Cancelled:
        case SolveStatus::OutOfRange:
        case SolveStatus::TimeLimit:
            return Text(Msg::GlanceUnfinished, language);
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            break;
    }
    // NotRun and TooLarge give an empty string.
    return {};
}

std::string PivotCaption(std::int32_t leaving, std::int32_t entering, Language language) {
    const std::string from = "x" + std::to_string(leaving);
    const std::string to = "x" + std::to_string(entering);
    // Passes three arguments, the pair "(x3, x5)" and then each name alone, so the message can use
    // any of them.
    return Message(Msg::CaptionPivot, language, {"(" + from + ", " + to + ")", from, to});
}

std::string PivotTraceLine(std::int32_t leaving, std::int32_t entering) {
    std::string line = "(x";
    line += std::to_string(leaving);
    line += " , x";
    line += std::to_string(entering);
    line += ')';
    return line;
}

std::string ReportValueText(double value, const Rational* exact, char separator) {
    if (exact == nullptr) return FloatToStr(value, separator);
    std::string text = RationalText(*exact);
    // An integer fraction stands alone: 20 stays "20", while 41/2 gets " = 20.5" appended.
    if (!IsInteger(*exact)) text += " = " + FloatToStr(value, separator);
    return text;
}

ReportComposer::HeldStep& ReportComposer::Hold(HeldKind kind, bool writesTable) {
    // A step that writes a table supersedes what came before it, so the held steps restart with
    // it; the closing then writes the last table and what follows it.
    if (writesTable) heldCount_ = 0;
    // When the slots are full, the oldest step is rotated to the end and its slot reused. At most
    // kMaxHeld steps are kept, and because the HeldStep objects move, WriteHeld repoints their
    // views.
    if (heldCount_ == kMaxHeld) {
        std::rotate(held_.begin(), held_.begin() + 1,
                    held_.begin() + static_cast<std::ptrdiff_t>(kMaxHeld));
        --heldCount_;
    }
    // A slot is added only when none is free; held_ never shrinks, so later solves reuse both the
    // slots and their tables.
    if (heldCount_ == held_.size()) held_.emplace_back();
    // The slot may still carry data from an earlier step; only kind and hasTable are reset here,
    // and the callers fill the rest.
    HeldStep& step = held_[heldCount_++];
    step.kind = kind;
    step.hasTable = false;
    return step;
}

void ReportComposer::Keep(HeldStep& step, const TableView& table) {
    step.colVar.assign(table.colVar.begin(), table.colVar.end());
    const auto rows = static_cast<std::size_t>(table.rows);
    const auto stride = static_cast<std::size_t>(table.n) + 1;
    // The copy's storage is remade only when its shape changes; otherwise the rows are copied into
    // the existing table.
    if (step.table.Rows() != rows || step.table.Stride() != stride)
        step.table = SimplexTable(rows, stride);
    for (std::int32_t i = 0; i < table.rows; ++i)
        std::copy_n(table.Row(i), stride, step.table[static_cast<std::size_t>(i)]);
    // colVar and exact stay empty here; WriteHeld points the view at the copies, which may have
    // moved by then.
    step.view = TableView{&step.table, table.rows, table.n, {}, nullptr};
    if (table.Exact()) {
        if (step.exact.Rows() != rows || step.exact.Stride() != stride)
            step.exact = ExactTable(rows, stride);
        for (std::int32_t i = 0; i < table.rows; ++i)
            std::copy_n(table.ExactRow(i), stride, step.exact[static_cast<std::size_t>(i)]);
        step.view.exact = &step.exact;
    }
    step.hasTable = true;
}

void ReportComposer::WriteHeld() {
    // While this is set, SkipMiddle answers false, so nothing written from here is held again.
    writingHeld_ = true;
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
            case HeldKind::InitialTable:
                WriteInitialTable(step.view);
                break;
            case HeldKind::BoundingRow:
                WriteBoundingRow(step.bounding);
                break;
            case HeldKind::Pivot:
                WritePivot(step.pivot);
                break;
            case HeldKind::LNormalTable:
                WriteLNormalTable(step.view);
                break;
            case HeldKind::Cut:
                // A cut slot has no table copy, so its column labels are attached here rather than
                // above.
                step.view.colVar = step.colVar;
                WriteCut(step.view, step.cutRow.data(),
                         step.exactCutRow.empty() ? nullptr : step.exactCutRow.data(),
                         step.cutVariable, step.pass, step.generatingVariable);
                break;
            case HeldKind::CutRowDropped:
                WriteCutRowDropped(step.view);
                break;
            case HeldKind::EmptyLine:
                backend_.Blank();
                break;
        }
    }
    // Emptied once written; the slots themselves remain for reuse.
    heldCount_ = 0;
    writingHeld_ = false;
}

void ReportComposer::OnOpening(const OpeningStep& step) {
    // Only the dual simplex loop with cuts, or an unknown method, ends each pass with an empty
    // line (see OnPassEnd).
    cutLoopHasEmptyLine_ =
        step.method == nullptr || step.method->loop == MethodLoop::DualSimplexWithCuts;
    skippingMiddle_ = false;
    heldCount_ = 0;
    closing_ = false;
    unsolvableShown_ = false;
    method_ = step.method;
    maximise_ = step.maximise;
    Mark(StepEvent::Opening);
    std::string heading = step.method != nullptr ? MethodHeading(*step.method, language_) : "";
    // In exact mode, a heading ending in ':' loses the colon and is wrapped in the exact heading
    // message; a heading without one stays as it is.
    if (step.exact && !heading.empty() && heading.back() == ':') {
        heading.pop_back();
        heading = Message(Msg::ReportExactHeading, language_, {heading});
    }
    backend_.Begin(heading);
    explanations_.reset();
    if (explain_) {
        // Each sentence goes to the backend with closing_ as atEnd, so those made after OnClosing
        // sets it count as the end's. AllIterations is read only once, here.
        explanations_.emplace(
            [this](std::string_view text) { backend_.Explanation(text, closing_); }, separator_,
            backend_.AllIterations(), language_);
        explanations_->OnOpening(step);
    }
}

void ReportComposer::WriteInitialTable(const TableView& table) {
    backend_.Table(table, {Text(Msg::ReportInitialTable, language_),
                           Text(Msg::CaptionInitialTable, language_)});
}

void ReportComposer::OnInitialTable(const TableView& table) {
    Mark(StepEvent::InitialTable);
    // The initial table writes a table, so holding it drops whatever was held before.
    if (SkipMiddle())
        Keep(Hold(HeldKind::InitialTable, true), table);
    else
        WriteInitialTable(table);
    if (explanations_) explanations_->OnInitialTable(table);
}

void ReportComposer::WriteBoundingRow(const BoundingRowStep& step) {
    // The largest sum S is written whether or not every iteration is.
    const std::string sum = ReportValueText(step.sum, step.exactSum, separator_);
    // The text report writes the sum alone; the documents write it as "S = …".
    backend_.Paragraph({sum, "S = " + sum}, ParagraphStyle::Plain);
    if (!step.leftOut.empty()) {
        const std::string note = LeftOutOfSumText(step.leftOut, language_);
        backend_.Paragraph({note, note}, ParagraphStyle::Plain);
    }
    // Only with every iteration does the table with the added constraint follow, titled by
    // step.row.
    if (backend_.AllIterations()) {
        backend_.Blank();
        backend_.Table(step.table, {Text(Msg::ReportOneMoreConstraint, language_),
                                    Message(Msg::CaptionOneMoreConstraint, language_,
                                            {"x" + std::to_string(step.row)})});
    }
}

void ReportComposer::OnBoundingRow(const BoundingRowStep& step) {
    Mark(StepEvent::BoundingRow);
    if (SkipMiddle()) {
        // The step counts as writing a table only when every iteration is on, since only then does
        // WriteBoundingRow write one. The table is copied either way because the held step's view
        // is pointed at the copy.
        HeldStep& held = Hold(HeldKind::BoundingRow, backend_.AllIterations());
        Keep(held, step.table);
        // This copy still points at the solver's table and sum; WriteHeld repoints both at the
        // held copies.
        held.bounding = step;
        if (step.exactSum != nullptr) held.exactSum = *step.exactSum;
    } else {
        WriteBoundingRow(step);
    }
    if (explanations_) explanations_->OnBoundingRow(step);
}

void ReportComposer::WritePivot(const PivotStep& step) {
    // Only dual simplex pivots are followed by their table; for the others the trace stands alone.
    const bool withTable = step.kind == PivotKind::DualSimplex;
    const std::string caption = PivotCaption(step.leaving, step.entering, language_);
    backend_.Trace({PivotTraceLine(step.leaving, step.entering), caption}, withTable);
    backend_.Blank();
    if (withTable) {
        // The table gets no text line because the trace above already serves; the documents
        // caption the table with the pivot.
        backend_.Table(step.table, {"", caption});
        backend_.Blank();
    }
}

void ReportComposer::OnPivot(const PivotStep& step) {
    Mark(StepEvent::Pivot);
    // Without every iteration, pivots are neither written nor held; only the explanations see
    // them.
    if (backend_.AllIterations()) {
        if (SkipMiddle()) {
            const bool writesTable = step.kind == PivotKind::DualSimplex;
            HeldStep& held = Hold(HeldKind::Pivot, writesTable);
            held.pivot = step;
            if (writesTable) Keep(held, step.table);
        } else {
            WritePivot(step);
        }
    }
    if (explanations_) explanations_->OnPivot(step);
}

void ReportComposer::WriteLNormalTable(const TableView& table) {
    backend_.Table(table, {Text(Msg::ReportLNormalTable, language_),
                           Text(Msg::CaptionLNormalTable, language_)});
}

void ReportComposer::OnLNormalTable(const TableView& table) {
    Mark(StepEvent::LNormalTable);
    if (backend_.AllIterations()) {
        if (SkipMiddle())
            Keep(Hold(HeldKind::LNormalTable, true), table);
        else
            WriteLNormalTable(table);
    }
    if (explanations_) explanations_->OnLNormalTable(table);
}

void ReportComposer::WriteCut(const TableView& table, const double* row, const Rational* exactRow,
                              std::int32_t cutVariable, int pass, std::int32_t generatingVariable) {
    backend_.Row(table, row, exactRow, cutVariable,
                 {Text(Msg::ReportCut, language_),
                  Message(Msg::CaptionCut, language_,
                          {std::to_string(pass), "x" + std::to_string(generatingVariable)})});
}

void ReportComposer::OnPassStarted(int pass) {
    Mark(StepEvent::PassStarted,
         backend_.StepTitles() ? Message(Msg::StepPass, language_, {std::to_string(pass)})
                               : std::string(),
         pass);
    backend_.PassStarted(pass);
}

void ReportComposer::OnCut(const CutStep& step) {
    Mark(StepEvent::Cut,
         backend_.StepTitles()
             ? Message(Msg::CaptionCut, language_,
                       {std::to_string(step.pass), "x" + std::to_string(step.generatingVariable)})
             : std::string());
    if (backend_.AllIterations()) {
        if (SkipMiddle()) {
            // Only the cut row is written, not the table.
            HeldStep& held = Hold(HeldKind::Cut, false);
            // Only n, the labels and the row are kept. With rows 0 and no exact table the view
            // carries just the columns, and hasTable stays false.
            held.view.n = step.table.n;
            held.view.rows = 0;
            held.view.exact = nullptr;
            held.colVar.assign(step.table.colVar.begin(), step.table.colVar.end());
            held.cutVariable = step.cutVariable;
            held.generatingVariable = step.generatingVariable;
            held.pass = step.pass;
            // Keeps n+1 values: the constant column and one per column label.
            held.cutRow.assign(step.cut, step.cut + step.table.n + 1);
            held.exactCutRow.clear();
            if (step.exactCut != nullptr)
                held.exactCutRow.assign(step.exactCut, step.exactCut + step.table.n + 1);
        } else {
            WriteCut(step.table, step.cut, step.exactCut, step.cutVariable, step.pass,
                     step.generatingVariable);
        }
    }
    if (explanations_) explanations_->OnCut(step);
}

void ReportComposer::WriteCutRowDropped(const TableView& table) {
    backend_.Table(table, {"", Text(Msg::CaptionAfterCutPivot, language_)});
}

void ReportComposer::OnCutRowDropped(const TableView& table) {
    Mark(StepEvent::CutRowDropped);
    // Dropped rows are written or held only with every iteration; this step has no explanation.
    if (!backend_.AllIterations()) return;
    if (SkipMiddle())
        Keep(Hold(HeldKind::CutRowDropped, true), table);
    else
        WriteCutRowDropped(table);
}

void ReportComposer::OnPassEnd(int /*pass*/) {
    Mark(StepEvent::PassEnd);
    if (!cutLoopHasEmptyLine_) return;
    // Held as a step of its own, without a table, so it keeps its place among the held steps.
    if (SkipMiddle())
        Hold(HeldKind::EmptyLine, false);
    else
        backend_.Blank();
}

void ReportComposer::OnUnsolvable(const UnsolvableStep& step) {
    Mark(StepEvent::Unsolvable);
    // first is true only on the first call of a solve; unsolvableShown_ is reset in OnOpening.
    backend_.Unsolvable(Text(Msg::Unsolvable, language_), !unsolvableShown_);
    unsolvableShown_ = true;
    if (explanations_) explanations_->OnUnsolvable(step);
}

void ReportComposer::OnClosing(const ClosingStep& step) {
    Mark(StepEvent::Closing, Text(Msg::StepClosing, language_));
    // Held steps come first, so the report ends as a whole one would.
    if (skippingMiddle_) WriteHeld();
    // Without every iteration the middle tables were never written, so the last table is written
    // here.
    if (!backend_.AllIterations()) {
        backend_.Blank();
        backend_.Table(step.table, {"", Text(Msg::CaptionLastTable, language_)});
    }
    // The line that keeps a solve ended by a limit or by the user from reading as a result.
    if (const std::optional<std::string> unfinished = UnfinishedText(step, language_))
        backend_.Paragraph({*unfinished, *unfinished}, ParagraphStyle::Warning);
    if (step.status == SolveStatus::Unsolvable) {
        // No value: the last table of an unsolvable problem holds no answer and no bound.
        const std::string verdict = VerdictText(
            step.verdict, "x" + std::to_string(step.unboundedVariable), method_, language_);
        backend_.Paragraph({verdict, verdict}, ParagraphStyle::Result);
    } else {
        const std::string value = ReportValueText(step.value, step.exactValue, separator_);
        Msg title = Msg::ReportObjectiveValue;
        // An unfinished solve's value is titled as its last value. When the solver marks it as a
        // bound, it is titled an upper bound for a maximisation and a lower bound otherwise.
        if (step.status != SolveStatus::Finished)
            title = !step.valueBounds ? Msg::ReportLastValue
                    : maximise_       ? Msg::ReportUpperBound
                                      : Msg::ReportLowerBound;
        const std::string line = Text(title, language_);
        // The text report gets the title alone; the documents get it inside the value's caption
        // below.
        backend_.Paragraph({line, ""}, ParagraphStyle::Plain);
        backend_.Paragraph({value, line + " " + value}, ParagraphStyle::Result);
    }
    // Set before the closing's explanations, so their sentences reach the backend as the end's.
    closing_ = true;
    if (explanations_) explanations_->OnClosing(step);
    // End comes last, after the closing's explanations.
    backend_.End();
}

}  // namespace ilp
