/*
 * Keeps the input page's edits as steps on a Qt undo stack and plays them back. Single cell edits
 * arrive through each grid's cellEdited signal, and count changes through the form's resize
 * observer; record() snapshots both grids and the sizes before and after a command and pushes only
 * the differences. On undo or redo, a Step calls apply(), which sets the sizes, then the cell
 * texts, with quiet_ raised so that the signals this raises push no new steps. Paste and Delete
 * run through record(), so a block change of many cells is one step.
 */
#include "ui/ProblemHistory.h"

#include <QApplication>
#include <QClipboard>
#include <QUndoCommand>

#include <algorithm>
#include <optional>
#include <utility>

#include "ui/MainTexts.h"
#include "ui/StringGrid.h"

namespace ilp::ui {

using texts::Tr;

namespace {

/// The texts of a grid's cells, headers left out, row by row.
QStringList Cells(const StringGrid* grid) {
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(grid->maxColumns() - 1) * (grid->maxRows() - 1));
    // Row by row with the header row and column skipped, so index k is column k % (maxColumns() -
    // 1) + 1 and row k / (maxColumns() - 1) + 1; record() relies on this order.
    for (int r = 1; r < grid->maxRows(); ++r)
        for (int c = 1; c < grid->maxColumns(); ++c) cells << grid->cell(c, r);
    return cells;
}

}  // namespace

// One step of the history. The change is already made when the step is pushed: its first redo
// does nothing.
class ProblemHistory::Step : public QUndoCommand {
public:
    /// A step of a count alone: the variables', or the constraints'.
    enum Kind { Cells = -1, Variables = 1, Constraints = 2 };

    // A cell step has cells and no sizes; a count step from resized() has sizes and no cells; a
    // step from record() may have both.
    Step(ProblemHistory& history, QList<CellChange> cells, std::optional<ProblemForm::Sizes> before,
         std::optional<ProblemForm::Sizes> after)
        : history_(history),
          cells_(std::move(cells)),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { history_.apply(cells_, before_ ? &*before_ : nullptr, false); }
    // QUndoStack::push calls redo once, and the change is already on screen, so done_ starting
    // true turns that first call into a no-op.
    void redo() override {
        if (done_) {
            done_ = false;
            return;
        }
        history_.apply(cells_, after_ ? &*after_ : nullptr, true);
    }

    // Only steps of sizes alone can merge: one with m unchanged counts as a Variables step, one
    // with n unchanged as a Constraints step. Cells is -1, which QUndoStack treats as never
    // merging.
    int id() const override {
        if (!cells_.isEmpty() || !before_ || !after_) return Cells;
        if (before_->m == after_->m) return Variables;
        if (before_->n == after_->n) return Constraints;
        return Cells;
    }

    // The keys of one count ("1", "12") are one step.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        // For example, typing "1" then "12" into Var gives the steps 2→1 and 1→12, merged into
        // 2→12.
        if (next->id() != id() || id() == Cells) return false;
        after_ = next->after_;
        // Typing "3" and then erasing it back to 2 leaves a step that changes nothing, which the
        // stack drops as obsolete.
        if (before_ == after_) setObsolete(true);
        return true;
    }

private:
    ProblemHistory& history_;
    QList<CellChange> cells_;
    std::optional<ProblemForm::Sizes> before_;
    std::optional<ProblemForm::Sizes> after_;
    bool done_ = true;
};

ProblemHistory::ProblemHistory(ProblemForm& form, StringGrid* objective, StringGrid* constraints,
                               Prompts prompts, QObject* parent)
    : QObject(parent),
      form_(form),
      objective_(objective),
      constraints_(constraints),
      prompts_(std::move(prompts)) {
    // Past 200 steps the oldest ones are dropped.
    stack_.setUndoLimit(200);
    for (StringGrid* grid : {objective_, constraints_}) {
        connect(grid, &StringGrid::cellEdited, this,
                [this, grid](int column, int row, const QString& before, const QString& after) {
                    cellEdited(grid, column, row, before, after);
                });
        connect(grid, &StringGrid::pasteRequested, this, [this, grid] { paste(grid); });
        connect(grid, &StringGrid::deleteRequested, this, [this, grid] { deleteSelection(grid); });
    }
    // The observer captures this, so the destructor clears it, and the form no longer calls into a
    // destroyed history.
    form_.setResizeObserver([this](const ProblemForm::Sizes& before) { resized(before); });
}

ProblemHistory::~ProblemHistory() { form_.setResizeObserver({}); }

ProblemHistory::State ProblemHistory::state() const {
    return State{Cells(objective_), Cells(constraints_), form_.sizes()};
}

void ProblemHistory::apply(const QList<CellChange>& cells, const ProblemForm::Sizes* sizes,
                           bool after) {
    quiet_ = true;
    // The sizes are set only when they differ from what the page shows, so an unchanged count does
    // not resize the grids again.
    if (sizes != nullptr && form_.sizes() != *sizes) form_.setSizes(*sizes);
    for (const CellChange& change : cells)
        change.grid->setCell(change.column, change.row, after ? change.after : change.before);
    quiet_ = false;
}

void ProblemHistory::cellEdited(StringGrid* grid, int column, int row, const QString& before,
                                const QString& after) {
    // An edit caused by apply() or record() is already part of a step.
    if (quiet_) return;
    stack_.push(new Step(*this, {CellChange{grid, column, row, before, after}}, std::nullopt,
                         std::nullopt));
}

void ProblemHistory::resized(const ProblemForm::Sizes& before) {
    if (quiet_) return;
    stack_.push(new Step(*this, {}, before, form_.sizes()));
}

void ProblemHistory::record(const std::function<void()>& change) {
    // An edit still open in a grid is ended first, so it becomes its own step before the snapshot
    // and is not folded into this one.
    commitEdits();
    const State before = state();
    const auto push = [&] {
        const State after = state();
        QList<CellChange> cells;
        const std::pair<StringGrid*, std::pair<const QStringList*, const QStringList*>> grids[] = {
            {objective_, {&before.objective, &after.objective}},
            {constraints_, {&before.constraints, &after.constraints}}};
        for (const auto& [grid, lists] : grids) {
            // When maxColumns() is 5, columns is 4, and k = 6 maps to column 3, row 2.
            const int columns = grid->maxColumns() - 1;
            for (qsizetype k = 0; k < lists.first->size(); ++k) {
                if ((*lists.first)[k] == (*lists.second)[k]) continue;
                const int place = static_cast<int>(k);
                cells << CellChange{grid, place % columns + 1, place / columns + 1,
                                    (*lists.first)[k], (*lists.second)[k]};
            }
        }
        const bool sized = before.sizes != after.sizes;
        // A command that changed nothing pushes no step.
        if (cells.isEmpty() && !sized) return;
        stack_.push(new Step(*this, std::move(cells),
                             sized ? std::optional(before.sizes) : std::nullopt,
                             sized ? std::optional(after.sizes) : std::nullopt));
    };
    // The cell and count changes the command makes raise no steps of their own; push() gathers
    // them all as one.
    quiet_ = true;
    try {
        change();
    } catch (...) {
        quiet_ = false;
        push();
        throw;
    }
    quiet_ = false;
    push();
}

void ProblemHistory::commitEdits() {
    for (StringGrid* grid : {objective_, constraints_}) grid->commitEdit();
}

void ProblemHistory::undo() {
    commitEdits();
    stack_.undo();
}

void ProblemHistory::redo() {
    commitEdits();
    stack_.redo();
}

void ProblemHistory::reset() { stack_.clear(); }

void ProblemHistory::paste(StringGrid* grid) {
    pasteText(grid, QGuiApplication::clipboard()->text());
}

void ProblemHistory::pasteText(StringGrid* grid, const QString& text) {
    grid->commitEdit();
    const QList<QStringList> block = StringGrid::parseBlock(text, grid->decimalSeparator());
    // Empty clipboard text pastes nothing and shows no message.
    if (block.isEmpty()) return;
    StringGrid::PastePlan plan = grid->planPaste(block);
    using Fault = StringGrid::PastePlan::Fault;
    if (plan.fault == Fault::Wide) {
        prompts_.error(Tr(texts::kPasteTooWide));
        return;
    }
    if (plan.fault == Fault::Refused) {
        prompts_.error(Tr(plan.faultInChoice ? texts::kPasteNotSense : texts::kPasteNotNumber)
                           .arg(plan.faultText)
                           .arg(plan.faultRow)
                           .arg(plan.faultColumn));
        return;
    }
    if (plan.cells.isEmpty()) return;
    const bool objective = grid == objective_;
    // The objective grid has one row of coefficients, so a block that spans more rows is refused.
    if (objective && plan.lastRow > 1) {
        prompts_.error(Tr(texts::kPasteObjectiveRows).arg(block.size()));
        return;
    }
    // The counts the block needs; past the largest ones the user chooses to cut it or not.
    constexpr int kMax = ProblemForm::kMaxCount;
    // With 2 variables and a block of 5 leading columns, n becomes 5; only a paste into the
    // constraint grid can raise m.
    int n = std::max(form_.variables(), plan.leadingColumns);
    int m = objective ? form_.constraints() : std::max(form_.constraints(), plan.lastRow);
    if (n > kMax || m > kMax) {
        if (!prompts_.ask(Tr(texts::kPastePast100).arg(n).arg(m))) return;
        // Only leading cells are cut by column, so the sense and b cells, whose columns lie past
        // 100, stay when their row is kept.
        plan.cells.removeIf([&](const StringGrid::PasteCell& cell) {
            return (cell.leading && cell.column > kMax) || cell.row > kMax;
        });
        n = std::min(n, kMax);
        m = std::min(m, kMax);
    }
    record([&] {
        // The counts grow inside record(), so the resize and the pasted cells undo as one step.
        if (n != form_.variables() || m != form_.constraints()) form_.setCounts(n, m);
        for (const StringGrid::PasteCell& cell : plan.cells)
            grid->setCell(cell.column, cell.row, cell.text);
    });
    // The pasted block is selected, its first cell current.
    if (!plan.cells.isEmpty()) {
        const StringGrid::PasteCell& first = plan.cells.front();
        // The table takes the row first, and each position one less than the cell's column and
        // row.
        grid->setCurrentCell(first.row - 1, first.column - 1);
        const StringGrid::PasteCell& last = plan.cells.back();
        grid->setRangeSelected(QTableWidgetSelectionRange(first.row - 1, first.column - 1,
                                                          last.row - 1, last.column - 1),
                               true);
    }
}

void ProblemHistory::deleteSelection(StringGrid* grid) {
    const QList<QPoint> cells = grid->selectedEditableCells();
    // Every emptied cell goes into a single step.
    record([&] {
        for (const QPoint& cell : cells) grid->setCell(cell.x(), cell.y(), QString());
    });
}

}  // namespace ilp::ui
