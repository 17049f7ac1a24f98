/*
 * Builds the solve map from observer calls: each On* handler numbers its step through ids_, writes
 * a one-line summary and calls Add. Add gives that entry the report lines written since mark_ and
 * files it under top_. top_, pass_ and cut_ track the current parent, the pass under way and that
 * pass's cut. lastObjective_ follows the latest table so the cut's summary can be finished with
 * the objective when its pass ends. OnOpening resets all of this state and must come before any
 * other step of a solve.
 */
#include "report/solve_map.h"

#include <algorithm>

#include "report/explain.h"
#include "texts/exact_text.h"
#include "texts/messages.h"

namespace ilp {

std::string SolveMapBuilder::Objective(const TableView& table) const {
    // A table with no rows has no objective row, so the summary value is an empty string.
    if (table.rows < 1) return {};
    if (table.Exact()) {
        const Rational& z = table.ExactRow(0)[0];
        // A minimisation's table holds −z, so the sign is flipped: a stored 5 is shown as −5.
        return RationalText(maximise_ ? z : Rational(-z));
    }
    const double z = table.At(0, 0);
    return ShownNumberText(maximise_ ? z : -z, separator_);
}

MapEntry& SolveMapBuilder::Add(StepId id, MapKind kind, std::string summary) {
    // Without a line counter, now stays 0 and no entry ever gets lines.
    const std::int64_t now = lines_ ? lines_() : 0;
    MapEntry entry;
    entry.index = entries_.size();
    entry.id = id.Text();
    entry.kind = kind;
    entry.pass = id.group;
    entry.parent = top_;
    entry.summary = std::move(summary);
    if (now > mark_) {
        entry.firstLine = mark_;
        entry.lastLine = now - 1;
    }
    mark_ = now;
    entries_.push_back(std::move(entry));
    // A pass covers the lines of its steps.
    if (pass_ >= 0 && entries_.back().parent == pass_ && entries_.back().HasLines()) {
        MapEntry& pass = entries_[static_cast<std::size_t>(pass_)];
        if (!pass.HasLines()) pass.firstLine = entries_.back().firstLine;
        pass.lastLine = entries_.back().lastLine;
        Emit(pass);
    }
    Emit(entries_.back());
    return entries_.back();
}

void SolveMapBuilder::Skip(StepEvent event, int pass) {
    // A skipped event still uses up a number, so later steps keep the same numbers with or without
    // an entry.
    ids_.Next(event, pass);
    const std::int64_t now = lines_ ? lines_() : 0;
    // The empty line that ends a pass is the pass's, when its steps were written.
    if (event == StepEvent::PassEnd && pass_ >= 0 && now > mark_ &&
        entries_[static_cast<std::size_t>(pass_)].HasLines()) {
        MapEntry& entry = entries_[static_cast<std::size_t>(pass_)];
        entry.lastLine = now - 1;
        Emit(entry);
    }
    mark_ = now;
}

void SolveMapBuilder::OnOpening(const OpeningStep& step) {
    entries_.clear();
    mark_ = 0;
    // top_ is −1 while the opening is added so the opening sits at the top. Afterwards it becomes
    // 0, so the steps up to the l-normal table sit under the opening.
    top_ = pass_ = cut_ = -1;
    maximise_ = step.maximise;
    lastObjective_.clear();
    const StepId id = ids_.Next(StepEvent::Opening);
    Add(id, MapKind::Opening, Text(Msg::MapOpening, language_));
    top_ = 0;
}

void SolveMapBuilder::OnInitialTable(const TableView& table) {
    lastObjective_ = Objective(table);
    Add(ids_.Next(StepEvent::InitialTable), MapKind::Table, Text(Msg::CaptionInitialTable, language_));
}

void SolveMapBuilder::OnBoundingRow(const BoundingRowStep& step) {
    lastObjective_ = Objective(step.table);
    const std::string sum = step.exactSum != nullptr ? RationalText(*step.exactSum)
                                                     : ShownNumberText(step.sum, separator_);
    Add(ids_.Next(StepEvent::BoundingRow), MapKind::Table,
        Message(Msg::MapBoundingRow, language_, {"x" + std::to_string(step.row), sum}));
}

void SolveMapBuilder::OnPivot(const PivotStep& step) {
    lastObjective_ = Objective(step.table);
    Add(ids_.Next(StepEvent::Pivot), MapKind::Pivot,
        Message(Msg::MapPivot, language_,
                {"x" + std::to_string(step.leaving), "x" + std::to_string(step.entering)}));
}

void SolveMapBuilder::OnLNormalTable(const TableView& table) {
    lastObjective_ = Objective(table);
    // The l-normal table goes at the top, and the dual simplex steps after it are filed under it.
    top_ = -1;
    const MapEntry& entry = Add(ids_.Next(StepEvent::LNormalTable), MapKind::LNormalisation,
                                Text(Msg::CaptionLNormalTable, language_));
    top_ = static_cast<int>(entry.index);
}

void SolveMapBuilder::OnDualSimplexEnd(const DualSimplexEndStep& step) {
    lastObjective_ = Objective(step.table);
    Skip(StepEvent::DualSimplexEnd);
}

void SolveMapBuilder::OnPassStarted(int pass) {
    top_ = -1;
    // pass_ is cleared while the pass's own entry is added, so Add does not treat the new pass as
    // a step of the previous pass.
    pass_ = -1;
    const MapEntry& entry = Add(ids_.Next(StepEvent::PassStarted, pass), MapKind::Pass,
                                Message(Msg::StepPass, language_, {std::to_string(pass)}));
    top_ = pass_ = static_cast<int>(entry.index);
    cut_ = -1;
}

void SolveMapBuilder::OnCut(const CutStep& step) {
    cutNumber_ = std::to_string(step.pass);
    cutRow_ = "x" + std::to_string(step.generatingVariable);
    cutBefore_ = Objective(step.table);
    lastObjective_ = cutBefore_;
    // The cut in x1..xn where the solve gives it; else in the table's non-basic variables:
    // x_cut = c0 + Σ c_j (−x_col(j)) ≥ 0, that is Σ (−c_j) x_col(j) ≥ −c0.
    if (const CutInOriginalVariables* o = step.original) {
        // The cut in original variables is written over x1..xn in order, so each xs entry is k+1.
        std::vector<std::int32_t> xs(o->a.size());
        for (std::size_t k = 0; k < xs.size(); ++k) xs[k] = static_cast<std::int32_t>(k) + 1;
        // Exact coefficients are used only when they match the double ones in count.
        if (step.exactCut != nullptr && o->exactA.size() == o->a.size())
            cutText_ = LinearFormText(o->exactA, xs) + " ≤ " + RationalText(o->exactB);
        else
            cutText_ = LinearFormText(o->a, xs, separator_) + " ≤ " + ShownNumberText(o->b, separator_);
    } else {
        const std::int32_t n = step.table.n;
        std::vector<std::int32_t> vars(static_cast<std::size_t>(n));
        // colVar names the variable of each non-basic column, and cut[0] is the constant c0. With
        // c0 = −0.5 and c1 = −0.25 on x3 this gives 0.25x3 ≥ 0.5.
        for (std::int32_t j = 1; j <= n; ++j) vars[j - 1] = step.table.colVar[j - 1];
        if (step.exactCut != nullptr) {
            std::vector<Rational> a(static_cast<std::size_t>(n));
            for (std::int32_t j = 1; j <= n; ++j) a[j - 1] = -step.exactCut[j];
            cutText_ = LinearFormText(a, vars) + " ≥ " + RationalText(Rational(-step.exactCut[0]));
        } else {
            std::vector<double> a(static_cast<std::size_t>(n));
            for (std::int32_t j = 1; j <= n; ++j) a[j - 1] = -step.cut[j];
            cutText_ = LinearFormText(a, vars, separator_) + " ≥ " + ShownNumberText(-step.cut[0], separator_);
        }
    }
    const MapEntry& entry = Add(ids_.Next(StepEvent::Cut), MapKind::Cut,
                                Message(Msg::MapCut, language_, {cutNumber_, cutRow_, cutText_, cutBefore_}));
    // The cut's entry is kept so OnPassEnd can rewrite its summary.
    cut_ = static_cast<int>(entry.index);
}

void SolveMapBuilder::OnCutRowDropped(const TableView& table) {
    lastObjective_ = Objective(table);
    Add(ids_.Next(StepEvent::CutRowDropped), MapKind::Table, Text(Msg::CaptionAfterCutPivot, language_));
}

void SolveMapBuilder::OnPassEnd(int /*pass*/) {
    // Skip runs first so the pass's closing empty line is counted before the cut's summary is
    // finished.
    Skip(StepEvent::PassEnd);
    if (cut_ < 0) return;
    // The cut's summary ends with the objective after its pass.
    MapEntry& cut = entries_[static_cast<std::size_t>(cut_)];
    // By now lastObjective_ is the objective of the pass's last table, the "after" value in the
    // cut's summary.
    cut.summary = Message(Msg::MapCutDone, language_,
                          {cutNumber_, cutRow_, cutText_, cutBefore_, lastObjective_});
    Emit(cut);
    cut_ = -1;
}

void SolveMapBuilder::OnUnsolvable(const UnsolvableStep& /*step*/) {
    Add(ids_.Next(StepEvent::Unsolvable), MapKind::Unsolvable, Text(Msg::Unsolvable, language_));
}

// A stop opens the closing group and takes a number but gets no entry of its own.
void SolveMapBuilder::OnStopped(const StoppedStep& /*step*/) { Skip(StepEvent::Stopped); }

void SolveMapBuilder::OnClosing(const ClosingStep& step) {
    top_ = -1;
    pass_ = -1;
    std::string summary;
    switch (step.status) {
        case SolveStatus::Finished: {
            const std::string value = step.exactValue != nullptr
                                          ? RationalText(*step.exactValue)
                                          : ShownNumberText(step.value, separator_);
            summary = Message(Msg::MapClosingValue, language_, {value});
            break;
        }
        case SolveStatus::Unsolvable: summary = Text(Msg::MapClosingUnsolvable, language_); break;
        // Any other status, such as a limit or a cancel, is summarised as unfinished.
        default: summary = Text(Msg::MapClosingUnfinished, language_); break;
    }
    Add(ids_.Next(StepEvent::Closing), MapKind::Closing, std::move(summary));
}

}  // namespace ilp
