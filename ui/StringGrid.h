// A grid of texts addressed as (column, row), with one fixed header row and one fixed header column,
// that keeps the texts of every cell up to its largest size whatever its current size.
//
// The fixed row 0 and column 0 are the table's own header sections, so they stay in place while
// the cells scroll. Cells outside the current size are hidden, not removed: shrinking the grid
// hides their texts and growing it shows them again. Every change the user makes in a cell's
// editor (each key, paste or deletion) is stored at once and reported by setEditText — unless the
// cell filter refuses the new text: then the editor goes back to the text the cell holds, and
// nothing is stored or reported. The decimal key the grid does not use ("." where "," is the
// separator, "," where "." is) types the separator in force, as spreadsheets do.
//
// A grid may end in tail columns that stay shown whatever its size (the constraint grid's sense and
// right side after the coefficients), and one column may be a choice column: its cells hold one of
// a few fixed texts and have no editor. A click or Space steps a choice cell to the next text (the
// last back to the first), and a key listed with a text sets that text — on the choice cell, or
// typed in the editor of any cell of its row; either is reported by setEditText like a typed
// change.
#pragma once

#include <QPointer>
#include <QTableWidget>

#include <QLineEdit>

#include <functional>

namespace ilp::ui {

class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    /// A grid whose size may grow up to maxColumns × maxRows cells, header cells included.
    StringGrid(int maxColumns, int maxRows, QWidget* parent = nullptr);

    /// The text of cell (column, row); a cell beyond the largest size reads as empty.
    QString cell(int column, int row) const;
    /// Writes a cell (headers included); cells beyond the largest size are ignored. Texts written
    /// here do not raise setEditText.
    void setCell(int column, int row, const QString& text);

    /// The current size, header row and column included (tail columns counted).
    int colCount() const { return colCount_; }
    int rowCnt() const { return rowCount_; }
    void setColCount(int columns);
    void setRowCnt(int rows);
    int maxColumns() const { return maxColumns_; }
    int maxRows() const { return maxRows_; }
    /// The last `count` columns stay shown at every size; setColCount(c) then shows the first
    /// c - 1 - count columns after the header column, and the tail.
    void setTailColumns(int count);

    /// A text a choice cell may hold, and the typed characters that choose it.
    struct Choice {
        QString text;
        QString keys;
    };
    /// Makes `column` a choice column (no editor) whose cells hold one of `choices`; a cell whose
    /// text is none of them gets the first.
    void setChoiceColumn(int column, QList<Choice> choices);
    int choiceColumn() const { return choiceColumn_; }

    /// Whether a text the user makes in a cell's editor may stand; none set: every text.
    using CellFilter = std::function<bool(const QString& text)>;
    void setCellFilter(CellFilter filter) { filter_ = std::move(filter); }
    /// The decimal separator of the cells, "." or ","; the other of the two keys types it.
    void setDecimalSeparator(QChar separator) { separator_ = separator; }
    QChar decimalSeparator() const { return separator_; }

    /// Makes (column, row) the current cell and opens its editor; returns the editor (null for a
    /// header, hidden or choice cell).
    QLineEdit* editCell(int column, int row);
    /// The cell editor now open, if any.
    QLineEdit* cellEditor() const { return editor_; }

signals:
    /// The user changed the text in the editor of cell (column, row); the grid already holds it.
    void setEditText(int column, int row, const QString& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CellDelegate;
    /// Hides the columns beyond the current size, keeping the tail shown.
    void showColumns();
    /// Whether `index` is a cell of the choice column.
    bool isChoiceCell(const QModelIndex& index) const;
    /// Sets a choice cell to `text` (if it differs) and reports it.
    void choose(const QModelIndex& index, const QString& text);
    /// Steps a choice cell to the next choice.
    void stepChoice(const QModelIndex& index);
    /// Sets the choice cell of item row `itemRow` to the choice whose keys hold `typed`; false
    /// when none does (or there is no choice column).
    bool chooseByKey(int itemRow, const QString& typed);

    void editorEdited(QLineEdit* editor, const QModelIndex& index, const QString& text);
    void editorCreated(QLineEdit* editor) { editor_ = editor; }
    /// Moves the focus to the next (or previous) control after the grid in the tab order.
    void leaveGrid(bool forward);

    int maxColumns_;
    int maxRows_;
    int colCount_;
    int rowCount_;
    int tail_ = 0;
    int choiceColumn_ = -1;
    QList<Choice> choices_;
    QString corner_;
    QPointer<QLineEdit> editor_;
    CellFilter filter_;
    int caretBeforeKey_ = -1;  // where the editor's caret was when the last key came
    QChar separator_ = QLatin1Char('.');
};

}  // namespace ilp::ui
