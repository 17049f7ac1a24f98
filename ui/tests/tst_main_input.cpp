// The main window's input page: layout and texts, the count fields and the grids that keep their
// texts, the cell filter, Clear, the method choice and the direction toggle, the page shortcuts.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

namespace {

const QString kTitle = QStringLiteral("Задача целочисленного линейного программирования");

}  // namespace

class MainInputTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsSpecified();
    void helpText();
    void countField_data();
    void countField();
    void countAboveRangeOfIntegers();
    void growthAndShrinkKeepTexts();
    void constraintCountKeepsRows();
    void marksStayWithTheirVariables();
    void cellFilter_data();
    void cellFilter();
    void cellFilterKeepsCaret();
    void clearUsesCountTexts();
    void clearStopsAtBadCount_data();
    void clearStopsAtBadCount();
    void methodTypedLetterByLetter();
    void methodChoiceSwitchesLists();
    void directionToggle();
    void pageShortcuts();
    void tabLeavesGrids();
};

void MainInputTest::startsAsSpecified() {
    Window w;
    TForm1& f = *w.form;
    QCOMPARE(f.windowTitle(), kTitle);
    QCOMPARE(f.PageControl1->size(), QSize(676, 666));
    QVERIFY(f.Formula->toPlainText().isEmpty());
    // The user may resize it, down to less than its first size.
    QVERIFY(f.maximumSize().width() > 2000 && f.maximumSize().height() > 2000);
    QVERIFY(f.minimumSize().width() <= 676 && f.minimumSize().height() < 666);
    QCOMPARE(f.PageControl1->tabText(0), QStringLiteral(" Исходные данные "));
    QCOMPARE(f.PageControl1->tabText(1), QStringLiteral("    Результат    "));
    QCOMPARE(f.PageControl1->tabText(2), QStringLiteral("     Помощь     "));
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);

    QCOMPARE(f.Var->text(), QStringLiteral("2"));
    QCOMPARE(f.Lim->text(), QStringLiteral("2"));
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 2);
    QCOMPARE(f.CFun->colCount(), 3);
    QCOMPARE(f.LFun->colCount(), 5);  // №, x1, x2, the sense, b
    QCOMPARE(f.LFun->rowCnt(), 3);
    QCOMPARE(f.CFun->cell(1, 0), QStringLiteral("x1"));
    QCOMPARE(f.CFun->cell(2, 0), QStringLiteral("x2"));
    QCOMPARE(f.LFun->cell(kB, 0), QStringLiteral("b"));
    QCOMPARE(f.LFun->cell(2, 0), QStringLiteral("x2"));
    QCOMPARE(f.LFun->cell(0, 2), QStringLiteral("2"));
    QCOMPARE(Items(f.CheckVar), QStringList({"x1", "x2", "x3", "x4"}));
    QVERIFY(!f.CheckVar->isEnabled());
    QVERIFY(f.CheckVar->isVisible());
    QVERIFY(!f.DLVar->isVisible());
    QCOMPARE(f.Metod->currentText(), QString::fromUtf8(ilp::AllMethods()[0].name));
    QCOMPARE(f.Metod->count(), 5);
    QCOMPARE(f.mmax->text(), QStringLiteral("max>"));
    QVERIFY(f.CIter->isChecked());

    // Places, captions and hints of a few controls, and the menu's shortcuts.
    QCOMPARE(f.LFun->x(), 8);
    QCOMPARE(f.LFun->width(), f.TabSheet1->width() - 16);
    QCOMPARE(f.go->size(), QSize(97, 33));
    QCOMPARE(f.go->text(), QStringLiteral("Решить"));
    QCOMPARE(f.go->toolTip(), QStringLiteral("Решить задачу выбраным методом"));
    QVERIFY(f.go->font().bold());
    QCOMPARE(f.DLVar->toolTip(),
             QStringLiteral("Ограничения на переменные для алгоритма Дальтона и Ллевелина"));
    QCOMPARE(f.findChild<QLabel*>("Label4")->text(), QStringLiteral("Ax ≤ b  (≥, =)"));
    QCOMPARE(f.save_menu->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(f.open_menu->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(f.go_menu->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(f.help_menu->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(f.exit_menu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QStringList fileMenu;
    for (QAction* a : f.N1->actions()) fileMenu << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(fileMenu, QStringList({"Сохранить", "Открыть", "Недавние файлы", "Решить",
                                    "Масштабировать дробные строки", "Сохранить отчёт…",
                                    "Сохранить условие…", "Печать условия…", "График",
                                    "Следующее отсечение", "Предыдущее отсечение", "-", "Выход"}));
    QVERIFY(QFontInfo(f.Res->font()).fixedPitch());
}

void MainInputTest::helpText() {
    Window w;
    const QStringList lines = w.form->Memo1->toPlainText().split('\n');
    QCOMPARE(lines.size(), 36);
    QCOMPARE(lines.first(),
             QStringLiteral("Для решения задачи с помощью данного приложения необходимо:"));
    QCOMPARE(lines[5],
             QStringLiteral(
                 "     2)   Ввести коэффициенты при переменных в целевой функции (переменные "));
    QCOMPARE(lines[6], QStringLiteral("указаны сверху) "));
    QCOMPARE(lines[26], QStringLiteral("    x2:1,7,9. \""));
    QCOMPARE(lines[29], QStringLiteral("    5) Нажать кнопку \"Решить\"."));
    // Then the map of the solve and its keys.
    QVERIFY(lines[30].startsWith(
        QStringLiteral("    6) На странице \"Результат\" слева от отчёта — карта решения")));
    QVERIFY(lines[33].contains(QStringLiteral("F8 и Shift+F8")));
    QVERIFY(!w.form->Memo1->isReadOnly());
    // Tab leaves the help memo, as in the window's other memos, and types nothing into it.
    w.form->help_menuClick();
    w.form->Memo1->setFocus();
    QTest::keyClick(w.form->Memo1, Qt::Key_Tab);
    QCOMPARE(w.form->Memo1->toPlainText().split('\n'), lines);
    QVERIFY(!w.form->Memo1->hasFocus());
}

void MainInputTest::countField_data() {
    QTest::addColumn<QString>("typed");  // typed after selecting the whole field
    QTest::addColumn<QString>("shown");  // the field's text afterwards
    QTest::addColumn<int>("nVar");
    QTest::addColumn<QStringList>("items");  // CheckVar afterwards

    const QStringList four = {"x1", "x2", "x3", "x4"};
    QTest::newRow("letter puts the count back")
        << "3a"
        << "3" << 3 << QStringList({"x1", "x2", "x3", "x4", "x5"});
    QTest::newRow("letter first") << "q"
                                  << "2" << 2 << four;
    QTest::newRow("zero") << "0"
                          << "0" << 2 << four;
    QTest::newRow("zeros") << "00"
                           << "00" << 2 << four;
    QTest::newRow("empty") << ""
                           << "" << 2 << four;
    QTest::newRow("one") << "1"
                         << "1" << 1 << QStringList({"x1", "x2", "x3"});
    QTest::newRow("above 100 stays shown, the grids keep 10") << "101"
                                                              << "101" << 10 << QStringList();
}

void MainInputTest::countField() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, nVar);
    QFETCH(QStringList, items);
    Window w;
    Retype(w.form->Var, typed);
    QCOMPARE(w.form->Var->text(), shown);
    QCOMPARE(w.form->NVar(), nVar);
    QCOMPARE(w.form->CFun->colCount(), nVar + 1);
    QCOMPARE(w.form->LFun->colCount(), nVar + 3);
    if (!items.isEmpty()) QCOMPARE(Items(w.form->CheckVar), items);
    QCOMPARE(w.form->CheckVar->count(), nVar + 2);
    QVERIFY(!Marks(w.form->CheckVar).contains(true));
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void MainInputTest::countAboveRangeOfIntegers() {
    Window w;
    TForm1& f = *w.form;
    Retype(f.Var, "100");
    QCOMPARE(f.NVar(), 100);
    QCOMPARE(f.CFun->colCount(), 101);
    QCOMPARE(f.CFun->cell(100, 0), QStringLiteral("x100"));
    QCOMPARE(f.LFun->cell(100, 0), QStringLiteral("x100"));
    QCOMPARE(f.CheckVar->count(), 102);

    f.Lim->setText("99999999999");
    QCOMPARE(f.Lim->text(), QStringLiteral("99999999999"));
    QCOMPARE(f.NLim(), 2);
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text,
             QStringLiteral("'99999999999' is not a valid integer value."));
    QCOMPARE(w.dialogs.boxes[0].caption, kTitle);
    QCOMPARE(w.dialogs.boxes[0].kind, MessageKind::Error);
}

void MainInputTest::growthAndShrinkKeepTexts() {
    Window w;
    TForm1& f = *w.form;
    Retype(f.Var, "3");
    QVERIFY(!f.CFun->isColumnHidden(2));
    QCOMPARE(f.LFun->cell(3, 0), QStringLiteral("x3"));
    TypeIntoCell(f.CFun, 3, 1, "7");
    TypeIntoCell(f.LFun, 3, 2, "-1.5");
    QCOMPARE(f.CFun->cell(3, 1), QStringLiteral("7"));

    Retype(f.Var, "2");
    QCOMPARE(f.CFun->colCount(), 3);
    QVERIFY(f.CFun->isColumnHidden(2));
    QVERIFY(f.LFun->isColumnHidden(2));
    QVERIFY(!f.LFun->isColumnHidden(kSense - 1));
    QVERIFY(!f.LFun->isColumnHidden(kB - 1));
    QCOMPARE(f.CFun->cell(3, 1), QStringLiteral("7"));  // hidden, not erased

    // Backspace passes through the empty text, which changes nothing.
    f.Var->end(false);
    QTest::keyClick(f.Var, Qt::Key_Backspace);
    QCOMPARE(f.NVar(), 2);
    Type(f.Var, "3");
    QCOMPARE(f.NVar(), 3);
    QVERIFY(!f.CFun->isColumnHidden(2));
    QCOMPARE(f.CFun->cell(3, 1), QStringLiteral("7"));
    QCOMPARE(f.LFun->cell(3, 2), QStringLiteral("-1.5"));
    QCOMPARE(f.LFun->cell(kB, 0), QStringLiteral("b"));
}

void MainInputTest::constraintCountKeepsRows() {
    Window w;
    TForm1& f = *w.form;
    Retype(f.Lim, "3");
    QCOMPARE(f.LFun->rowCnt(), 4);
    QCOMPARE(f.LFun->cell(0, 3), QStringLiteral("3"));
    QCOMPARE(Items(f.CheckVar), QStringList({"x1", "x2", "x3", "x4", "x5"}));
    TypeIntoCell(f.LFun, kB, 3, "9");
    Retype(f.Lim, "1");
    QVERIFY(f.LFun->isRowHidden(1));
    QVERIFY(f.LFun->isRowHidden(2));
    Retype(f.Lim, "3");
    QCOMPARE(f.LFun->cell(kB, 3), QStringLiteral("9"));
    Retype(f.Lim, "x");
    QCOMPARE(f.Lim->text(), QStringLiteral("3"));
}

void MainInputTest::marksStayWithTheirVariables() {
    Window w;
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(1);  // Gomory's second algorithm: the marks are in use
    QVERIFY(f.CheckVar->isEnabled());
    // x1, x2 and the slacks x3, x4 of the two constraints; x2 and both slacks marked, by keys.
    f.CheckVar->setFocus();
    for (int row : {1, 2, 3}) {
        f.CheckVar->setCurrentRow(row);
        QTest::keyClick(f.CheckVar, Qt::Key_Space);
    }
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, true, true, true}));

    // A variable more: the slacks move down a place with their marks; the new one is unmarked.
    Retype(f.Var, "3");
    QCOMPARE(Items(f.CheckVar), QStringList({"x1", "x2", "x3", "x4", "x5"}));
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, true, false, true, true}));
    // A constraint fewer: its slack goes, the rest stay.
    Retype(f.Lim, "1");
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, true, false, true}));
    // Two variables fewer (one key at a time: "3" → "" → "1"), then back up.
    f.Var->end(false);
    QTest::keyClick(f.Var, Qt::Key_Backspace);
    QTest::keyClick(f.Var, Qt::Key_1);
    QCOMPARE(f.NVar(), 1);
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, true}));
    Retype(f.Var, "2");
    Retype(f.Lim, "2");
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, false, true, false}));
    // Marks survive a count that is refused.
    Retype(f.Var, "x");
    QCOMPARE(f.Var->text(), QStringLiteral("2"));
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, false, true, false}));
}

void MainInputTest::cellFilter_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // A key that would make the text no number is dropped; the text stays as it was.
    QTest::newRow("lone minus") << '.' << "-"
                                << "-";
    QTest::newRow("negative") << '.' << "-5"
                              << "-5";
    QTest::newRow("minus letter") << '.' << "-x"
                                  << "-";
    QTest::newRow("letters") << '.' << "abc"
                             << "";
    QTest::newRow("letter inside a number") << '.' << "1x2"
                                            << "12";
    QTest::newRow("exponent without digits") << '.' << "1e"
                                             << "1e";
    QTest::newRow("point under point") << '.' << "2.5"
                                       << "2.5";
    QTest::newRow("comma under comma") << ',' << "2,"
                                       << "2,";
    QTest::newRow("decimal comma") << ',' << "2,5"
                                   << "2,5";
    QTest::newRow("trailing blank") << '.' << "1 "
                                    << "1 ";
    QTest::newRow("blank inside") << '.' << "1 0"
                                  << "1 ";
    // The other decimal key types the separator in force.
    QTest::newRow("comma under point") << '.' << "2,"
                                       << "2.";
    QTest::newRow("comma then digit under point") << '.' << "2,5"
                                                  << "2.5";
    QTest::newRow("point under comma") << ',' << "2."
                                       << "2,";
    QTest::newRow("point then digit under comma") << ',' << "2.5"
                                                  << "2,5";
    QTest::newRow("second separator dropped") << ',' << "2,5.1"
                                              << "2,51";
    QTest::newRow("negative fraction under comma") << ',' << "-.5"
                                                   << "-,5";
    // Fractions are typed through their unfinished forms ("2/", "2/0").
    QTest::newRow("fraction") << '.' << "2/9"
                              << "2/9";
    QTest::newRow("negative fraction") << ',' << "-1,5/4"
                                       << "-1,5/4";
    QTest::newRow("denominator through zero") << ',' << "2/0,5"
                                              << "2/0,5";
    QTest::newRow("second bar dropped") << '.' << "2//9"
                                        << "2/9";
    QTest::newRow("signed denominator dropped") << '.' << "2/-9"
                                                << "2/9";
    QTest::newRow("bar without numerator dropped") << '.' << "/9"
                                                   << "9";
}

void MainInputTest::cellFilterKeepsCaret() {
    Window w(',');
    StringGrid* grid = w.form->LFun;
    QLineEdit* editor = grid->editCell(2, 2);
    QVERIFY(editor != nullptr);
    QSignalSpy edits(grid, &StringGrid::setEditText);
    QTest::keyClicks(editor, "12");
    QCOMPARE(edits.size(), 2);

    // A stray letter in the middle: nothing changes, the caret stays between the digits, and
    // the next digit goes there.
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_X);
    QCOMPARE(grid->cell(2, 2), QStringLiteral("12"));
    QCOMPARE(editor->text(), QStringLiteral("12"));
    QCOMPARE(editor->cursorPosition(), 1);
    QCOMPARE(edits.size(), 2);  // no change reported
    QTest::keyClick(editor, Qt::Key_Period);
    QCOMPARE(editor->text(), QStringLiteral("1,2"));
    QCOMPARE(editor->cursorPosition(), 2);
    QCOMPARE(grid->cell(2, 2), QStringLiteral("1,2"));
    QCOMPARE(edits.size(), 3);
    QCOMPARE(edits.last().at(2).toString(), QStringLiteral("1,2"));

    // A deletion that leaves no number is undone with the caret where it was.
    editor->selectAll();
    QTest::keyClicks(editor, "1e5");
    QCOMPARE(grid->cell(2, 2), QStringLiteral("1e5"));
    editor->setCursorPosition(1);
    QTest::keyClick(editor, Qt::Key_Backspace);  // "e5" is no number
    QCOMPARE(editor->text(), QStringLiteral("1e5"));
    QCOMPARE(editor->cursorPosition(), 1);
    QTest::keyClick(editor, Qt::Key_Delete);  // "15" is one
    QCOMPARE(grid->cell(2, 2), QStringLiteral("15"));
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Minus);  // "-15"
    QCOMPARE(grid->cell(2, 2), QStringLiteral("-15"));
    QTest::keyClick(editor, Qt::Key_Minus);  // "--15" is no number
    QCOMPARE(editor->text(), QStringLiteral("-15"));
    QCOMPARE(editor->cursorPosition(), 1);
    editor->setText(QStringLiteral("12"));
    grid->setCell(2, 2, QStringLiteral("12"));

    // Replacing the whole text by a letter keeps the number too.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_A);
    QCOMPARE(grid->cell(2, 2), QStringLiteral("12"));
    QCOMPARE(editor->text(), QStringLiteral("12"));

    // A paste goes through the same filter.
    editor->selectAll();
    editor->insert(QStringLiteral("3.5"));  // pasted text is taken as it is: no separator swap
    QCOMPARE(grid->cell(2, 2), QStringLiteral("12"));
    editor->selectAll();
    editor->insert(QStringLiteral("-7,25"));
    QCOMPARE(grid->cell(2, 2), QStringLiteral("-7,25"));
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void MainInputTest::cellFilter() {
    QFETCH(char, separator);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Window w(separator);
    TypeIntoCell(w.form->LFun, 1, 1, typed);
    QCOMPARE(w.form->LFun->cell(1, 1), kept);
    QCOMPARE(w.form->LFun->cellEditor()->text(), kept);
    TypeIntoCell(w.form->CFun, 1, 1, typed);
    QCOMPARE(w.form->CFun->cell(1, 1), kept);
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void MainInputTest::clearUsesCountTexts() {
    Window w;
    TForm1& f = *w.form;
    // Row 3 and column x3 hold texts from a larger problem.
    Retype(f.Var, "3");
    Retype(f.Lim, "3");
    for (int c = 1; c <= 3; ++c) f.CFun->setCell(c, 1, "1");
    for (int c : {kB, 1, 2, 3})
        for (int r = 1; r <= 3; ++r) f.LFun->setCell(c, r, "5");
    for (int r = 1; r <= 4; ++r) f.LFun->setCell(kSense, r, "=");
    Retype(f.Var, "2");
    Retype(f.Lim, "2");

    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(f.CFun->cell(1, 1), QString());
    QCOMPARE(f.CFun->cell(2, 1), QString());
    QCOMPARE(f.CFun->cell(3, 1), QStringLiteral("1"));
    for (int c : {kB, 1, 2})
        for (int r = 1; r <= 3; ++r) QCOMPARE(f.LFun->cell(c, r), QString());
    // The senses of the emptied rows go back to ≤; the row beyond them keeps its own.
    for (int r = 1; r <= 3; ++r) QCOMPARE(f.LFun->cell(kSense, r), QStringLiteral("≤"));
    QCOMPARE(f.LFun->cell(kSense, 4), QStringLiteral("="));
    QCOMPARE(f.LFun->cell(3, 1), QStringLiteral("5"));
    QCOMPARE(f.LFun->cell(kB, 0), QStringLiteral("b"));
    Retype(f.Lim, "3");
    QCOMPARE(f.LFun->cell(1, 3), QString());  // the row after the last one was emptied too

    // 150 variables, ignored by the grids, clear the hidden cells as well.
    for (int c = 1; c <= 100; ++c) f.CFun->setCell(c, 1, "1");
    f.LFun->setCell(100, 4, "1");
    f.Var->setText("150");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(f.CFun->cell(100, 1), QString());
    QCOMPARE(f.LFun->cell(100, 4), QString());
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void MainInputTest::clearStopsAtBadCount_data() {
    QTest::addColumn<QString>("var");
    QTest::addColumn<QString>("lim");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("objectiveCleared");
    QTest::newRow("empty variables") << ""
                                     << "2"
                                     << "'' is not a valid integer value." << false;
    QTest::newRow("empty constraints") << "2"
                                       << ""
                                       << "'' is not a valid integer value." << true;
    QTest::newRow("oversized variables") << "3000000000"
                                         << "2"
                                         << "'3000000000' is not a valid integer value." << false;
}

void MainInputTest::clearStopsAtBadCount() {
    QFETCH(QString, var);
    QFETCH(QString, lim);
    QFETCH(QString, message);
    QFETCH(bool, objectiveCleared);
    Window w;
    TForm1& f = *w.form;
    f.CFun->setCell(1, 1, "4");
    f.LFun->setCell(kB, 1, "6");
    {
        const QSignalBlocker quiet(f.Var), quietToo(f.Lim);
        f.Var->setText(var);
        f.Lim->setText(lim);
    }
    f.Button1Click();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text, message);
    QCOMPARE(f.CFun->cell(1, 1).isEmpty(), objectiveCleared);
    QCOMPARE(f.LFun->cell(kB, 1), QStringLiteral("6"));
}

void MainInputTest::methodTypedLetterByLetter() {
    Window w;
    TForm1& f = *w.form;
    const QString name = QString::fromUtf8(ilp::AllMethods()[1].name);
    f.Metod->lineEdit()->selectAll();
    QTest::keyClick(f.Metod->lineEdit(), Qt::Key_Backspace);
    for (int i = 0; i < name.size(); ++i) {
        Type(f.Metod->lineEdit(), name.mid(i, 1));
        QCOMPARE(f.Metod->currentText(), name.left(i + 1));
        QCOMPARE(f.CheckVar->isEnabled(), i + 1 == name.size());
    }
    // A different case or an extra blank is another text.
    Type(f.Metod->lineEdit(), " ");
    QVERIFY(!f.CheckVar->isEnabled());
    f.Metod->setEditText(name.toLower());
    QVERIFY(!f.CheckVar->isEnabled());
    QVERIFY(f.CheckVar->isVisible());
    QVERIFY(!f.DLVar->isVisible());
}

void MainInputTest::methodChoiceSwitchesLists() {
    Window w;
    TForm1& f = *w.form;
    f.CheckVar->item(1)->setCheckState(Qt::Checked);
    f.Metod->setCurrentIndex(4);  // Dalton and Llewellyn
    QVERIFY(!f.CheckVar->isVisible());
    QVERIFY(!f.CheckVar->isEnabled());
    QVERIFY(f.DLVar->isVisible());
    Type(f.DLVar, "x1:1,2.");
    f.Metod->setCurrentIndex(3);  // Dantzig
    QVERIFY(f.CheckVar->isVisible());
    QVERIFY(!f.CheckVar->isEnabled());
    QVERIFY(!f.DLVar->isVisible());
    f.Metod->setCurrentIndex(1);
    QVERIFY(f.CheckVar->isEnabled());
    f.Metod->setCurrentIndex(4);
    QCOMPARE(f.DLVar->toPlainText(), QStringLiteral("x1:1,2."));
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, true, false, false}));
}

void MainInputTest::directionToggle() {
    Window w;
    QTest::mouseClick(w.form->mmax, Qt::LeftButton);
    QCOMPARE(w.form->mmax->text(), QStringLiteral("min>"));
    QTest::mouseClick(w.form->mmax, Qt::LeftButton);
    QCOMPARE(w.form->mmax->text(), QStringLiteral("max>"));
}

void MainInputTest::pageShortcuts() {
    Window w;
    TForm1& f = *w.form;
    QTest::keyClick(f.Var, Qt::Key_F1);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet3);
    // F3 from the help page: the dialog is cancelled, the input page comes to the front.
    w.dialogs.cancelFile();
    QTest::keyClick(f.Memo1, Qt::Key_F3);
    QCOMPARE(w.dialogs.requests.size(), 1);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
    // In a grid F2 is the edit key; anywhere else it saves.
    f.LFun->setFocus();
    f.LFun->setCurrentCell(0, 0);
    QTest::keyClick(f.LFun, Qt::Key_F2);
    QCOMPARE(w.dialogs.requests.size(), 1);
    QVERIFY(f.LFun->cellEditor() != nullptr);
    QTest::keyClick(f.LFun->cellEditor(), Qt::Key_Escape);
    f.Var->setFocus();
    QTest::keyClick(f.Var, Qt::Key_F2);
    QCOMPARE(w.dialogs.requests.size(), 2);
    QCOMPARE(w.dialogs.requests[1].title, QStringLiteral("Сохранение данных"));
    QVERIFY(f.isVisible());
    QTest::keyClick(f.Var, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.isVisible());
}

// Tab and Shift+Tab in a cell's editor go on to the next and previous control of the tab order
// from the grid's last and first cell with an editor (within the grid they walk its cells:
// tst_grid_keys); the typed text stays in the cell.
void MainInputTest::tabLeavesGrids() {
    Window w;
    TForm1& f = *w.form;
    const auto focusIn = [](QWidget* control) {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == control || control->isAncestorOf(focus));
    };
    TypeIntoCell(f.CFun, 2, 1, "5");  // x2, the objective's last cell
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(focusIn(f.LFun));
    QCOMPARE(f.CFun->cell(2, 1), QStringLiteral("5"));
    TypeIntoCell(f.LFun, kB, 2, "7");  // b of the last row
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(focusIn(f.Var));
    QCOMPARE(f.LFun->cell(kB, 2), QStringLiteral("7"));
    TypeIntoCell(f.LFun, 1, 1, "3");  // x1 of the first row
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(focusIn(f.CFun));
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("3"));
}

QTEST_MAIN(MainInputTest)
#include "tst_main_input.moc"
