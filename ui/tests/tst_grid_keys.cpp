// The grids driven from the keyboard as a spreadsheet is: typing, Tab, Enter, the arrows, F2 and
// Escape; copy and paste of blocks (growing the counts, asking past 100, refusing what a cell
// would refuse); Undo and Redo of cell edits, senses, counts, pastes and Clear.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "ui/ProblemHistory.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

namespace {

const QString kLe = QStringLiteral("≤");
const QString kGe = QStringLiteral("≥");

/// Presses `key` on whatever has the focus, as the user's keyboard would.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

/// Types `text` one character at a time into whatever has the focus at each key.
void Keys(const QString& text) {
    for (const QChar ch : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, ch.toLatin1());
    }
}

/// Gives a grid the focus with (column, row) its current cell, no editor open.
void Focus(StringGrid* grid, int column, int row) {
    grid->setFocus();
    grid->setCurrentCell(row - 1, column - 1);
    QCOMPARE(QApplication::focusWidget(), grid);
}

/// Selects the block of cells from (left, top) to (right, bottom), (left, top) current.
void Select(StringGrid* grid, int left, int top, int right, int bottom) {
    Focus(grid, left, top);
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(top - 1, left - 1, bottom - 1, right - 1),
                           true);
}

/// The texts of the constraint grid's rows 1..rows as written: x1..xn, the sense, b.
QStringList Rows(const TForm1& f, int rows) {
    QStringList lines;
    for (int r = 1; r <= rows; ++r) {
        QStringList line;
        for (int c = 1; c <= f.NVar(); ++c) line << f.LFun->cell(c, r);
        line << f.LFun->cell(kSense, r) << f.LFun->cell(kB, r);
        lines << line.join(QLatin1Char(' '));
    }
    return lines;
}

}  // namespace

class GridKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void tabAndReturnFillTheObjective();
    void tabWalksEveryEditableCell();
    void arrowsAfterTyping_data();
    void arrowsAfterTyping();
    void f2EditsAndEscapeCancels();
    void typingThatNoNumberStartsWith();
    void pasteGrowsTheCounts_data();
    void pasteGrowsTheCounts();
    void pasteRowsWithTheirSenses();
    void pastePast100Asks();
    void pasteRefusesWholeBlock_data();
    void pasteRefusesWholeBlock();
    void oneValueFillsTheSelection();
    void copyPasteRoundTrip();
    void blockPastedInsideAnEditor();
    void undoRedoOfCellEditsAndSenses();
    void undoRedoOfClear();
    void undoRedoOfCountChange();
    void undoRedoOfPaste();
    void deleteEmptiesTheSelection();
    void editMenuAndContextMenu();
    void openStartsTheHistoryAfresh();

private:
    QTemporaryDir dir_;
};

// The report of the fault: "7 Tab 10 Return" left x2 empty and changed a count.
void GridKeysTest::tabAndReturnFillTheObjective() {
    Window w;
    TForm1& f = *w.form;
    Focus(f.CFun, 1, 1);
    Keys("7");
    Press(Qt::Key_Tab);
    Keys("10");
    Press(Qt::Key_Return);
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("7"));
    QCOMPARE(f.CFun->cell(2, 1), QStringLiteral("10"));
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 2);
    QCOMPARE(f.Var->text(), QStringLiteral("2"));
    QCOMPARE(f.Lim->text(), QStringLiteral("2"));
    // Return ended the edit and stayed in the objective's only row, on x2.
    QCOMPARE(QApplication::focusWidget(), f.CFun);
    QVERIFY(f.CFun->cellEditor() == nullptr);
    QCOMPARE(f.CFun->currentColumn(), 1);
    for (int r = 1; r <= 2; ++r)
        for (int c : {1, 2, kB}) QCOMPARE(f.LFun->cell(c, r), QString());
    // From the last cell Tab goes on to the constraints.
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.LFun);
}

// The whole constraint grid typed with Tab alone: the sense column has no editor and is passed
// over; past b of the last row the focus goes on to the count of variables; Shift+Tab comes back.
void GridKeysTest::tabWalksEveryEditableCell() {
    Window w;
    TForm1& f = *w.form;
    Focus(f.LFun, 1, 1);
    for (const char* text : {"1", "2", "3", "4", "5"}) {
        Keys(QString::fromLatin1(text));
        Press(Qt::Key_Tab);
    }
    Keys("6");
    QCOMPARE(Rows(f, 2), QStringList({"1 2 ≤ 3", "4 5 ≤ 6"}));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);  // ends the edit of b and goes back to x2
    QCOMPARE(f.LFun->cell(kB, 2), QStringLiteral("6"));
    QCOMPARE(f.LFun->currentRow(), 1);
    QCOMPARE(f.LFun->currentColumn(), 1);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);  // x1 of row 2, then b of row 1
    QCOMPARE(f.LFun->currentRow(), 0);
    QCOMPARE(f.LFun->currentColumn(), kB - 1);
    // Enter moves down, Shift+Enter up, without editing.
    Press(Qt::Key_Return);
    QCOMPARE(f.LFun->currentRow(), 1);
    Press(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(f.LFun->currentRow(), 0);
    Focus(f.LFun, kB, 2);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Var);
    QCOMPARE(Rows(f, 2), QStringList({"1 2 ≤ 3", "4 5 ≤ 6"}));
}

void GridKeysTest::arrowsAfterTyping_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    // The report of the fault: "-1", Right, "3" gave "-13".
    QTest::newRow("right") << 1 << 1 << int(Qt::Key_Right) << 2 << 1;
    QTest::newRow("down") << 1 << 1 << int(Qt::Key_Down) << 1 << 2;
    QTest::newRow("left") << 2 << 2 << int(Qt::Key_Left) << 1 << 2;
    QTest::newRow("up") << 2 << 2 << int(Qt::Key_Up) << 2 << 1;
    QTest::newRow("right onto b, past the sense") << kSense << 1 << int(Qt::Key_Right) << kB << 1;
}

void GridKeysTest::arrowsAfterTyping() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, toColumn);
    QFETCH(int, toRow);
    Window w;
    TForm1& f = *w.form;
    // From the sense cell the typing starts one to the left, on x2.
    const int from = column == kSense ? 2 : column;
    Focus(f.LFun, from, row);
    Keys("-1");
    QVERIFY(f.LFun->enterMode());
    if (column == kSense) Press(Qt::Key_Right);  // onto the sense cell, which has no editor
    Press(key);
    Keys("3");
    Press(Qt::Key_Return);
    QCOMPARE(f.LFun->cell(from, row), QStringLiteral("-1"));
    QCOMPARE(f.LFun->cell(toColumn, toRow), QStringLiteral("3"));
    QCOMPARE(f.LFun->cell(kSense, row), kLe);
}

// F2 edits the text as it is, the arrows moving the caret; F2 in an edit begun by typing
// switches to that mode; Escape puts back the text the edit began with.
void GridKeysTest::f2EditsAndEscapeCancels() {
    Window w;
    TForm1& f = *w.form;
    f.LFun->setCell(1, 1, QStringLiteral("12"));
    Focus(f.LFun, 1, 1);
    Press(Qt::Key_F2);
    QVERIFY(f.LFun->cellEditor() != nullptr);
    QVERIFY(!f.LFun->enterMode());
    QVERIFY(w.dialogs.requests.isEmpty());  // F2 edits here: no save dialog
    Keys("5");
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    Keys("0");
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("1025"));
    Press(Qt::Key_Return);
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("1025"));
    QCOMPARE(f.LFun->currentRow(), 1);

    // Typing replaces; F2 then lets Left move in the text instead of ending the edit.
    Focus(f.LFun, 1, 1);
    Keys("4");
    QVERIFY(f.LFun->enterMode());
    Press(Qt::Key_F2);
    QVERIFY(!f.LFun->enterMode());
    Press(Qt::Key_Left);
    Keys("3");
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("34"));
    Press(Qt::Key_Escape);
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("1025"));
    QVERIFY(f.LFun->cellEditor() == nullptr);
    QCOMPARE(QApplication::focusWidget(), f.LFun);
    // The cancelled edit is no step of the history: Undo takes back the first edit.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("12"));
    QVERIFY(w.dialogs.boxes.isEmpty());
}

// The cell filter stays: a letter starts no edit and leaves the number; a sense key on a number
// cell sets the row's sense; the other decimal key types the separator.
void GridKeysTest::typingThatNoNumberStartsWith() {
    Window w(',');
    TForm1& f = *w.form;
    f.LFun->setCell(2, 1, QStringLiteral("5"));
    Focus(f.LFun, 2, 1);
    Keys("x");
    QCOMPARE(f.LFun->cell(2, 1), QStringLiteral("5"));
    QVERIFY(f.LFun->cellEditor() == nullptr);
    Keys(">");
    QCOMPARE(f.LFun->cell(kSense, 1), kGe);
    QCOMPARE(f.LFun->cell(2, 1), QStringLiteral("5"));
    Keys(".5");
    Press(Qt::Key_Tab);
    QCOMPARE(f.LFun->cell(2, 1), QStringLiteral(",5"));
    QCOMPARE(f.LFun->currentColumn(), kB - 1);
}

void GridKeysTest::pasteGrowsTheCounts_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("half");
    QTest::newRow("semicolons and commas, point in force")
        << '.' << QStringLiteral("1;2,5;3;4\r\n5;6;7;-8\r\n9;10;1/3;12\r\n") << "2.5";
    QTest::newRow("semicolons and commas, comma in force")
        << ',' << QStringLiteral("1;2,5;3;4\n5;6;7;-8\n9;10;1/3;12") << "2,5";
    QTest::newRow("tabs and points, comma in force")
        << ',' << QStringLiteral("1\t2.5\t3\t4\n5\t6\t7\t-8\n9\t10\t1/3\t12\n") << "2,5";
}

// A 3 × 4 block pasted at x1 of the first row of a 2 × 2 problem: 4 variables, 3 constraints.
void GridKeysTest::pasteGrowsTheCounts() {
    QFETCH(char, separator);
    QFETCH(QString, clipboard);
    QFETCH(QString, half);
    Window w(separator);
    TForm1& f = *w.form;
    f.LFun->setCell(kB, 1, QStringLiteral("77"));
    QApplication::clipboard()->setText(clipboard);
    Focus(f.LFun, 1, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QVERIFY(w.dialogs.questions.isEmpty());
    QCOMPARE(f.NVar(), 4);
    QCOMPARE(f.NLim(), 3);
    QCOMPARE(f.Var->text(), QStringLiteral("4"));
    QCOMPARE(f.Lim->text(), QStringLiteral("3"));
    QCOMPARE(Items(f.CheckVar).size(), 7);
    QCOMPARE(Rows(f, 3), QStringList({"1 " + half + " 3 4 ≤ 77", "5 6 7 -8 ≤ ", "9 10 1/3 12 ≤ "}));
    // The objective's grid follows the count of variables.
    QCOMPARE(f.CFun->cell(4, 0), QStringLiteral("x4"));
    // The problem reads as pasted.
    const ilp::SolveRequest request = f.problemForm().request();
    QCOMPARE(request.problem.n, 4);
    QCOMPARE(request.problem.m0, 3);
    QCOMPARE(request.problem.constraints[1], (std::vector<double>{0, 5, 6, 7, -8}));
}

// A block copied with its senses puts them in the sense column and b after it; the counts do
// not grow for columns that are not coefficients.
void GridKeysTest::pasteRowsWithTheirSenses() {
    Window w;
    TForm1& f = *w.form;
    QApplication::clipboard()->setText(QStringLiteral("3;4;>=;12\n1;1;≤;5\n2;-1;=;0\n"));
    Focus(f.LFun, 1, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 3);
    QCOMPARE(Rows(f, 3), QStringList({"3 4 ≥ 12", "1 1 ≤ 5", "2 -1 = 0"}));
    // At the sense column, the sense and b.
    QApplication::clipboard()->setText(QStringLiteral("<\t9\n"));
    Focus(f.LFun, kSense, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Rows(f, 1), QStringList({"3 4 ≤ 9"}));
}

void GridKeysTest::pastePast100Asks() {
    Window w;
    TForm1& f = *w.form;
    QStringList wide;
    for (int j = 1; j <= 102; ++j) wide << QString::number(j);
    const QString line = wide.join(QLatin1Char('\t'));
    QApplication::clipboard()->setText(line + "\n" + line + "\n");
    // Pasted at row 100: 102 variables and 101 constraints would be needed.
    f.Lim->setText(QStringLiteral("100"));
    Focus(f.LFun, 1, 100);

    w.dialogs.answerConfirm(false);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.dialogs.questions.size(), 1);
    QVERIFY(w.dialogs.questions[0].text.contains(QStringLiteral("102")));
    QVERIFY(w.dialogs.questions[0].text.contains(QStringLiteral("101")));
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.LFun->cell(1, 100), QString());

    w.dialogs.answerConfirm(true);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.dialogs.questions.size(), 2);
    QCOMPARE(f.NVar(), 100);
    QCOMPARE(f.NLim(), 100);
    QCOMPARE(f.Var->text(), QStringLiteral("100"));
    QCOMPARE(f.LFun->cell(1, 100), QStringLiteral("1"));
    QCOMPARE(f.LFun->cell(100, 100), QStringLiteral("100"));
    // Nothing past the cut: not b, not the hidden row after the last one.
    QCOMPARE(f.LFun->cell(kB, 100), QString());
    QCOMPARE(f.LFun->cell(kSense, 100), kLe);
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void GridKeysTest::pasteRefusesWholeBlock_data() {
    QTest::addColumn<bool>("objective");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    QTest::newRow("a word") << false << 1 << QStringLiteral("1;2;3\n4;abc;6")
                            << QStringLiteral("Ничего не вставлено: «abc» (строка 2, столбец 2 "
                                              "вставляемого блока) не число.");
    QTest::newRow("no sense in the sense column")
        << false << kSense << QStringLiteral("1\t2")
        << QStringLiteral("Ничего не вставлено: «1» (строка 1, столбец 1 вставляемого блока) не "
                          "знак ограничения ≤, ≥ или =.");
    QTest::newRow("wider than b") << false << kB << QStringLiteral("1;2")
                                  << QStringLiteral("Ничего не вставлено: блок шире, чем столбцы "
                                                    "таблицы от выбранной клетки до столбца b.");
    QTest::newRow("two rows in the objective")
        << true << 1 << QStringLiteral("1;2\n3;4")
        << QStringLiteral("Ничего не вставлено: у целевой функции одна строка, а во вставляемом "
                          "блоке строк 2.");
}

// A block a cell would refuse is refused whole, with a message: no cell, count or mark changes.
void GridKeysTest::pasteRefusesWholeBlock() {
    QFETCH(bool, objective);
    QFETCH(int, column);
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    Window w;
    TForm1& f = *w.form;
    f.LFun->setCell(1, 1, QStringLiteral("8"));
    f.CFun->setCell(1, 1, QStringLiteral("9"));
    QApplication::clipboard()->setText(clipboard);
    Focus(objective ? f.CFun : f.LFun, column, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text, message);
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 2);
    QCOMPARE(Rows(f, 2), QStringList({"8  ≤ ", "  ≤ "}));
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("9"));
    QCOMPARE(f.CFun->cell(2, 1), QString());
    QVERIFY(!f.history().stack().canUndo());
}

// One value pasted on a selection fills its number cells; the senses in it stay.
void GridKeysTest::oneValueFillsTheSelection() {
    Window w(',');
    TForm1& f = *w.form;
    QApplication::clipboard()->setText(QStringLiteral("0.5\n"));
    Select(f.LFun, 2, 1, kB, 2);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Rows(f, 2), QStringList({" 0,5 ≤ 0,5", " 0,5 ≤ 0,5"}));
    QCOMPARE(f.NVar(), 2);
    // A sense fills the selection's sense cells only.
    QApplication::clipboard()->setText(QStringLiteral(">="));
    Select(f.LFun, 1, 1, kB, 2);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Rows(f, 2), QStringList({" 0,5 ≥ 0,5", " 0,5 ≥ 0,5"}));
    QVERIFY(w.dialogs.boxes.isEmpty());
}

// Rows copied with Ctrl+C (their senses with them) and pasted lower down read as the same rows.
void GridKeysTest::copyPasteRoundTrip() {
    Window w(',');
    TForm1& f = *w.form;
    Focus(f.LFun, 1, 1);
    Keys("1,5");
    Press(Qt::Key_Tab);
    Keys("-2");
    Press(Qt::Key_Tab);
    Keys("9");
    Press(Qt::Key_Tab);
    Keys("4");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);  // x2 of the second row stays empty
    Keys("5/2>");  // the sense key in the row's last cell
    Press(Qt::Key_Return);
    Select(f.LFun, 1, 1, kB, 2);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1,5\t-2\t≤\t9\n4\t\t≥\t5/2\n"));
    Retype(f.Lim, "4");
    Focus(f.LFun, 1, 3);
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(Rows(f, 4), QStringList({"1,5 -2 ≤ 9", "4  ≥ 5/2", "1,5 -2 ≤ 9", "4  ≥ 5/2"}));
    QCOMPARE(f.NVar(), 2);
    // The objective copied into itself one column on: x3 comes with it.
    f.CFun->setCell(1, 1, QStringLiteral("7"));
    f.CFun->setCell(2, 1, QStringLiteral("8"));
    Select(f.CFun, 1, 1, 2, 1);
    Press(Qt::Key_C, Qt::ControlModifier);
    Focus(f.CFun, 2, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.NVar(), 3);
    QCOMPARE(f.CFun->cell(2, 1), QStringLiteral("7"));
    QCOMPARE(f.CFun->cell(3, 1), QStringLiteral("8"));
}

// Ctrl+V in a cell's editor pastes a single number into the text, and a block as a block.
void GridKeysTest::blockPastedInsideAnEditor() {
    Window w;
    TForm1& f = *w.form;
    Focus(f.LFun, 1, 1);
    Keys("1");
    QApplication::clipboard()->setText(QStringLiteral("2"));
    Press(Qt::Key_V, Qt::ControlModifier);
    // One cell as Ctrl+C copies it, with its line break.
    QApplication::clipboard()->setText(QStringLiteral("5\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("125"));
    QVERIFY(f.LFun->cellEditor() != nullptr);
    QApplication::clipboard()->setText(QStringLiteral("3;4\n5;6"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.LFun->cellEditor() == nullptr);
    QCOMPARE(Rows(f, 2), QStringList({"3 4 ≤ ", "5 6 ≤ "}));
    // Undo takes back the block, then the typed "125".
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(f, 2), QStringList({"125  ≤ ", "  ≤ "}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(f, 2), QStringList({"  ≤ ", "  ≤ "}));
}

void GridKeysTest::undoRedoOfCellEditsAndSenses() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(!f.undo_menu->isEnabled());
    Focus(f.LFun, 1, 1);
    Keys("4");
    Press(Qt::Key_Tab);
    Keys("7");
    Press(Qt::Key_Right);  // onto the sense cell
    Keys(">");
    QCOMPARE(Rows(f, 1), QStringList({"4 7 ≥ "}));
    QVERIFY(f.undo_menu->isEnabled());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(f, 1), QStringList({"4 7 ≤ "}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(f, 1), QStringList({"4  ≤ "}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(f, 1), QStringList({"  ≤ "}));
    QVERIFY(!f.undo_menu->isEnabled());
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Rows(f, 1), QStringList({"4  ≤ "}));
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Rows(f, 1), QStringList({"4 7 ≥ "}));
    QVERIFY(!f.redo_menu->isEnabled());
    // An edit after an Undo drops the steps that could have been redone.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Focus(f.LFun, kB, 1);
    Keys("3");
    Press(Qt::Key_Return);
    QVERIFY(!f.redo_menu->isEnabled());
    QCOMPARE(Rows(f, 1), QStringList({"4 7 ≤ 3"}));
}

// The report of the fault: "Очистить" wiped everything with no way back.
void GridKeysTest::undoRedoOfClear() {
    Window w;
    TForm1& f = *w.form;
    f.CFun->setCell(1, 1, QStringLiteral("3"));
    f.CFun->setCell(2, 1, QStringLiteral("2"));
    f.LFun->setCell(1, 1, QStringLiteral("1"));
    f.LFun->setCell(kB, 1, QStringLiteral("4"));
    f.LFun->setCell(kSense, 2, QStringLiteral("="));
    f.LFun->setCell(2, 2, QStringLiteral("5"));
    f.LFun->setCell(kB, 2, QStringLiteral("6"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(Rows(f, 2), QStringList({"  ≤ ", "  ≤ "}));
    QCOMPARE(f.CFun->cell(1, 1), QString());
    // One Undo brings back every cell and sense, from any control of the window.
    f.Var->setFocus();
    f.undo_menu->trigger();
    QCOMPARE(Rows(f, 2), QStringList({"1  ≤ 4", " 5 = 6"}));
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("3"));
    QCOMPARE(f.CFun->cell(2, 1), QStringLiteral("2"));
    Focus(f.CFun, 1, 1);
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Rows(f, 2), QStringList({"  ≤ ", "  ≤ "}));
    QCOMPARE(f.CFun->cell(2, 1), QString());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.problemForm().request().problem.constraints,
             (std::vector<std::vector<double>>{{4, 1, 0}, {6, 0, 5}}));
    QVERIFY(w.dialogs.boxes.isEmpty());
}

// A count typed digit by digit is one step; its Undo brings back the count, the columns' texts and
// the marks, which a smaller count had dropped.
void GridKeysTest::undoRedoOfCountChange() {
    Window w;
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(1);  // Gomory's second algorithm: the marks count
    f.CheckVar->item(1)->setCheckState(Qt::Checked);  // x2
    f.CheckVar->item(3)->setCheckState(Qt::Checked);  // x4, the second slack
    f.LFun->setCell(2, 1, QStringLiteral("6"));
    f.Var->setFocus();
    f.Var->selectAll();
    QTest::keyClicks(f.Var, "1");  // x2 goes, and its mark with it
    QCOMPARE(f.NVar(), 1);
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, false, true}));
    QTest::keyClick(f.Var, Qt::Key_Backspace);  // the empty text waits
    QTest::keyClicks(f.Var, "12");
    QCOMPARE(f.NVar(), 12);
    Focus(f.LFun, 1, 1);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.Var->text(), QStringLiteral("2"));
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, true, false, true}));
    QCOMPARE(f.LFun->cell(2, 1), QStringLiteral("6"));
    QVERIFY(!f.LFun->isColumnHidden(1));
    QVERIFY(f.LFun->isColumnHidden(2));
    QVERIFY(!f.undo_menu->isEnabled());
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.NVar(), 12);
    QCOMPARE(f.Var->text(), QStringLiteral("12"));
    QCOMPARE(f.problemForm().request().problem.n, 12);
    // The constraints' count is a step of its own.
    Retype(f.Lim, "3");
    Focus(f.LFun, 1, 1);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.NLim(), 2);
    QCOMPARE(f.NVar(), 12);
    QVERIFY(f.LFun->isRowHidden(2));
}

void GridKeysTest::undoRedoOfPaste() {
    Window w;
    TForm1& f = *w.form;
    f.LFun->setCell(1, 1, QStringLiteral("8"));
    f.LFun->setCell(1, 3, QStringLiteral("hidden"));  // a row beyond the count keeps its text
    QApplication::clipboard()->setText(QStringLiteral("1;2;3\n4;5;6\n7;8;9\n"));
    Focus(f.LFun, 1, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.NVar(), 3);
    QCOMPARE(f.NLim(), 3);
    QCOMPARE(Rows(f, 3), QStringList({"1 2 3 ≤ ", "4 5 6 ≤ ", "7 8 9 ≤ "}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 2);
    QCOMPARE(f.Var->text(), QStringLiteral("2"));
    QCOMPARE(f.Lim->text(), QStringLiteral("2"));
    QCOMPARE(Rows(f, 2), QStringList({"8  ≤ ", "  ≤ "}));
    QCOMPARE(f.LFun->cell(1, 3), QStringLiteral("hidden"));
    QCOMPARE(Items(f.CheckVar).size(), 4);
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.NVar(), 3);
    QCOMPARE(f.NLim(), 3);
    QCOMPARE(Rows(f, 3), QStringList({"1 2 3 ≤ ", "4 5 6 ≤ ", "7 8 9 ≤ "}));
    QCOMPARE(Items(f.CheckVar).size(), 6);
}

void GridKeysTest::deleteEmptiesTheSelection() {
    Window w;
    TForm1& f = *w.form;
    f.LFun->setCell(1, 1, QStringLiteral("1"));
    f.LFun->setCell(2, 1, QStringLiteral("2"));
    f.LFun->setCell(kSense, 1, QStringLiteral("="));
    f.LFun->setCell(kB, 1, QStringLiteral("3"));
    f.LFun->setCell(1, 2, QStringLiteral("4"));
    Select(f.LFun, 2, 1, kB, 1);
    Press(Qt::Key_Delete);
    QCOMPARE(Rows(f, 2), QStringList({"1  = ", "4  ≤ "}));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(f, 2), QStringList({"1 2 = 3", "4  ≤ "}));
}

// "Правка" holds Undo, Redo, Copy and Paste; the grids' context menu holds the same, and its Paste
// pastes into the grid it was opened on.
void GridKeysTest::editMenuAndContextMenu() {
    Window w;
    TForm1& f = *w.form;
    QStringList menus;
    for (const QAction* menu : f.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"Файл", "Правка", "Язык / Language", "Помощь"}));
    QStringList items;
    for (const QAction* item : f.EditMenu->actions())
        if (!item->isSeparator()) items << item->text();
    QCOMPARE(items, QStringList({"Отменить", "Повторить", "Копировать", "Вставить"}));
    QCOMPARE(f.redo_menu->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    for (StringGrid* grid : {f.CFun, f.LFun}) {
        QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (QAction* action : {f.undo_menu, f.redo_menu, f.copy_menu, f.paste_menu})
            QVERIFY(grid->actions().contains(action));
    }
    // The items act on the grid in focus (a right click gives it the focus).
    Focus(f.CFun, 2, 1);
    QApplication::clipboard()->setText(QStringLiteral("6"));
    f.paste_menu->trigger();
    QCOMPARE(f.CFun->cell(2, 1), QStringLiteral("6"));
    f.undo_menu->trigger();
    QCOMPARE(f.CFun->cell(2, 1), QString());
    // In a text field Copy and Paste are the field's own.
    f.Formula->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("max x1"));
    f.paste_menu->trigger();
    QCOMPARE(f.Formula->toPlainText(), QStringLiteral("max x1"));
}

// Opening a file starts the history afresh: Undo does not go back into the problem before it.
void GridKeysTest::openStartsTheHistoryAfresh() {
    Window w;
    TForm1& f = *w.form;
    Focus(f.CFun, 1, 1);
    Keys("5");
    Press(Qt::Key_Return);
    QVERIFY(f.undo_menu->isEnabled());
    const QString file = WriteFile(dir_.path(), QStringLiteral("small.txt"),
                                   "max 7x1 + 10x2 + x3\n-x1 + 3x2 <= 6\n7x1 + x2 <= 35\n");
    QVERIFY(!file.isEmpty());
    w.dialogs.chooseFile(file);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(f.NVar(), 3);
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("7"));
    QVERIFY(!f.undo_menu->isEnabled());
    f.undo_menu->trigger();
    QCOMPARE(f.NVar(), 3);
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("7"));
}

QTEST_MAIN(GridKeysTest)
#include "tst_grid_keys.moc"
