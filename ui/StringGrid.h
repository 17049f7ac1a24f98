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
//
// The keys are a spreadsheet's. Typing a character on a cell starts an edit that replaces its text
// ("enter mode": an arrow key then ends the edit and moves to the next cell that way); F2 or a
// double click edits the text as it is ("edit mode": Left and Right move the caret, F2 in enter
// mode switches to it). Enter ends an edit and moves down (Shift+Enter up); Tab and Shift+Tab end
// it and move to the next or previous cell that has an editor, row by row, and leave the grid
// from its last or first such cell. Escape ends an edit and puts the text back as it was. Each
// edit that ends with another text is reported once by cellEdited, as is each choice change.
// Ctrl+C copies the selected block as lines of tab-separated texts; Ctrl+V and Delete are asked of
// the grid's owner (pasteRequested, deleteRequested), who may need to grow the grid for a block.
#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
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
    /// Whether the open editor is in enter mode (started by a typed character: the arrow keys
    /// end the edit) rather than in edit mode (F2, a double click or editCell: they move the
    /// caret). False with no editor open.
    bool enterMode() const { return editor_ != nullptr && enterMode_; }
    /// Ends the edit in progress, if any, keeping its text (reported by cellEdited as Enter would).
    void commitEdit();

    /// Whether a cell of the grid has an editor: shown, not a header and not a choice cell.
    bool isEditableCell(int column, int row) const;
    /// The text of a choice `text` stands for: a choice's own text, one of its keys, or a key
    /// followed by "=" ("<=" for ≤); empty when it is none.
    QString choiceFor(const QString& text) const;

    /// The selected block (the current cell when nothing is selected) as lines of tab-separated
    /// texts, each line ended by a line feed; hidden rows and columns are left out.
    QString selectionText() const;
    /// Copies selectionText() to the clipboard.
    void copySelection();
    /// The cells of the selection (the current cell when nothing is selected) that have an
    /// editor, as (column, row).
    QList<QPoint> selectedEditableCells() const;

    /// A block of texts read from the clipboard: lines, each split at tabs when the text has one
    /// and at semicolons otherwise, every text trimmed and its decimal point or comma made
    /// `separator`; shorter lines are filled up with empty texts. A final line break starts no
    /// line.
    static QList<QStringList> parseBlock(const QString& text, QChar separator);

    /// One cell a paste writes. A leading column is one before the tail (its number may pass the
    /// largest size: the grid would have to grow that far); a tail column is one of the tail.
    struct PasteCell {
        int column = 0;
        int row = 0;
        QString text;
        bool leading = true;
    };
    /// Where a block goes when pasted at the current cell, and what stops it.
    struct PastePlan {
        enum class Fault {
            None,
            Wide,     ///< the block runs past the grid's last column
            Refused,  ///< a text the cell filter refuses, or no choice in a choice cell
        };
        QList<PasteCell> cells;
        int leadingColumns = 0;  ///< the last leading column written (0: none)
        int lastRow = 0;         ///< the last row written
        Fault fault = Fault::None;
        int faultRow = 0;        ///< the refused text's place in the block, from 1
        int faultColumn = 0;
        QString faultText;
        bool faultInChoice = false;  ///< the refused text was meant for a choice cell
    };
    /// Plans the paste of `block` at the current cell (the selection's first cell). A block of one
    /// text fills every cell of a larger selection that takes it. Below a leading column the
    /// block's columns go to the leading columns from there on, as far as they reach; when one of
    /// its columns holds choices only (a row copied with its sense), that column goes to the choice
    /// column, the block's columns before it to the leading columns and those after it to the
    /// columns after the choice column. At a tail column the block's columns go to the tail.
    PastePlan planPaste(const QList<QStringList>& block) const;

signals:
    /// The user changed the text in the editor of cell (column, row); the grid already holds it.
    void setEditText(int column, int row, const QString& value);
    /// An edit of cell (column, row) ended with a text other than the one it started from, or a
    /// choice cell took another choice; the grid already holds `after`.
    void cellEdited(int column, int row, const QString& before, const QString& after);
    /// Ctrl+V on the grid, or a paste of a block of cells in a cell's editor.
    void pasteRequested();
    /// Delete on the grid: the owner empties the selected cells.
    void deleteRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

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
    void editorCreated(QLineEdit* editor, const QModelIndex& index);
    /// Moves the focus to the next (or previous) control after the grid in the tab order.
    void leaveGrid(bool forward);

    /// Where a key moves the current cell once an edit has ended.
    enum class Move { None, Next, Previous, Up, Down, Left, Right };
    /// Ends the edit in `editor` (its text stays) and moves.
    void endEditAndMove(QLineEdit* editor, Move move);
    /// Ends the edit in `editor` with the text the cell had when it began.
    void cancelEdit(QLineEdit* editor);
    /// Moves the current cell; Next and Previous leave the grid past its last or first cell.
    void moveCurrent(Move move);
    /// The next (or previous) cell with an editor after `from`, row by row; invalid past the end.
    QModelIndex neighbourEditable(const QModelIndex& from, bool next) const;
    /// A character typed on the grid: starts an edit in enter mode replacing the cell's text.
    bool startTyping(QKeyEvent* event);
    /// Opens the editor of `index`; `enter` for enter mode (the text is then selected), else
    /// edit mode with the caret at the end of the text.
    QLineEdit* openEditor(const QModelIndex& index, bool enter);
    /// The text a typed character stands for: the other decimal key types the separator.
    QString typedText(const QString& text) const;
    /// Whether the grid (not its editor) takes `key` itself rather than the window's shortcuts.
    bool ownKey(const QKeyEvent* key) const;
    /// The bounds of the selection as item rows and columns (the current cell without one).
    QRect selectionBounds() const;

    int maxColumns_;
    int maxRows_;
    int colCount_;
    int rowCount_;
    int tail_ = 0;
    int choiceColumn_ = -1;
    QList<Choice> choices_;
    QString corner_;
    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editIndex_;  // the cell of the open editor
    QString editStart_;                // its text when the edit began
    bool enterMode_ = false;
    bool nextEnterMode_ = false;       // the mode of the editor being opened
    CellFilter filter_;
    int caretBeforeKey_ = -1;  // where the editor's caret was when the last key came
    QChar separator_ = QLatin1Char('.');
};

}  // namespace ilp::ui
