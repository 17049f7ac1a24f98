// The input page's history of edits, for Undo and Redo, and the edits of the grids that change
// many cells at once: a paste of a block, Delete on a selection, "Очистить".
//
// Each step keeps what it changed: the texts of the cells (before and after), and the counts with
// the integer marks when they changed. A step comes from
//   - an edit of one cell ended in the grid, or a sense changed (StringGrid::cellEdited);
//   - a count changed (ProblemForm's resize observer); a run of changes of the same count, such as
//     the keys of "12", is one step;
//   - record(): whatever a command changes in the cells, the counts and the marks.
// Undo puts the state before the step back, Redo the state after it. Opening a file or a formula
// that fills the grids starts the history afresh (reset): their problem is a new start, and the
// steps before it would no longer fit the cells they name.
//
// A paste (Ctrl+V) puts a block of the clipboard at the current cell (StringGrid::planPaste). A
// block that reaches past the counts grows them; past 100 the user is asked, and with a yes the
// block is cut at 100. A text a cell would refuse refuses the whole paste with a message naming it:
// nothing is pasted in part.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>

#include "ui/ProblemForm.h"

namespace ilp::ui {

class StringGrid;

class ProblemHistory : public QObject {
    Q_OBJECT

public:
    /// What the history needs of the window: the error box, and a question with Yes and No.
    struct Prompts {
        std::function<void(const QString& message)> error;
        std::function<bool(const QString& question)> ask;
    };

    ProblemHistory(ProblemForm& form, StringGrid* objective, StringGrid* constraints,
                   Prompts prompts, QObject* parent = nullptr);
    ~ProblemHistory() override;

    QUndoStack& stack() { return stack_; }

    /// Undo and Redo; an edit in progress in a grid is ended first (and is then the step undone).
    void undo();
    void redo();
    /// Forgets every step.
    void reset();

    /// Runs `change` as one step: every cell, count and mark it changed. A change that throws
    /// still leaves its step for what it did before throwing.
    void record(const std::function<void()>& change);

    /// Pastes the clipboard's text into `grid` at its current cell.
    void paste(StringGrid* grid);
    /// Pastes `text` (lines of tab- or semicolon-separated texts) into `grid`.
    void pasteText(StringGrid* grid, const QString& text);
    /// Empties the selected number cells of `grid`.
    void deleteSelection(StringGrid* grid);

private:
    class Step;
    /// One cell a step changed.
    struct CellChange {
        StringGrid* grid;
        int column;
        int row;
        QString before;
        QString after;
    };
    /// The cells of both grids (headers left out) with the counts and marks.
    struct State {
        QStringList objective;
        QStringList constraints;
        ProblemForm::Sizes sizes;
    };
    State state() const;
    /// Shows one side of a step: its sizes (when it changed them), then its cells.
    void apply(const QList<CellChange>& cells, const ProblemForm::Sizes* sizes, bool after);
    void cellEdited(StringGrid* grid, int column, int row, const QString& before,
                    const QString& after);
    void resized(const ProblemForm::Sizes& before);
    void commitEdits();

    ProblemForm& form_;
    StringGrid* objective_;
    StringGrid* constraints_;
    Prompts prompts_;
    QUndoStack stack_;
    bool quiet_ = false;  ///< a step is being applied or recorded: the changes are no new steps
};

}  // namespace ilp::ui
