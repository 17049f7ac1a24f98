// The input page's formula field and formula (.txt) files in Open and Save: the text read as the
// user types, its faults listed with their places, the grids filled from it and the formula
// written back from the grids.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "algorithm/methods.h"
#include "problem_file/formula.h"
#include "ui/FormulaField.h"
#include "ui/Translation.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

namespace {

const QString kLe = QStringLiteral("≤");
const QString kGe = QStringLiteral("≥");
const QString kEq = QStringLiteral("=");

QByteArray Slurp(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

/// The place of the method that lists value sets in the method choice.
int ValueSetMethodIndex() {
    const auto methods = ilp::AllMethods();
    for (std::size_t i = 0; i < methods.size(); ++i)
        if (methods[i].usesValueSets) return static_cast<int>(i);
    return -1;
}

/// Types `text` into the formula field as the user does, the field having the focus.
void TypeFormula(TForm1& f, const QString& text) {
    f.Formula->setFocus();
    f.Formula->selectAll();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(f.Formula, Qt::Key_Return);
        Type(f.Formula, lines[i]);
    }
    QCOMPARE(f.Formula->toPlainText(), text);
}

/// Waits until the field has read its text (the delay after the last key has passed).
void WaitForReading() { QTest::qWait(2 * 300 + 100); }

}  // namespace

class FormulaFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir::setCurrent(dir_.path()); }

    void everyFaultIsListedWithItsPlaceAndSolveWaits_data();
    void everyFaultIsListedWithItsPlaceAndSolveWaits();
    void faultsFollowTheLanguage();
    void aCorrectFormulaFillsTheGrids();
    void theFormulaIsReadOnlyAfterThePause();
    void namedVariablesTitleTheColumns();
    void anAllIntegerFormulaKeepsTheChosenMethod();
    void aGridEditWritesTheFormulaBack();
    void noWriteBackWhileTheFieldHasFocusOrFaults();
    void openReadsAFormulaFile();
    void openOfAFaultyFormulaListsItsPlacesAndKeepsTheWindow();
    void saveWritesAFormulaThatReadsBack();
    void saveOfValueSetsToAFormulaIsRefused();
    void aLongTextIsReadOffTheWindowsThreadAndOnlyTheLatestShown();
    void manyFaultsListTheFirstAndCountTheRest();

private:
    QString writeFile(const QString& name, const QByteArray& bytes) {
        return WriteFile(dir_.path(), name, bytes);
    }

    QTemporaryDir dir_;
};

void FormulaFieldTest::everyFaultIsListedWithItsPlaceAndSolveWaits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("places");  // "Строка L, столбец C" of each fault, in order
    // A term missing after "+", a relation missing, and a number with two points: one a line.
    QTest::newRow("three lines, three faults")
        << QStringLiteral("max 7x1 + \n-x1 + 3x2 6\n7x1 + x2 <= 3.5.1\n")
        << QStringList{"Строка 1, столбец ", "Строка 2, столбец ", "Строка 3, столбец "};
    QTest::newRow("one fault") << QStringLiteral("max 7x1 + 10x2\nx1 + x2 <= \n")
                               << QStringList{"Строка 2, столбец "};
}

void FormulaFieldTest::everyFaultIsListedWithItsPlaceAndSolveWaits() {
    QFETCH(QString, text);
    QFETCH(QStringList, places);
    Window w;
    TForm1& f = *w.form;
    const QString before = f.LFun->cell(1, 1);
    TypeFormula(f, text);
    QTRY_COMPARE(f.FormulaErrors->count(), places.size());
    const std::string utf8 = text.toStdString();
    const ilp::FormulaResult parsed = ilp::ParseFormula(utf8);
    QCOMPARE(static_cast<int>(parsed.errors.size()), places.size());
    for (int i = 0; i < places.size(); ++i) {
        const QString item = f.FormulaErrors->item(i)->text();
        const ilp::LocatedError& error = parsed.errors[static_cast<std::size_t>(i)];
        // Each item is its fault's place and the reader's message for it.
        QVERIFY2(item.startsWith(places[i] + QString::number(error.column) + ": "),
                 qPrintable(item));
        QVERIFY(error.column > 0);
        QVERIFY2(item.endsWith(QString::fromStdString(error.message)), qPrintable(item));
    }
    QVERIFY(!f.go->isEnabled());
    QVERIFY(!f.go_menu->isEnabled());
    // The solve command does nothing while the formula has faults; the grids are left alone.
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveOutcome{}.status);
    QCOMPARE(f.LFun->cell(1, 1), before);

    // Put right, the faults go and Solve comes back.
    TypeFormula(f, QStringLiteral("max 7x1 + 10x2\n-x1 + 3x2 <= 6\n7x1 + x2 <= 35\n"));
    QTRY_COMPARE(f.FormulaErrors->count(), 0);
    QVERIFY(f.go->isEnabled());
    QVERIFY(f.go_menu->isEnabled());
}

void FormulaFieldTest::faultsFollowTheLanguage() {
    Window w;
    TForm1& f = *w.form;
    TypeFormula(f, QStringLiteral("max 7x1 +\nx1 <= 4\n"));
    QTRY_COMPARE(f.FormulaErrors->count(), 1);
    QVERIFY(f.FormulaErrors->item(0)->text().startsWith(QStringLiteral("Строка 1, столбец ")));
    f.chooseLanguage(ilp::Language::English);
    QTRY_VERIFY(f.FormulaErrors->item(0)->text().startsWith(QStringLiteral("Line 1, column ")));
    const QString english = f.FormulaErrors->item(0)->text();
    f.chooseLanguage(ilp::Language::Russian);
    QTRY_VERIFY(f.FormulaErrors->item(0)->text().startsWith(QStringLiteral("Строка 1, столбец ")));
    const ilp::FormulaResult parsed =
        ilp::ParseFormula("max 7x1 +\nx1 <= 4\n", ilp::Language::English);
    QCOMPARE(static_cast<int>(parsed.errors.size()), 1);
    QVERIFY(english.endsWith(QString::fromStdString(parsed.errors[0].message)));
}

void FormulaFieldTest::aCorrectFormulaFillsTheGrids() {
    Window w;
    TForm1& f = *w.form;
    // Three variables, three rows of each sense, a fraction and a decimal comma; minimised.
    TypeFormula(f, QStringLiteral("min 2x1 + 3x2 + x3\n"
                                  "x1 + x2 >= 3,5\n"
                                  "x1 + 2x2 + x3 = 5\n"
                                  "6 >= 1/2x3\n"
                                  "x1 <= 4\n"));
    QTRY_COMPARE(f.NVar(), 3);
    QCOMPARE(f.FormulaErrors->count(), 0);
    QVERIFY(f.go->isEnabled());
    QCOMPARE(f.NLim(), 4);
    QCOMPARE(f.Var->text(), QStringLiteral("3"));
    QCOMPARE(f.Lim->text(), QStringLiteral("4"));
    QCOMPARE(f.mmax->text(), QStringLiteral("min>"));
    const QStringList objective = {f.CFun->cell(1, 1), f.CFun->cell(2, 1), f.CFun->cell(3, 1)};
    QCOMPARE(objective, QStringList({"2", "3", "1"}));
    struct Row {
        QStringList a;
        QString sense, b;
    };
    const Row rows[] = {{{"1", "1", "0"}, kGe, "3.5"},
                        {{"1", "2", "1"}, kEq, "5"},
                        {{"0", "0", "1/2"}, kLe, "6"},  // turned round: number first
                        {{"1", "0", "0"}, kLe, "4"}};
    for (int r = 1; r <= 4; ++r) {
        const Row& row = rows[r - 1];
        QCOMPARE(QStringList({f.LFun->cell(1, r), f.LFun->cell(2, r), f.LFun->cell(3, r)}), row.a);
        QCOMPARE(f.LFun->cell(kSense, r), row.sense);
        QCOMPARE(f.LFun->cell(kB, r), row.b);
    }
}

void FormulaFieldTest::theFormulaIsReadOnlyAfterThePause() {
    Window w;
    TForm1& f = *w.form;
    TypeFormula(f, QStringLiteral("max 5x1 + x2 + x3\nx1 + x2 + x3 <= 7\n"));
    // Typing goes on undisturbed: nothing is read before the pause after the last key.
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.CFun->cell(1, 1), QString());
    QTRY_COMPARE(f.NVar(), 3);
    QCOMPARE(f.NLim(), 1);
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("5"));
}

void FormulaFieldTest::namedVariablesTitleTheColumns() {
    Window w;
    TForm1& f = *w.form;
    TypeFormula(f, QStringLiteral("max 3chairs + 2tables\nchairs + tables <= 4\nchairs <= 3\n"));
    QTRY_COMPARE(f.LFun->cell(1, 0), QStringLiteral("x1 (chairs)"));
    QCOMPARE(f.CFun->cell(2, 0), QStringLiteral("x2 (tables)"));
    QCOMPARE(f.problemForm().variableNames(), (std::vector<std::string>{"chairs", "tables"}));
    f.goClick();
    QCOMPARE(f.lastOutcome().value, 11.0);
}

void FormulaFieldTest::anAllIntegerFormulaKeepsTheChosenMethod() {
    // Every method that neither marks variables nor lists value sets stays chosen; a formula
    // that makes only some variables integer chooses the method with marks.
    Window w;
    TForm1& f = *w.form;
    const auto methods = ilp::AllMethods();
    for (std::size_t i = 0; i < methods.size(); ++i) {
        if (methods[i].usesMarks || methods[i].usesValueSets) continue;
        f.Metod->setCurrentIndex(static_cast<int>(i));
        TypeFormula(f, QStringLiteral("max 3x1 + 2x2\nx1 + x2 <= %1\n").arg(4 + i));
        QTRY_COMPARE(f.LFun->cell(kB, 1), QString::number(4 + i));
        QCOMPARE(f.Metod->currentIndex(), static_cast<int>(i));
    }
    TypeFormula(f, QStringLiteral("max 3x1 + 2x2\nx1 + x2 <= 4\nint x1\n"));
    QTRY_VERIFY(f.problemForm().chosenMethod() != nullptr &&
                f.problemForm().chosenMethod()->usesMarks);
    QCOMPARE(Marks(f.CheckVar), QList<bool>({true, false, false}));
}

void FormulaFieldTest::aGridEditWritesTheFormulaBack() {
    Window w;
    TForm1& f = *w.form;
    TypeFormula(f, QStringLiteral("max 3x1 + 2x2\nx1 + x2 <= 4\nx1 <= 3\n"));
    QTRY_COMPARE(f.LFun->cell(kB, 2), QStringLiteral("3"));
    // The user goes to the grid and changes a coefficient, a sense, the direction and a count.
    f.LFun->setFocus();
    TypeIntoCell(f.LFun, 2, 2, QStringLiteral("5"));
    f.LFun->setCell(kSense, 1, kGe);
    f.mmaxClick();
    QTRY_VERIFY(f.Formula->toPlainText().contains(QStringLiteral("x1 + 5x2")));
    const std::string text = f.Formula->toPlainText().toStdString();
    const ilp::FormulaResult back = ilp::ParseFormula(text);
    QVERIFY2(back.errors.empty(), text.c_str());
    QVERIFY(back.problem->minimise);
    QCOMPARE(back.problem->objective, (std::vector<double>{3, 2}));
    QCOMPARE(back.problem->constraints, (std::vector<std::vector<double>>{{4, 1, 1}, {3, 1, 5}}));
    QCOMPARE(back.problem->senses,
             (std::vector<ilp::RowSense>{ilp::RowSense::GreaterEqual, ilp::RowSense::LessEqual}));
    // Written back, the formula is not read again: the grid keeps the texts as typed.
    TypeIntoCell(f.LFun, 1, 1, QStringLiteral("2/9"));
    QTRY_VERIFY(f.Formula->toPlainText().contains(QStringLiteral("2/9x1")));
    WaitForReading();
    QCOMPARE(f.LFun->cell(1, 1), QStringLiteral("2/9"));

    Retype(f.Var, QStringLiteral("3"));
    QTRY_VERIFY(f.Formula->toPlainText().contains(QStringLiteral("x3")));
}

void FormulaFieldTest::noWriteBackWhileTheFieldHasFocusOrFaults() {
    Window w;
    TForm1& f = *w.form;
    // The user's own text with a fault stays as typed whatever the grids do.
    const QString faulty = QStringLiteral("max 3x1 +\nx1 <= 4\n");
    TypeFormula(f, faulty);
    QTRY_COMPARE(f.FormulaErrors->count(), 1);
    f.LFun->setFocus();
    f.LFun->setCell(1, 1, QStringLiteral("7"));
    WaitForReading();
    QCOMPARE(f.Formula->toPlainText(), faulty);

    // Nor is a correct text replaced while the user is in the field.
    const QString typed = QStringLiteral("z = 3x1 + 2x2 -> max\nx1 + x2 <= 4 # the budget\n");
    TypeFormula(f, typed);
    QTRY_COMPARE(f.FormulaErrors->count(), 0);
    QTRY_COMPARE(f.LFun->cell(kB, 1), QStringLiteral("4"));
    QVERIFY(f.Formula->hasFocus());
    f.LFun->setCell(kB, 1, QStringLiteral("9"));
    WaitForReading();
    QCOMPARE(f.Formula->toPlainText(), typed);
}

void FormulaFieldTest::openReadsAFormulaFile() {
    const QString file = writeFile("homework.txt",
                                   "min 2x1 + 3x2\n"
                                   "x1 + x2 >= 3.5\n"
                                   "x1 + 2x2 = 5\n"
                                   "x1 <= 4\n"
                                   "int x1, x2\n");
    Window w;
    TForm1& f = *w.form;
    w.dialogs.chooseFile(file);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 3);
    QCOMPARE(f.mmax->text(), QStringLiteral("min>"));
    QCOMPARE(f.CFun->cell(2, 1), QStringLiteral("3"));
    QCOMPARE(
        QStringList({f.LFun->cell(kSense, 1), f.LFun->cell(kSense, 2), f.LFun->cell(kSense, 3)}),
        QStringList({kGe, kEq, kLe}));
    QCOMPARE(f.LFun->cell(kB, 1), QStringLiteral("3.5"));
    QCOMPARE(f.LFun->cell(2, 2), QStringLiteral("2"));
    // The formula field shows what was opened.
    QTRY_VERIFY(f.Formula->toPlainText().startsWith(QStringLiteral("min 2x1 + 3x2")));
    // The dialog offers formulas.
    QVERIFY(w.dialogs.requests[0].filter.contains(QStringLiteral("(*.txt)")));
}

void FormulaFieldTest::openOfAFaultyFormulaListsItsPlacesAndKeepsTheWindow() {
    const QString file = writeFile("bad.txt", "max 7x1 +\nx1 <= \nx1 <= 4\n");
    Window w;
    TForm1& f = *w.form;
    f.CFun->setCell(1, 1, QStringLiteral("9"));
    w.dialogs.chooseFile(file);
    f.openClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    const QString text = w.dialogs.boxes[0].text;
    QVERIFY2(text.contains(QStringLiteral("bad.txt:1:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("bad.txt:2:")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("bad.txt:3:")), qPrintable(text));
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("9"));
    QCOMPARE(f.NVar(), 2);
}

void FormulaFieldTest::saveWritesAFormulaThatReadsBack() {
    Window w;
    TForm1& f = *w.form;
    f.CFun->setCell(1, 1, "3");
    f.CFun->setCell(2, 1, "2");
    f.LFun->setCell(1, 1, "1");
    f.LFun->setCell(2, 1, "1");
    f.LFun->setCell(kB, 1, "4");
    f.LFun->setCell(1, 2, "1");
    f.LFun->setCell(2, 2, "0");
    f.LFun->setCell(kSense, 2, kGe);
    f.LFun->setCell(kB, 2, "1");
    f.Metod->setCurrentIndex(0);
    const QString file = QDir(dir_.path()).filePath("small.txt");
    // The formula's type picked in the dialog gives a name without extension its .txt.
    w.dialogs.chooseFile(QDir(dir_.path()).filePath("small"), QStringLiteral("Формула (*.txt)"));
    f.saveClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    const QByteArray bytes = Slurp(file);
    QVERIFY(bytes.startsWith("max 3x1 + 2x2\n"));
    const ilp::FormulaResult back = ilp::ParseFormula(bytes.toStdString());
    QVERIFY(back.errors.empty());
    QCOMPARE(back.problem->constraints, (std::vector<std::vector<double>>{{4, 1, 1}, {1, 1, 0}}));
    QCOMPARE(back.problem->senses,
             (std::vector<ilp::RowSense>{ilp::RowSense::LessEqual, ilp::RowSense::GreaterEqual}));

    Window v;
    TForm1& g = *v.form;
    v.dialogs.chooseFile(file);
    g.openClick();
    QVERIFY2(v.dialogs.boxes.isEmpty(), qPrintable(v.dialogs.boxes.value(0).text));
    for (int r = 1; r <= 2; ++r)
        for (const int column : {1, 2, kSense, kB})
            QCOMPARE(g.LFun->cell(column, r), f.LFun->cell(column, r));
    QCOMPARE(g.CFun->cell(1, 1), QStringLiteral("3"));
    QCOMPARE(g.mmax->text(), f.mmax->text());
}

void FormulaFieldTest::saveOfValueSetsToAFormulaIsRefused() {
    const int index = ValueSetMethodIndex();
    QVERIFY(index >= 0);
    Window w;
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(index);
    f.DLVar->setPlainText(QStringLiteral("x1:0,1\nx2:0,1"));
    const QString file = QDir(dir_.path()).filePath("sets.txt");
    w.dialogs.chooseFile(file);
    f.saveClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    const QString text = w.dialogs.boxes[0].text;
    QVERIFY2(text.contains(QStringLiteral("sets.txt")) && text.contains(QStringLiteral(".tsk")),
             qPrintable(text));
    QVERIFY(!QFile::exists(file));
    // The same problem goes to a .tsk file.
    const QString tsk = QDir(dir_.path()).filePath("sets.tsk");
    w.dialogs.chooseFile(tsk);
    f.saveClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(QFile::exists(tsk));
}

void FormulaFieldTest::aLongTextIsReadOffTheWindowsThreadAndOnlyTheLatestShown() {
    QPlainTextEdit edit;
    QListWidget list;
    FormulaField field(&edit, &list);
    QSignalSpy read(&field, &FormulaField::read);
    std::vector<int> parsed;  // the variables of each problem handed on
    connect(&field, &FormulaField::parsed, this,
            [&parsed](const ilp::StoredProblem& p) { parsed.push_back(p.n); });
    // Nearly the largest text a formula may be: a row with a number of 900,000 digits.
    const QString stale = QStringLiteral("max x1\nx1 <= 1\n");
    edit.setPlainText(stale + QStringLiteral("x1 <= ") + QString(900000, QLatin1Char('7')) +
                      QStringLiteral("\n"));
    field.readLater();
    // The reading is handed to the field's thread: when the call returns nothing has been read,
    // the window's event loop goes on, and the result comes back through it.
    QCOMPARE(read.count(), 0);
    QCOMPARE(list.count(), 0);
    // Edited meanwhile: the first reading's result is stale, dropped when it arrives (before the
    // second's, the thread taking them in turn), and only the latest text is shown.
    edit.setPlainText(QStringLiteral("max x1 + x2\nx1 + x2 <= 4\n"));
    field.readLater();
    QCOMPARE(read.count(), 0);
    QVERIFY(read.wait(60000));
    QCOMPARE(read.count(), 1);
    QCOMPARE(parsed, std::vector<int>{2});
    QCOMPARE(list.count(), 0);
    QVERIFY(!field.hasErrors());
}

void FormulaFieldTest::manyFaultsListTheFirstAndCountTheRest() {
    QPlainTextEdit edit;
    QListWidget list;
    FormulaField field(&edit, &list);
    QString text = QStringLiteral("max x1\n");
    for (int k = 0; k < 50; ++k) text += QStringLiteral("x1 <=\n");
    edit.setPlainText(text);
    field.parseNow();
    QVERIFY(field.hasErrors());
    QCOMPARE(list.count(), static_cast<int>(ilp::kMaxFormulaFaults) + 1);
    QCOMPARE(list.item(list.count() - 1)->text(), QStringLiteral("и ещё ошибок: 30"));
}

QTEST_MAIN(FormulaFieldTest)
#include "tst_formula_field.moc"
