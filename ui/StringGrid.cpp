/*
 * Edits a table whose grid coordinates take in its headers: row 0 holds the horizontal header's
 * texts, column 0 the vertical header's, (0, 0) a stored corner text, and any other grid cell is
 * the item one row up and one column left. Each user change in CellDelegate's line edit is checked
 * by filter_ in editorEdited and either written into the item or undone; closeEditor then reports
 * the whole edit once as cellEdited. One column may hold choices, stepped by click or Space and
 * set by keys, never edited. colCount_, tail_ and rowCount_ decide what shows, and parseBlock with
 * planPaste turns pasted text into cells or a fault.
 */
#include "ui/StringGrid.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace ilp::ui {

namespace {
// The editor's property holding its cell's row (an item row, from 0).
constexpr const char* kRowProperty = "ilpGridRow";
}  // namespace

// The cell editor: a plain line edit whose every user change goes straight into the grid.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setProperty(kRowProperty, index.row());
        const QPersistentModelIndex cell(index);
        StringGrid* grid = grid_;
        QObject::connect(editor, &QLineEdit::textEdited, grid,
                         [grid, editor, cell](const QString& text) {
                             if (cell.isValid()) grid->editorEdited(editor, cell, text);
                         });
        // The grid learns of the editor before edit() returns, which openEditor relies on when it
        // reads editor_ and the mode.
        grid_->editorCreated(editor, index);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Only a real change is written back, so the caret stays where the user is typing.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text) line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        // editorEdited has already written each change into the item, so on commit the texts are
        // usually equal and no second model change is made.
        if (index.data(Qt::EditRole).toString() != text) model->setData(index, text, Qt::EditRole);
    }

protected:
    // The keys that end an edit (Tab, Enter, Escape, and the arrows in enter mode) are the grid's;
    // the rest go to the editor, choice keys and the other decimal key first translated.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        // Only line edits are handled here; anything else goes to the base filter.
        if (editor == nullptr) return QStyledItemDelegate::eventFilter(object, event);
        // F2 switches the mode here rather than saving, as it edits on the grid itself.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
                // Accepting the override keeps a window shortcut on F2 from firing, so F2 comes
                // back as the key press handled below.
                key->accept();
                return true;
            }
        }
        // The caret before a key counts only for the change that key makes.
        if (event->type() == QEvent::KeyRelease) grid_->caretBeforeKey_ = -1;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The keypad flag is dropped so that the keypad's Enter and arrows count as bare keys.
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            const bool shift = modifiers == Qt::ShiftModifier;
            const bool bare = modifiers == Qt::NoModifier;
            using Move = StringGrid::Move;
            switch (key->key()) {
                case Qt::Key_Tab:
                case Qt::Key_Backtab:
                    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) break;
                    // Shift+Tab arrives as Backtab, and both it and Tab with Shift go back; Tab
                    // with Ctrl or Alt is left to the base filter.
                    grid_->endEditAndMove(editor, key->key() == Qt::Key_Tab && !shift
                                                      ? Move::Next
                                                      : Move::Previous);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    if (!bare && !shift) break;
                    grid_->endEditAndMove(editor, shift ? Move::Up : Move::Down);
                    return true;
                case Qt::Key_Escape:
                    grid_->cancelEdit(editor);
                    return true;
                case Qt::Key_F2:
                    // Bare F2 leaves enter mode, so Left and Right then move the caret instead of
                    // leaving the cell.
                    if (bare) {
                        grid_->enterMode_ = false;
                        editor->deselect();
                        return true;
                    }
                    break;
                case Qt::Key_Up:
                case Qt::Key_Down:
                    // A line has no lines above or below: in either mode these move.
                    if (!bare) break;
                    grid_->endEditAndMove(editor, key->key() == Qt::Key_Up ? Move::Up : Move::Down);
                    return true;
                case Qt::Key_Left:
                case Qt::Key_Right:
                    // Left and Right leave the cell only in enter mode, the mode that typing opens
                    // the editor in; after F2 they move the caret.
                    if (!bare || !grid_->enterMode_) break;
                    grid_->endEditAndMove(editor,
                                          key->key() == Qt::Key_Left ? Move::Left : Move::Right);
                    return true;
                default:
                    break;
            }
            // A block of cells on the clipboard is pasted as a block, not into this one cell.
            if (key->matches(QKeySequence::Paste)) {
                const QString text = QGuiApplication::clipboard()->text();
                // A tab, a semicolon or a line break inside the trimmed text means several cells:
                // the edit is committed and closed first, then pasteRequested leaves the block to
                // the grid's owner.
                if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char(';')) ||
                    text.trimmed().contains(QLatin1Char('\n'))) {
                    grid_->endEditAndMove(editor, Move::None);
                    emit grid_->pasteRequested();
                    return true;
                }
                // One cell copied (here or from a spreadsheet) ends in a line break: not part of it.
                if (text.trimmed() != text) {
                    editor->insert(text.trimmed());
                    return true;
                }
            }
            // A choice key sets the row's choice cell from any cell of the row ("2 3 >" as the
            // row is written); a number has none of these characters.
            const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            const QVariant row = editor->property(kRowProperty);
            // chooseByKey is true only when the key is one of some choice's keys; the key is then
            // eaten, not typed.
            if (plain && row.isValid() && grid_->chooseByKey(row.toInt(), key->text())) return true;
            // editorEdited puts the caret back here when the filter refuses the change this key
            // makes.
            grid_->caretBeforeKey_ = editor->cursorPosition();
            // The other decimal key types the separator in force.
            const QChar separator = grid_->decimalSeparator();
            // Example: with ',' in force, '.' is sent on as a Comma press whose text is ','; with
            // a separator that is neither, nothing is translated.
            const QChar other = separator == u',' ? QChar(u'.')
                                : separator == u'.' ? QChar(u',')
                                                    : QChar();
            if (!other.isNull() && key->text() == QString(other)) {
                const int code = separator == u',' ? int(Qt::Key_Comma) : int(Qt::Key_Period);
                QKeyEvent typed(QEvent::KeyPress, code, key->modifiers(), QString(separator),
                                key->isAutoRepeat(), static_cast<quint16>(key->count()));
                // The made press comes through this filter again, but its text is the separator
                // and not the other key, so it is typed as it is.
                QCoreApplication::sendEvent(editor, &typed);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    StringGrid* grid_;
};

// The item table is one row and one column smaller than the grid, whose row 0 and column 0 are the
// headers. Every header item and cell item is made here, so cell and setCell use them without a
// null check; colCount_ and rowCount_ start at their largest, with everything showing.
StringGrid::StringGrid(int maxColumns, int maxRows, QWidget* parent)
    : QTableWidget(maxRows - 1, maxColumns - 1, parent),
      maxColumns_(maxColumns),
      maxRows_(maxRows),
      colCount_(maxColumns),
      rowCount_(maxRows) {
    setItemDelegate(new CellDelegate(this));
    for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
    for (int r = 0; r < rowCount(); ++r) {
        setVerticalHeaderItem(r, new QTableWidgetItem());
        for (int c = 0; c < columnCount(); ++c) setItem(r, c, new QTableWidgetItem());
    }
    horizontalHeader()->setDefaultSectionSize(50);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(20);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(50);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Typing and F2 open an editor through keyPressEvent, each in its own mode; a move to another
    // cell or a click opens none.
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab is not the view's own move: focusNextPrevChild and the delegate walk the editable cells
    // instead.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
}

QString StringGrid::cell(int column, int row) const {
    // Coordinates out of range give an empty string.
    if (column < 0 || row < 0 || column >= maxColumns_ || row >= maxRows_) return QString();
    if (column == 0 && row == 0) return corner_;
    if (row == 0) return horizontalHeaderItem(column - 1)->text();
    if (column == 0) return verticalHeaderItem(row - 1)->text();
    return item(row - 1, column - 1)->text();
}

void StringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || column >= maxColumns_ || row >= maxRows_) return;
    if (column == 0 && row == 0) {
        corner_ = text;
    } else if (row == 0) {
        QTableWidgetItem* header = horizontalHeaderItem(column - 1);
        // Texts are set only when they differ, so an unchanged cell makes no model change.
        if (header->text() != text) header->setText(text);
    } else if (column == 0) {
        QTableWidgetItem* header = verticalHeaderItem(row - 1);
        if (header->text() != text) header->setText(text);
    } else {
        QTableWidgetItem* cellItem = item(row - 1, column - 1);
        if (cellItem->text() != text) cellItem->setText(text);
    }
}

void StringGrid::setColCount(int columns) {
    // colCount_ counts the row-header column, the shown leading columns and the tail. Example:
    // maxColumns_ 10, tail_ 2: setColCount(1) gives 3 and setColCount(12) gives 10.
    columns = std::clamp(columns, 1 + tail_, maxColumns_);
    if (columns == colCount_) return;
    colCount_ = columns;
    showColumns();
}

void StringGrid::setTailColumns(int count) {
    // A larger tail can raise colCount_ so that at least the header column and the tail show; the
    // columns are laid out again even when nothing changed.
    tail_ = std::clamp(count, 0, maxColumns_ - 1);
    colCount_ = std::max(colCount_, 1 + tail_);
    showColumns();
}

void StringGrid::showColumns() {
    // Grid column c + 1 is item column c; the leading columns run up to the tail.
    const int firstTail = maxColumns_ - tail_;
    // Example: maxColumns_ 10, tail_ 2, colCount_ 5: firstTail 8 and firstHidden 3, so grid
    // columns 3 to 7 hide and 0, 1, 2, 8 and 9 show, five in all.
    const int firstHidden = colCount_ - tail_;
    for (int c = 0; c < columnCount(); ++c) {
        const bool hidden = c + 1 >= firstHidden && c + 1 < firstTail;
        if (isColumnHidden(c) != hidden) setColumnHidden(c, hidden);
    }
}

void StringGrid::setChoiceColumn(int column, QList<Choice> choices) {
    // The column is a grid column and never the row-header column; an empty list changes nothing.
    if (column < 1 || column >= maxColumns_ || choices.isEmpty()) return;
    choiceColumn_ = column;
    choices_ = std::move(choices);
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* cellItem = item(r, column - 1);
        // Without the editable flag the cell opens no editor; any text not among the choices is
        // replaced by the first one.
        cellItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        cellItem->setTextAlignment(Qt::AlignCenter);
        const bool known = std::any_of(choices_.begin(), choices_.end(), [&](const Choice& choice) {
            return choice.text == cellItem->text();
        });
        if (!known) cellItem->setText(choices_.front().text);
    }
}

bool StringGrid::isChoiceCell(const QModelIndex& index) const {
    return index.isValid() && index.column() + 1 == choiceColumn_;
}

void StringGrid::choose(const QModelIndex& index, const QString& text) {
    QTableWidgetItem* cellItem = item(index.row(), index.column());
    // Writing the same text again sends nothing; otherwise both the live-text signal and the
    // finished-edit signal go out, as a choice change is a whole edit at once.
    if (cellItem == nullptr || cellItem->text() == text) return;
    const QString before = cellItem->text();
    cellItem->setText(text);
    emit setEditText(index.column() + 1, index.row() + 1, text);
    emit cellEdited(index.column() + 1, index.row() + 1, before, text);
}

void StringGrid::stepChoice(const QModelIndex& index) {
    QTableWidgetItem* cellItem = item(index.row(), index.column());
    if (cellItem == nullptr) return;
    // k stops at the current text's place, or at size() for an unknown text. Example: with choices
    // A, B, C, B steps to C, C to A, and an unknown text to A since k + 1 < size fails.
    qsizetype k = 0;
    while (k < choices_.size() && choices_[k].text != cellItem->text()) ++k;
    // An unknown text steps to the first choice, as does the last one.
    choose(index, choices_[k + 1 < choices_.size() ? k + 1 : 0].text);
}

bool StringGrid::chooseByKey(int itemRow, const QString& typed) {
    // The first choice whose keys hold the typed text wins; the row may be any item row, so a key
    // typed on a number cell sets that row's choice.
    if (choiceColumn_ < 1 || typed.isEmpty()) return false;
    for (const Choice& choice : choices_) {
        if (choice.keys.contains(typed)) {
            choose(model()->index(itemRow, choiceColumn_ - 1), choice.text);
            return true;
        }
    }
    return false;
}

bool StringGrid::ownKey(const QKeyEvent* key) const {
    // While an editor is open the delegate's filter handles these keys instead.
    if (state() == QAbstractItemView::EditingState) return false;
    return (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) ||
           key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
           key->matches(QKeySequence::Delete);
}

bool StringGrid::event(QEvent* event) {
    // F2 edits, and the clipboard keys copy and paste cells, rather than run the window's
    // commands on those keys.
    if (event->type() == QEvent::ShortcutOverride && ownKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableWidget::event(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // The checks run in this order: choice keys on a choice cell, then F2, Enter, Copy, Paste,
    // Delete and typing, each only outside an edit; everything else goes to the base class, which
    // moves with the arrows.
    const QModelIndex index = currentIndex();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool editing = state() == QAbstractItemView::EditingState;
    if (isChoiceCell(index) && !editing && plain) {
        if (event->key() == Qt::Key_Space) {
            stepChoice(index);
            event->accept();
            return;
        }
        if (chooseByKey(index.row(), event->text())) {
            event->accept();
            return;
        }
    }
    if (!editing) {
        if (event->key() == Qt::Key_F2 && modifiers == Qt::NoModifier) {
            // F2 opens an editor with the caret at the end, and is taken even on a cell that
            // cannot be edited, so nothing else acts on it.
            if (index.isValid() && isEditableCell(index.column() + 1, index.row() + 1))
                openEditor(index, false);
            event->accept();
            return;
        }
        // Outside an edit Enter moves as it does from inside one: down, or up with Shift.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            moveCurrent(modifiers == Qt::ShiftModifier ? Move::Up : Move::Down);
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            copySelection();
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            emit pasteRequested();
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Delete)) {
            emit deleteRequested();
            event->accept();
            return;
        }
        if (plain && startTyping(event)) return;
    }
    QTableWidget::keyPressEvent(event);
}

QString StringGrid::typedText(const QString& text) const {
    // The other decimal key is read as the separator in force, so the filter judges the text the
    // editor will show.
    const QChar other = separator_ == u',' ? QChar(u'.') : separator_ == u'.' ? QChar(u',') : QChar();
    if (!other.isNull() && text == QString(other)) return QString(separator_);
    return text;
}

bool StringGrid::startTyping(QKeyEvent* event) {
    const QString text = event->text();
    // Only printable text starts typing; the key is then taken even when no editor opens.
    if (text.isEmpty() || !text.front().isPrint()) return false;
    const QModelIndex index = currentIndex();
    event->accept();
    if (!index.isValid()) return true;
    // A choice key on a number cell sets its row's choice, as it does typed in the editor.
    if (chooseByKey(index.row(), text)) return true;
    if (!isEditableCell(index.column() + 1, index.row() + 1)) return true;
    // A character no text may start with starts nothing: the cell keeps its text.
    if (filter_ && !filter_(typedText(text))) return true;
    // Enter mode selects the whole text, so the key sent on replaces it.
    QLineEdit* editor = openEditor(index, true);
    // The key goes through the editor's own filter, which types the separator for the other key.
    if (editor != nullptr) QCoreApplication::sendEvent(editor, event);
    return true;
}

QLineEdit* StringGrid::openEditor(const QModelIndex& index, bool enter) {
    // nextEnterMode_ holds the mode only while edit() runs, for editorCreated to take;
    // AllEditTriggers opens the editor whatever setEditTriggers allows.
    nextEnterMode_ = enter;
    setCurrentIndex(index);
    edit(index, QAbstractItemView::AllEditTriggers, nullptr);
    nextEnterMode_ = false;
    QLineEdit* editor = editor_;
    // No editor, or one opened on another cell, gives null.
    if (editor == nullptr || editIndex_ != index) return nullptr;
    if (enter) {
        editor->selectAll();
    } else {
        editor->deselect();
        editor->end(false);
    }
    return editor;
}

void StringGrid::editorCreated(QLineEdit* editor, const QModelIndex& index) {
    editor_ = editor;
    editIndex_ = index;
    // The start text is what closeEditor compares against for cellEdited and what cancelEdit
    // restores.
    editStart_ = index.data(Qt::EditRole).toString();
    enterMode_ = nextEnterMode_;
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The edit ends here however it ends: a key, a click on another cell, the focus elsewhere.
    if (editor != nullptr && editor == editor_.data() && editIndex_.isValid()) {
        // The edit's state is cleared before the base call, so a nested close of the same editor
        // takes the plain path and cellEdited comes at most once; the end text is read after the
        // base class has closed the editor.
        const int column = editIndex_.column() + 1;
        const int row = editIndex_.row() + 1;
        const QString before = editStart_;
        editIndex_ = QPersistentModelIndex();
        editStart_.clear();
        enterMode_ = false;
        editor_ = nullptr;
        QTableWidget::closeEditor(editor, hint);
        const QString after = cell(column, row);
        if (after != before) emit cellEdited(column, row, before, after);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void StringGrid::commitEdit() {
    // Copying calls this so that the text being typed is in the cells first.
    if (QLineEdit* editor = editor_; editor != nullptr && state() == QAbstractItemView::EditingState)
        endEditAndMove(editor, Move::None);
}

void StringGrid::endEditAndMove(QLineEdit* editor, Move move) {
    commitData(editor);
    // closeEditor emits cellEdited before the current cell moves.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    moveCurrent(move);
}

void StringGrid::cancelEdit(QLineEdit* editor) {
    if (editor == editor_.data() && editIndex_.isValid()) {
        // The text goes back as the edit found it; the editor shows it too, so that closing
        // commits nothing else.
        const QString start = editStart_;
        QTableWidgetItem* cellItem = item(editIndex_.row(), editIndex_.column());
        if (cellItem != nullptr && cellItem->text() != start) {
            cellItem->setText(start);
            // setEditText lets listeners that took each keystroke see the start text again; as the
            // cell then holds it, closeEditor emits no cellEdited.
            emit setEditText(editIndex_.column() + 1, editIndex_.row() + 1, start);
        }
        editor->setText(start);
    }
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool StringGrid::isEditableCell(int column, int row) const {
    // Grid coordinates; rows from rowCount_ on are hidden ones, and the choice column is never
    // edited.
    if (column < 1 || row < 1 || column >= maxColumns_ || row >= rowCount_) return false;
    return column != choiceColumn_ && !isColumnHidden(column - 1) && !isRowHidden(row - 1);
}

QModelIndex StringGrid::neighbourEditable(const QModelIndex& from, bool next) const {
    const int columns = maxColumns_ - 1;
    const int rows = rowCount_ - 1;
    // Cells in reading order, item row by item row; an invalid start is just before the first
    // cell (or just after the last one going back).
    int place = from.isValid() ? from.row() * columns + from.column() : (next ? -1 : rows * columns);
    for (;;) {
        place += next ? 1 : -1;
        if (place < 0 || place >= rows * columns) return QModelIndex();
        const int row = place / columns;
        const int column = place % columns;
        if (isEditableCell(column + 1, row + 1)) return model()->index(row, column);
    }
}

void StringGrid::moveCurrent(Move move) {
    QModelIndex target;
    switch (move) {
        case Move::None: return;
        case Move::Next:
        case Move::Previous:
            // Tab's moves skip cells that cannot be edited and leave the grid past either end; the
            // arrows use the view's own cursor moves.
            target = neighbourEditable(currentIndex(), move == Move::Next);
            if (!target.isValid()) {
                leaveGrid(move == Move::Next);
                return;
            }
            break;
        case Move::Up: target = moveCursor(MoveUp, Qt::NoModifier); break;
        case Move::Down: target = moveCursor(MoveDown, Qt::NoModifier); break;
        case Move::Left: target = moveCursor(MoveLeft, Qt::NoModifier); break;
        case Move::Right: target = moveCursor(MoveRight, Qt::NoModifier); break;
    }
    if (!target.isValid()) return;
    setCurrentIndex(target);
    scrollTo(target);
}

bool StringGrid::focusNextPrevChild(bool next) {
    // Tab on the grid itself walks its cells; past the last (or before the first) cell, and from
    // anywhere else, it is the window's move to the next control. The editor's Tab comes through
    // the delegate.
    if (hasFocus() && state() != QAbstractItemView::EditingState) {
        const QModelIndex target = neighbourEditable(currentIndex(), next);
        if (target.isValid()) {
            setCurrentIndex(target);
            scrollTo(target);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

// ---- the clipboard ---------------------------------------------------------------------------

QRect StringGrid::selectionBounds() const {
    // The ranges are merged into one rectangle in item coordinates; with nothing selected the
    // current cell stands for it, and with neither the rectangle is null.
    QRect bounds;
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        bounds |= QRect(QPoint(range.leftColumn(), range.topRow()),
                        QPoint(range.rightColumn(), range.bottomRow()));
    const QModelIndex current = currentIndex();
    if (bounds.isNull() && current.isValid())
        bounds = QRect(current.column(), current.row(), 1, 1);
    return bounds;
}

QString StringGrid::selectionText() const {
    const QRect bounds = selectionBounds();
    QString text;
    if (bounds.isNull()) return text;
    for (int r = bounds.top(); r <= bounds.bottom(); ++r) {
        // Hidden rows and rows past rowCount_ are skipped, as are hidden columns. Example: a 2 by
        // 2 block of a, b, c, d gives "a\tb\nc\td\n".
        if (isRowHidden(r) || r + 1 >= rowCount_) continue;
        QStringList line;
        for (int c = bounds.left(); c <= bounds.right(); ++c)
            if (!isColumnHidden(c)) line << item(r, c)->text();
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void StringGrid::copySelection() {
    commitEdit();
    const QString text = selectionText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

QList<QPoint> StringGrid::selectedEditableCells() const {
    QList<QPoint> cells;
    const QRect bounds = selectionBounds();
    if (bounds.isNull()) return cells;
    for (int r = bounds.top(); r <= bounds.bottom(); ++r)
        for (int c = bounds.left(); c <= bounds.right(); ++c)
            if (isEditableCell(c + 1, r + 1)) cells << QPoint(c + 1, r + 1);
    return cells;
}

QList<QStringList> StringGrid::parseBlock(const QString& text, QChar separator) {
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Every line-end style becomes "\n" and one trailing break is dropped, so a copied block gives
    // no empty last line.
    if (all.endsWith(QLatin1Char('\n'))) all.chop(1);
    QList<QStringList> block;
    if (all.isEmpty()) return block;
    // Tabs split the cells when there are any, else semicolons. Example with '.' in force:
    // "1,5;2\n3\n" gives the rows "1.5", "2" and "3", "" after padding.
    const QChar between = all.contains(QLatin1Char('\t')) ? QChar(u'\t') : QChar(u';');
    qsizetype width = 0;
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        QStringList cells = line.split(between);
        for (QString& text : cells) {
            text = text.trimmed();
            // Both ',' and '.' become the separator, so numbers copied with either decimal mark
            // fit.
            text.replace(QLatin1Char(','), separator);
            text.replace(QLatin1Char('.'), separator);
        }
        width = std::max(width, cells.size());
        block << cells;
    }
    for (QStringList& cells : block)
        while (cells.size() < width) cells << QString();
    return block;
}

QString StringGrid::choiceFor(const QString& text) const {
    if (choices_.isEmpty() || text.isEmpty()) return QString();
    for (const Choice& choice : choices_)
        if (choice.text == text) return choice.text;
    // A key, or a key and "=" as plain text writes ≤ and ≥.
    const bool keyed = text.size() == 1 || (text.size() == 2 && text[1] == u'=');
    if (!keyed) return QString();
    // Example: "x" or "x=" gives the choice whose keys hold x.
    for (const Choice& choice : choices_)
        if (choice.keys.contains(text[0])) return choice.text;
    return QString();
}

StringGrid::PastePlan StringGrid::planPaste(const QList<QStringList>& block) const {
    PastePlan plan;
    // An empty block or no selection gives a plan with no cells.
    if (block.isEmpty() || block.front().isEmpty()) return plan;
    const QRect bounds = selectionBounds();
    if (bounds.isNull()) return plan;
    // Whether a grid column is leading is judged at the grid's largest size, not by colCount_, so
    // columns hidden now still count as leading.
    const int leadingMax = maxColumns_ - 1 - tail_;  // the leading columns at the largest size
    const int firstTail = leadingMax + 1;            // the grid column of the first tail column
    // Checks a text for its cell and writes it into the plan; false (and the fault noted) when
    // the cell cannot take it.
    const auto put = [&](int column, int row, bool leading, const QString& text, int blockRow,
                         int blockColumn) {
        const bool choiceCell = !leading && column == choiceColumn_;
        const QString stored = choiceCell ? choiceFor(text) : text;
        const bool taken = choiceCell ? !stored.isEmpty() : (!filter_ || filter_(text));
        if (!taken) {
            plan.fault = PastePlan::Fault::Refused;
            plan.faultRow = blockRow + 1;
            plan.faultColumn = blockColumn + 1;
            plan.faultText = text;
            plan.faultInChoice = choiceCell;
            return false;
        }
        plan.cells << PasteCell{column, row, stored, leading};
        if (leading) plan.leadingColumns = std::max(plan.leadingColumns, column);
        plan.lastRow = std::max(plan.lastRow, row);
        return true;
    };

    // One text fills the cells of a larger selection that take it.
    if (block.size() == 1 && block.front().size() == 1 && bounds.width() * bounds.height() > 1) {
        const QString text = block.front().front();
        const QString choice = choiceFor(text);
        const bool number = !filter_ || filter_(text);
        for (int r = bounds.top(); r <= bounds.bottom(); ++r) {
            if (isRowHidden(r) || r + 1 >= rowCount_) continue;
            for (int c = bounds.left(); c <= bounds.right(); ++c) {
                if (isColumnHidden(c)) continue;
                const bool leading = c + 1 < firstTail;
                const bool choiceCell = c + 1 == choiceColumn_;
                if (choiceCell ? !choice.isEmpty() : number)
                    put(c + 1, r + 1, leading, choiceCell ? choice : text, 0, 0);
            }
        }
        if (plan.cells.isEmpty()) {
            plan.fault = PastePlan::Fault::Refused;
            plan.faultRow = plan.faultColumn = 1;
            plan.faultText = text;
        }
        return plan;
    }

    const int startColumn = bounds.left() + 1;
    const int startRow = bounds.top() + 1;
    const qsizetype width = block.front().size();
    // The grid column of each column of the block.
    QList<std::pair<int, bool>> targets;  // (column, leading)
    // Starting in the leading columns with the choice column in the tail, the first block column
    // whose every line names a choice goes to the choice column: earlier block columns fill
    // leading columns from the start, later ones the columns after the choice column. Example:
    // width 4, start 1, choice at block column 2: targets 1 and 2 leading, then choiceColumn_ and
    // choiceColumn_ + 1.
    if (startColumn < firstTail) {
        qsizetype choiceAt = -1;
        if (choiceColumn_ >= firstTail) {
            for (qsizetype j = 0; j < width && choiceAt < 0; ++j) {
                const bool all = std::all_of(block.begin(), block.end(), [&](const QStringList& line) {
                    return !choiceFor(line[j]).isEmpty();
                });
                if (all) choiceAt = j;
            }
        }
        // With no such block column, every block column goes to the leading columns.
        const qsizetype leadingWidth = choiceAt >= 0 ? choiceAt : width;
        for (qsizetype j = 0; j < leadingWidth; ++j)
            targets << std::pair{startColumn + static_cast<int>(j), true};
        for (qsizetype j = leadingWidth; j < width; ++j)
            targets << std::pair{choiceColumn_ + static_cast<int>(j - leadingWidth), false};
    } else {
        // From the tail on, the block's columns go side by side from the start column.
        for (qsizetype j = 0; j < width; ++j)
            targets << std::pair{startColumn + static_cast<int>(j), false};
    }
    for (const auto& [column, leading] : targets) {
        // A tail target past the grid's last column makes the whole block too wide, with no cells
        // planned.
        if (!leading && column >= maxColumns_) {
            plan.fault = PastePlan::Fault::Wide;
            plan.cells.clear();
            return plan;
        }
    }
    for (qsizetype i = 0; i < block.size(); ++i) {
        for (qsizetype j = 0; j < width; ++j) {
            const auto& [column, leading] = targets[j];
            if (!put(column, startRow + static_cast<int>(i), leading, block[i][j],
                     static_cast<int>(i), static_cast<int>(j))) {
                // Any refused text empties the plan, so a paste is written whole or not at all.
                plan.cells.clear();
                return plan;
            }
        }
    }
    return plan;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    // The index is taken before the base class acts on the press; a plain left click on a choice
    // cell steps it, while Shift or Ctrl only change the selection.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableWidget::mousePressEvent(event);
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (event->button() == Qt::LeftButton && plain && isChoiceCell(index)) stepChoice(index);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a double click steps once more, as two single clicks would.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableWidget::mouseDoubleClickEvent(event);
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (event->button() == Qt::LeftButton && plain && isChoiceCell(index)) stepChoice(index);
}

void StringGrid::setRowCnt(int rows) {
    // rows counts the header row too. Example: setRowCnt(4) shows item rows 0 to 2 and hides the
    // rest.
    rows = std::clamp(rows, 1, maxRows_);
    if (rows == rowCount_) return;
    for (int r = 0; r < rowCount(); ++r) {
        const bool hidden = r + 1 >= rows;
        if (isRowHidden(r) != hidden) setRowHidden(r, hidden);
    }
    rowCount_ = rows;
}

QLineEdit* StringGrid::editCell(int column, int row) {
    // The row must be below rowCount_ and the column shown and not the choice column; an editor
    // already open on the cell is returned as it is. edit(index) opens in the F2 mode, as
    // nextEnterMode_ is false outside openEditor.
    if (column < 1 || row < 1 || column >= maxColumns_ || row >= rowCount_) return nullptr;
    if (isColumnHidden(column - 1) || column == choiceColumn_) return nullptr;
    const QModelIndex index = model()->index(row - 1, column - 1);
    setCurrentIndex(index);
    if (state() != QAbstractItemView::EditingState || currentIndex() != index) edit(index);
    return editor_;
}

void StringGrid::leaveGrid(bool forward) {
    // The grid's own move through the window's tab order, not the item view's move between cells.
    QWidget::focusNextPrevChild(forward);
}

void StringGrid::editorEdited(QLineEdit* editor, const QModelIndex& index, const QString& text) {
    QTableWidgetItem* cellItem = item(index.row(), index.column());
    if (cellItem == nullptr) return;
    if (filter_ && !filter_(text)) {
        // The change is undone: the text the cell holds comes back, the caret where it was
        // before the key (for a change without a key, such as a paste from the menu, before the
        // inserted text).
        const QString kept = cellItem->text();
        // Example: kept "12", a menu paste of "ab" at caret 1 gives "1ab2" with the caret at 3;
        // grown is 2, so the caret goes back to 1.
        const int grown = static_cast<int>(text.size() - kept.size());
        const int caret = caretBeforeKey_ >= 0 ? caretBeforeKey_
                                               : editor->cursorPosition() - std::max(grown, 0);
        caretBeforeKey_ = -1;
        editor->setText(kept);
        editor->setCursorPosition(std::clamp(caret, 0, static_cast<int>(kept.size())));
        return;
    }
    caretBeforeKey_ = -1;
    if (cellItem->text() != text) cellItem->setText(text);
    // setEditText goes out on each accepted change, even one that leaves the item's text as it
    // was.
    emit setEditText(index.column() + 1, index.row() + 1, text);
}

}  // namespace ilp::ui
