// The constraint grid's sense column: rows read a·x ≤ b, ≥ b or = b, changed by keys and clicks,
// handed to the solve and to Save, shown from an opened problem; and the variables' names in the
// grids' column captions.

#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "algorithm/methods.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

using ilp::RowSense;

namespace {

const QString kLe = QStringLiteral("≤");
const QString kGe = QStringLiteral("≥");
const QString kEq = QStringLiteral("=");

/// max 3·x1 + 2·x2 with x1 + x2 ≤ 4 and x1 ≤ 3, each entry a different number so that a cell read
/// from the wrong column shows.
void EnterSmallProblem(TForm1& f) {
    f.CFun->setCell(1, 1, "3");
    f.CFun->setCell(2, 1, "2");
    f.LFun->setCell(1, 1, "1");
    f.LFun->setCell(2, 1, "1.5");
    f.LFun->setCell(kB, 1, "4");
    f.LFun->setCell(1, 2, "1");
    f.LFun->setCell(kB, 2, "3");
}

/// Makes the sense cell of `row` current the way a keyboard user gets there: type into the cell
/// of x2, leave its editor with Escape, step right with the arrow key.
void GoToSenseCell(TForm1& f, int row) {
    QLineEdit* editor = f.LFun->editCell(2, row);
    QVERIFY(editor != nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(f.LFun, Qt::Key_Right);
    QCOMPARE(f.LFun->currentIndex().column(), kSense - 1);
    QCOMPARE(f.LFun->currentIndex().row(), row - 1);
}

void ClickCell(StringGrid* grid, int column, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column - 1));
    QVERIFY(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

class ConstraintSensesTest : public QObject {
    Q_OBJECT

private slots:
    void gridReadsAxSenseB();
    void defaultProblemHandsOverNoSenses();
    void keysSetTheSense_data();
    void keysSetTheSense();
    void keysInANumberCellSetItsRowsSense();
    void clicksStepTheSense();
    void senseCellHasNoEditor();
    void sensesFollowTheRowCount();
    void storedProblemCarriesSenses();
    void shownProblemSetsSenses();
    void clearResetsSenses();
    void namesCaptionTheColumns();
    void homeworkTypedWithItsSensesSolves();
};

void ConstraintSensesTest::gridReadsAxSenseB() {
    // Shown in order: x1, x2, the sense, b; every row starts as ≤.
    Window w;
    TForm1& f = *w.form;
    QHeaderView* header = f.LFun->horizontalHeader();
    QList<int> shown;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) shown << logical + 1;
    }
    QCOMPARE(shown, QList<int>({1, 2, kSense, kB}));
    QCOMPARE(f.LFun->cell(1, 0), QStringLiteral("x1"));
    QCOMPARE(f.LFun->cell(kB, 0), QStringLiteral("b"));
    for (int r = 1; r <= ilp::ui::ProblemForm::kMaxCount; ++r) QCOMPARE(f.LFun->cell(kSense, r), kLe);
    // Growing the count puts x3 before the sense, not after b.
    Retype(f.Var, "3");
    shown.clear();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) shown << logical + 1;
    }
    QCOMPARE(shown, QList<int>({1, 2, 3, kSense, kB}));
    QCOMPARE(f.LFun->colCount(), 6);
}

void ConstraintSensesTest::defaultProblemHandsOverNoSenses() {
    // All rows ≤: the solve gets the problem exactly as before, b first in each row.
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    const ilp::ProblemInput& input = f.lastProblem();
    QVERIFY(input.senses.empty());
    QVERIFY(input.variableNames.empty());
    QCOMPARE(input.constraints, (std::vector<std::vector<double>>{{4, 1, 1.5}, {3, 1, 0}}));
    QCOMPARE(input.constraintTexts,
             (std::vector<std::vector<std::string>>{{"4", "1", "1.5"}, {"3", "1", ""}}));
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
}

void ConstraintSensesTest::keysSetTheSense_data() {
    QTest::addColumn<QString>("keys");      // typed on the sense cell of row 1
    QTest::addColumn<QString>("shown");     // the cell afterwards
    QTest::addColumn<int>("changes");       // changes reported by setEditText
    QTest::newRow("greater") << ">" << kGe << 1;
    QTest::newRow("equals") << "=" << kEq << 1;
    QTest::newRow("less after greater") << "><" << kLe << 2;
    QTest::newRow("the sign itself") << "≥" << kGe << 1;
    QTest::newRow("less on less changes nothing") << "<" << kLe << 0;
    QTest::newRow("space steps once") << " " << kGe << 1;
    QTest::newRow("space steps twice") << "  " << kEq << 2;
    QTest::newRow("space from = wraps to ≤") << "= " << kLe << 2;
    QTest::newRow("digits and letters change nothing") << "5x-" << kLe << 0;
}

void ConstraintSensesTest::keysSetTheSense() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    GoToSenseCell(f, 1);
    QSignalSpy edits(f.LFun, &StringGrid::setEditText);
    Type(f.LFun, keys);
    QCOMPARE(f.LFun->cell(kSense, 1), shown);
    QCOMPARE(f.LFun->cell(kSense, 2), kLe);
    QCOMPARE(edits.size(), changes);
    for (const QList<QVariant>& edit : edits) QCOMPARE(edit.at(0).toInt(), kSense);
    // Nothing was typed into a number cell on the way.
    QCOMPARE(f.LFun->cell(2, 1), QStringLiteral("1.5"));
    QCOMPARE(f.LFun->cell(kB, 1), QStringLiteral("4"));

    f.goClick();
    const std::vector<RowSense> expected =
        shown == kLe ? std::vector<RowSense>{}
                     : std::vector<RowSense>{ProblemForm::senseOf(shown), RowSense::LessEqual};
    QCOMPARE(f.lastProblem().senses, expected);
}

void ConstraintSensesTest::keysInANumberCellSetItsRowsSense() {
    // Typing the row as it is written: "1 >" in x2's cell, "=" in b's cell of another row.
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    TypeIntoCell(f.LFun, 2, 1, "1>");
    TypeIntoCell(f.LFun, kB, 2, "=7");
    QCOMPARE(f.LFun->cell(2, 1), QStringLiteral("1"));
    QCOMPARE(f.LFun->cell(kB, 2), QStringLiteral("7"));
    QCOMPARE(f.LFun->cell(kSense, 1), kGe);
    QCOMPARE(f.LFun->cell(kSense, 2), kEq);
    QCOMPARE(f.LFun->cellEditor()->text(), QStringLiteral("7"));
    // The objective's cells have no senses: the key is refused there like any other non-number.
    TypeIntoCell(f.CFun, 1, 1, "5>");
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("5"));
    f.goClick();
    QCOMPARE(f.lastProblem().senses, (std::vector<RowSense>{RowSense::GreaterEqual, RowSense::Equal}));
    QCOMPARE(f.lastProblem().constraints[1][0], 7.0);
}

void ConstraintSensesTest::clicksStepTheSense() {
    Window w;
    TForm1& f = *w.form;
    const QStringList expected = {kGe, kEq, kLe, kGe};
    for (const QString& text : expected) {
        ClickCell(f.LFun, kSense, 2);
        QCOMPARE(f.LFun->cell(kSense, 2), text);
    }
    QCOMPARE(f.LFun->cell(kSense, 1), kLe);
    // After the click the keys act on the clicked cell.
    QTest::keyClick(f.LFun, '=');
    QCOMPARE(f.LFun->cell(kSense, 2), kEq);
    // A click on a number cell opens its editor and leaves the senses alone.
    ClickCell(f.LFun, 1, 2);
    QCOMPARE(f.LFun->cell(kSense, 2), kEq);
    f.goClick();
    QCOMPARE(f.lastProblem().senses, (std::vector<RowSense>{RowSense::LessEqual, RowSense::Equal}));
}

void ConstraintSensesTest::senseCellHasNoEditor() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(f.LFun->editCell(kSense, 1) == nullptr);
    QVERIFY(f.LFun->editCell(kB, 1) != nullptr);
    QVERIFY(f.LFun->editCell(2, 1) != nullptr);
    QVERIFY(f.LFun->editCell(3, 1) == nullptr);  // x3 is hidden at two variables
    // F2, the edit key, does not open one either.
    GoToSenseCell(f, 1);
    QTest::keyClick(f.LFun, Qt::Key_F2);
    for (const QLineEdit* editor : f.LFun->findChildren<QLineEdit*>()) QVERIFY(!editor->isVisible());
    QCOMPARE(f.LFun->cell(kSense, 1), kLe);
}

void ConstraintSensesTest::sensesFollowTheRowCount() {
    // A hidden row keeps its sense, as its cells keep their texts, and counts only while shown.
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    Retype(f.Lim, "3");
    ClickCell(f.LFun, kSense, 3);
    ClickCell(f.LFun, kSense, 3);
    QCOMPARE(f.LFun->cell(kSense, 3), kEq);
    Retype(f.Lim, "2");
    f.goClick();
    QVERIFY(f.lastProblem().senses.empty());
    Retype(f.Var, "1");
    Retype(f.Var, "2");
    Retype(f.Lim, "3");
    QCOMPARE(f.LFun->cell(kSense, 3), kEq);
    f.goClick();
    QCOMPARE(f.lastProblem().senses,
             (std::vector<RowSense>{RowSense::LessEqual, RowSense::LessEqual, RowSense::Equal}));
    QCOMPARE(f.lastProblem().constraints.size(), 3u);
}

void ConstraintSensesTest::storedProblemCarriesSenses() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    const ilp::MethodInfo& method = ilp::AllMethods()[0];
    ilp::StoredProblem plain = f.problemForm().stored(method);
    QVERIFY(plain.senses.empty());  // written as it always was
    QCOMPARE(plain.constraints, (std::vector<std::vector<double>>{{4, 1, 1.5}, {3, 1, 0}}));

    GoToSenseCell(f, 1);
    Type(f.LFun, ">");
    ilp::StoredProblem withSenses = f.problemForm().stored(method);
    QCOMPARE(withSenses.senses, (std::vector<RowSense>{RowSense::GreaterEqual, RowSense::LessEqual}));
    QCOMPARE(withSenses.constraints, plain.constraints);
}

void ConstraintSensesTest::shownProblemSetsSenses() {
    Window w;
    TForm1& f = *w.form;
    ilp::StoredProblem problem;
    problem.n = 2;
    problem.m = 3;
    problem.objective = {2, 3};
    problem.constraints = {{3.5, 1, 1}, {5, 1, 2}, {4, 1, 0}};
    problem.senses = {RowSense::GreaterEqual, RowSense::Equal, RowSense::LessEqual};
    problem.minimise = true;
    f.problemForm().show(problem);
    QCOMPARE(f.NLim(), 3);
    const QStringList senses = {f.LFun->cell(kSense, 1), f.LFun->cell(kSense, 2),
                                f.LFun->cell(kSense, 3)};
    QCOMPARE(senses, QStringList({kGe, kEq, kLe}));
    QCOMPARE(f.LFun->cell(1, 2), QStringLiteral("1"));
    QCOMPARE(f.LFun->cell(2, 2), QStringLiteral("2"));
    QCOMPARE(f.LFun->cell(kB, 1), QStringLiteral("3.5"));
    f.goClick();
    QCOMPARE(f.lastProblem().senses, problem.senses);
    QCOMPARE(f.lastProblem().constraints, problem.constraints);

    // A problem without senses shows every row as ≤ again, whatever the rows showed before.
    problem.senses.clear();
    f.problemForm().show(problem);
    for (int r = 1; r <= 3; ++r) QCOMPARE(f.LFun->cell(kSense, r), kLe);
    f.goClick();
    QVERIFY(f.lastProblem().senses.empty());
}

void ConstraintSensesTest::clearResetsSenses() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    ClickCell(f.LFun, kSense, 1);
    ClickCell(f.LFun, kSense, 2);
    ClickCell(f.LFun, kSense, 2);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QCOMPARE(f.LFun->cell(kSense, 1), kLe);
    QCOMPARE(f.LFun->cell(kSense, 2), kLe);
    QCOMPARE(f.LFun->cell(kB, 1), QString());
    QCOMPARE(f.LFun->cell(2, 1), QString());
}

void ConstraintSensesTest::namesCaptionTheColumns() {
    Window w;
    TForm1& f = *w.form;
    ilp::StoredProblem problem;
    problem.n = 2;
    problem.m = 1;
    problem.objective = {1, 1};
    problem.constraints = {{6, 1, 1}};
    problem.variableNames = {"chairs", "x2"};
    f.problemForm().show(problem);
    // A name the same as xj adds nothing to the caption.
    for (StringGrid* grid : {f.CFun, f.LFun}) {
        QCOMPARE(grid->cell(1, 0), QStringLiteral("x1 (chairs)"));
        QCOMPARE(grid->cell(2, 0), QStringLiteral("x2"));
        // The named column is wide enough for its caption.
        const int needed = grid->horizontalHeader()->fontMetrics().horizontalAdvance("x1 (chairs)");
        QVERIFY(grid->columnWidth(0) > needed);
    }
    f.goClick();
    QCOMPARE(f.lastProblem().variableNames, problem.variableNames);
    // A count the grids do not follow (above 100) reads other variables than the names are for.
    f.Var->setText("150");
    f.goClick();
    QCOMPARE(f.lastProblem().n, 150);
    QVERIFY(f.lastProblem().variableNames.empty());

    // Another count of variables leaves the names behind: plain captions, none handed over.
    Retype(f.Var, "3");
    QCOMPARE(f.LFun->cell(1, 0), QStringLiteral("x1"));
    QCOMPARE(f.CFun->cell(1, 0), QStringLiteral("x1"));
    QCOMPARE(f.LFun->cell(3, 0), QStringLiteral("x3"));
    QCOMPARE(f.LFun->columnWidth(0), f.LFun->horizontalHeader()->defaultSectionSize());
    f.goClick();
    QVERIFY(f.lastProblem().variableNames.empty());
}

void ConstraintSensesTest::homeworkTypedWithItsSensesSolves() {
    // min 2x1 + 3x2 with x1 + x2 ≥ 3.5, x1 + 2x2 = 5, x1 ≤ 4, typed row by row as a textbook
    // writes it: Gomory's first algorithm reaches 9 at (3, 1) with no conversion by hand.
    Window w;
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(0);
    Retype(f.Lim, "3");
    QTest::mouseClick(f.mmax, Qt::LeftButton);
    QCOMPARE(f.mmax->text(), QStringLiteral("min>"));
    TypeIntoCell(f.CFun, 1, 1, "2");
    TypeIntoCell(f.CFun, 2, 1, "3");
    TypeIntoCell(f.LFun, 1, 1, "1");
    TypeIntoCell(f.LFun, 2, 1, "1>");
    TypeIntoCell(f.LFun, kB, 1, "3.5");
    TypeIntoCell(f.LFun, 1, 2, "1");
    TypeIntoCell(f.LFun, 2, 2, "2=");
    TypeIntoCell(f.LFun, kB, 2, "5");
    TypeIntoCell(f.LFun, 1, 3, "1");
    TypeIntoCell(f.LFun, 2, 3, "0");
    TypeIntoCell(f.LFun, kB, 3, "4");
    f.goClick();
    QCOMPARE(f.lastProblem().senses,
             (std::vector<RowSense>{RowSense::GreaterEqual, RowSense::Equal, RowSense::LessEqual}));
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().value, 9.0);
    QCOMPARE(f.lastOutcome().x, (std::vector<double>{3, 1}));
    QVERIFY(!f.Res->toPlainText().contains(QStringLiteral("неразрешима")));
}

QTEST_MAIN(ConstraintSensesTest)
#include "tst_constraint_senses.moc"
