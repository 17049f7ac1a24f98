#include "ui/StringGrid.h"

#include <algorithm>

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
        grid_->editorCreated(editor);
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
        if (index.data(Qt::EditRole).toString() != text) model->setData(index, text, Qt::EditRole);
    }

protected:
    // Tab and Shift+Tab leave the grid for the next or previous control, as in every other
    // control of the window; the arrow keys move between cells.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        // The caret before a key counts only for the change that key makes.
        if (editor != nullptr && event->type() == QEvent::KeyRelease) grid_->caretBeforeKey_ = -1;
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab;
            const bool backtab = key->key() == Qt::Key_Backtab;
            if ((tab || backtab) && !(key->modifiers() & Qt::ControlModifier)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                grid_->leaveGrid(tab);
                return true;
            }
            // A choice key sets the row's choice cell from any cell of the row ("2 3 >" as the
            // row is written); a number has none of these characters.
            const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            const QVariant row = editor->property(kRowProperty);
            if (plain && row.isValid() && grid_->chooseByKey(row.toInt(), key->text())) return true;
            grid_->caretBeforeKey_ = editor->cursorPosition();
            // The other decimal key types the separator in force.
            const QChar separator = grid_->decimalSeparator();
            const QChar other = separator == u',' ? QChar(u'.')
                                : separator == u'.' ? QChar(u',')
                                                    : QChar();
            if (!other.isNull() && key->text() == QString(other)) {
                const int code = separator == u',' ? int(Qt::Key_Comma) : int(Qt::Key_Period);
                QKeyEvent typed(QEvent::KeyPress, code, key->modifiers(), QString(separator),
                                key->isAutoRepeat(), static_cast<quint16>(key->count()));
                QCoreApplication::sendEvent(editor, &typed);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    StringGrid* grid_;
};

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
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
}

QString StringGrid::cell(int column, int row) const {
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
    columns = std::clamp(columns, 1 + tail_, maxColumns_);
    if (columns == colCount_) return;
    colCount_ = columns;
    showColumns();
}

void StringGrid::setTailColumns(int count) {
    tail_ = std::clamp(count, 0, maxColumns_ - 1);
    colCount_ = std::max(colCount_, 1 + tail_);
    showColumns();
}

void StringGrid::showColumns() {
    // Grid column c + 1 is item column c; the leading columns run up to the tail.
    const int firstTail = maxColumns_ - tail_;
    const int firstHidden = colCount_ - tail_;
    for (int c = 0; c < columnCount(); ++c) {
        const bool hidden = c + 1 >= firstHidden && c + 1 < firstTail;
        if (isColumnHidden(c) != hidden) setColumnHidden(c, hidden);
    }
}

void StringGrid::setChoiceColumn(int column, QList<Choice> choices) {
    if (column < 1 || column >= maxColumns_ || choices.isEmpty()) return;
    choiceColumn_ = column;
    choices_ = std::move(choices);
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* cellItem = item(r, column - 1);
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
    if (cellItem == nullptr || cellItem->text() == text) return;
    cellItem->setText(text);
    emit setEditText(index.column() + 1, index.row() + 1, text);
}

void StringGrid::stepChoice(const QModelIndex& index) {
    QTableWidgetItem* cellItem = item(index.row(), index.column());
    if (cellItem == nullptr) return;
    qsizetype k = 0;
    while (k < choices_.size() && choices_[k].text != cellItem->text()) ++k;
    // An unknown text steps to the first choice, as does the last one.
    choose(index, choices_[k + 1 < choices_.size() ? k + 1 : 0].text);
}

bool StringGrid::chooseByKey(int itemRow, const QString& typed) {
    if (choiceColumn_ < 1 || typed.isEmpty()) return false;
    for (const Choice& choice : choices_) {
        if (choice.keys.contains(typed)) {
            choose(model()->index(itemRow, choiceColumn_ - 1), choice.text);
            return true;
        }
    }
    return false;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex index = currentIndex();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (isChoiceCell(index) && state() != QAbstractItemView::EditingState && plain) {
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
    QTableWidget::keyPressEvent(event);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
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
    rows = std::clamp(rows, 1, maxRows_);
    if (rows == rowCount_) return;
    for (int r = 0; r < rowCount(); ++r) {
        const bool hidden = r + 1 >= rows;
        if (isRowHidden(r) != hidden) setRowHidden(r, hidden);
    }
    rowCount_ = rows;
}

QLineEdit* StringGrid::editCell(int column, int row) {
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
    emit setEditText(index.column() + 1, index.row() + 1, text);
}

}  // namespace ilp::ui
