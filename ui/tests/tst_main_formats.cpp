// The main window with LP and MPS files, the direction kept in .tsk files and the independent
// optimum's verdict under the report.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "algorithm/methods.h"
#include "texts/messages.h"
#include "ui/MainTexts.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

namespace {

/// max 3·x1 + 2·x2 with x1 + x2 ≤ 4 and x1 ≤ 3: the answer is 11 at (3, 1).
void EnterSmallProblem(TForm1& f) {
    f.CFun->setCell(1, 1, "3");
    f.CFun->setCell(2, 1, "2");
    f.LFun->setCell(kB, 1, "4");
    f.LFun->setCell(1, 1, "1");
    f.LFun->setCell(2, 1, "1");
    f.LFun->setCell(kB, 2, "3");
    f.LFun->setCell(1, 2, "1");
}

QByteArray Slurp(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

}  // namespace

class MainFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir::setCurrent(dir_.path()); }

    void openLpTakesMethodDirectionAndNames();
    void saveWritesTheFormatOfTheName();
    void minimisationSurvivesTsk();
    void refusedLpLeavesTheWindowAsItWas();
    void verdictForAnUnsolvableProblem();
    void aFailedAnswerCheckIsShown();
    void variableNamesAreShownAsPlainText();
    void numberTheLibraryCannotTakeKeepsTheWindow();
    void fractionalRowsAreAskedAboutBeforeSolving();

private:
    QString writeFile(const QString& name, const QByteArray& bytes) {
        return WriteFile(dir_.path(), name, bytes);
    }

    QTemporaryDir dir_;
};

void MainFormatsTest::openLpTakesMethodDirectionAndNames() {
    // min 3 apples + 2 pears; apples + pears ≥ 3, apples + 3 pears ≥ 5; only apples integer:
    // apples = 0 needs pears ≥ 3 (6), apples = 1 pears ≥ 2 (7), more apples cost more: 6.
    const QString file =
        writeFile("fruit.lp",
                  "Minimize\n cost: 3 apples + 2 pears\nSubject To\n c1: apples + pears >= 3\n"
                  " c2: apples + 3 pears >= 5\nGeneral\n apples\nEnd\n");
    Window w;
    TForm1& f = *w.form;
    w.dialogs.chooseFile(file);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(f.Metod->currentText(), QString::fromUtf8(ilp::MethodByCode(2)->name));
    QCOMPARE(f.mmax->text(), QStringLiteral("min>"));
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 2);
    // The rows keep their sense: apples + pears ≥ 3, apples + 3 pears ≥ 5.
    QCOMPARE(f.LFun->cell(kB, 1), QStringLiteral("3"));
    QCOMPARE(f.LFun->cell(kSense, 1), QStringLiteral("≥"));
    QCOMPARE(f.LFun->cell(2, 2), QStringLiteral("3"));
    QCOMPARE(f.LFun->cell(kSense, 2), QStringLiteral("≥"));
    QCOMPARE(Marks(f.CheckVar), QList<bool>({true, false, false, false}));
    // The columns carry the file's names, and the solve is handed them.
    for (const StringGrid* grid : {f.CFun, f.LFun})
        QCOMPARE(QStringList({grid->cell(1, 0), grid->cell(2, 0)}),
                 QStringList({"x1 (apples)", "x2 (pears)"}));

    QVERIFY(f.Check->isHidden());
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().value, 6.0);
    QCOMPARE(f.lastProblem().variableNames, (std::vector<std::string>{"apples", "pears"}));
    QVERIFY(!f.Check->isHidden());
    QCOMPARE(f.Check->text(),
             QStringLiteral("Ответ: apples = 0, pears = 3; значение целевой функции: 6\n"
                            "Переменные: x1 (apples), x2 (pears)\n"
                            "Проверка ответа: ограничения выполнены, целочисленность соблюдена, "
                            "значение равно c·x, "
                            "оптимальность подтверждена\n"
                            "Проверка: оптимум по методу ветвей и границ — 6; совпадает"));
    // The report itself is what it always was: its last line is the closing empty one.
    QVERIFY(f.Res->toPlainText().endsWith(QStringLiteral("\n")));
    QVERIFY(!f.Res->toPlainText().contains(QStringLiteral("Проверка")));
}

// Names from a file are text under the report, never markup.
void MainFormatsTest::variableNamesAreShownAsPlainText() {
    const QString file =
        writeFile("names.mps",
                  "NAME t\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\nCOLUMNS\n"
                  " <b>bold</b> obj 1 c1 1\n <img/src=x> obj 1 c1 2\nRHS\n rhs c1 5\nENDATA\n");
    Window w;
    TForm1& f = *w.form;
    w.dialogs.chooseFile(file);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    f.goClick();
    QVERIFY(!f.Check->isHidden());
    QCOMPARE(f.Check->textFormat(), Qt::PlainText);
    QVERIFY2(f.Check->text().startsWith(
                 QStringLiteral("Ответ: <b>bold</b> = 5, <img/src=x> = 0; значение "
                                "целевой функции: 5\n"
                                "Переменные: x1 (<b>bold</b>), x2 (<img/src=x>)\n")),
             qPrintable(f.Check->text()));
}

void MainFormatsTest::saveWritesTheFormatOfTheName() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.Metod->setCurrentIndex(0);
    const QString lp = QDir(dir_.path()).filePath("small.lp");
    const QString mps = QDir(dir_.path()).filePath("small.MPS");
    w.dialogs.chooseFile(lp);
    f.saveClick();
    w.dialogs.chooseFile(mps);
    f.saveClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QVERIFY(Slurp(lp).contains("Maximize"));
    QVERIFY(Slurp(mps).contains("ROWS"));

    for (const QString& file : {lp, mps}) {
        Window v;
        TForm1& g = *v.form;
        g.mmaxClick();
        v.dialogs.chooseFile(file);
        g.openClick();
        QVERIFY2(v.dialogs.boxes.isEmpty(), qPrintable(v.dialogs.boxes.value(0).text));
        QCOMPARE(g.mmax->text(), QStringLiteral("max>"));
        QCOMPARE(g.LFun->cell(kB, 1), QStringLiteral("4"));
        QCOMPARE(g.LFun->cell(1, 2), QStringLiteral("1"));
        g.goClick();
        QCOMPARE(g.lastOutcome().value, 11.0);
        QCOMPARE(g.Check->text(),
                 QStringLiteral("Ответ: x1 = 3, x2 = 1; значение целевой функции: 11\n"
                                "Проверка ответа: ограничения выполнены, целочисленность "
                                "соблюдена, значение равно c·x, "
                                "оптимальность подтверждена\n"
                                "Проверка: оптимум по методу ветвей и границ — 11; совпадает"));
    }
}

void MainFormatsTest::minimisationSurvivesTsk() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    const QString max = QDir(dir_.path()).filePath("max.tsk");
    const QString min = QDir(dir_.path()).filePath("min.tsk");
    w.dialogs.chooseFile(max);
    f.saveClick();
    f.mmaxClick();
    w.dialogs.chooseFile(min);
    f.saveClick();
    QVERIFY(Slurp(min) == Slurp(max) + "min\r\n");
    QVERIFY(!Slurp(max).contains("max"));

    Window v;
    TForm1& g = *v.form;
    v.dialogs.chooseFile(min);
    g.openClick();
    QCOMPARE(g.mmax->text(), QStringLiteral("min>"));
    // A file without the line is a maximisation, whatever the button showed before; solved,
    // it is solved as one.
    v.dialogs.chooseFile(max);
    g.openClick();
    QCOMPARE(g.mmax->text(), QStringLiteral("max>"));
    g.goClick();
    QCOMPARE(g.lastOutcome().value, 11.0);
}

void MainFormatsTest::refusedLpLeavesTheWindowAsItWas() {
    const QString file = writeFile(
        "free.lp", "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\nBounds\n y free\nEnd\n");
    Window w;
    TForm1& f = *w.form;
    f.CFun->setCell(1, 1, "5");
    f.mmaxClick();
    w.dialogs.chooseFile(file);
    f.openClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(w.dialogs.boxes[0].text.contains(file));
    QVERIFY(w.dialogs.boxes[0].text.contains(QStringLiteral("«y»")));
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("5"));
    QCOMPARE(f.mmax->text(), QStringLiteral("min>"));
}

void MainFormatsTest::verdictForAnUnsolvableProblem() {
    // max x1 with x1 + x2 ≤ -1: no non-negative point.
    Window w;
    TForm1& f = *w.form;
    f.CFun->setCell(1, 1, "1");
    f.LFun->setCell(kB, 1, "-1");
    f.LFun->setCell(1, 1, "1");
    f.LFun->setCell(2, 1, "1");
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Unsolvable);
    // The verdict's own certificate first: row 1 alone says 0 <= -1.
    QCOMPARE(
        f.Check->text(),
        QStringLiteral("Задача неразрешима: ограничения несовместны — нет ни одной точки x ≥ 0, "
                       "удовлетворяющей всем ограничениям.\n"
                       "Проверка вывода «неразрешима»: подтверждён точно — сумма 1·(строка 1) "
                       "требует 0 ≤ -1\n"
                       "Проверка: по методу ветвей и границ допустимой точки нет; совпадает"));
}

void MainFormatsTest::aFailedAnswerCheckIsShown() {
    // max 3e-12 x1 + 1e12 x2 + 3e-12 x3 with 7e-12 >= 2x2 + 3e-12 x3, 7e-12 >= 1e-12 x1 + 2x3:
    // in doubles the first algorithm finishes at (8, 3.5e-12, 0), which breaks the second row.
    // The window says so under the report, as the command line does.
    Window w;
    TForm1& f = *w.form;
    f.Var->setText("3");
    f.Metod->setCurrentIndex(0);
    const char* objective[] = {"3e-12", "1e12", "3e-12"};
    for (int j = 0; j < 3; ++j) f.CFun->setCell(j + 1, 1, objective[j]);
    const char* rows[2][4] = {{"7e-12", "0", "2", "3e-12"}, {"7e-12", "1e-12", "0", "2"}};
    for (int i = 0; i < 2; ++i)
        for (int q = 0; q < 4; ++q) f.LFun->setCell(RowEntryColumn(q), i + 1, rows[i][q]);
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    // The method's answer at a glance, and under it the check that refuses it.
    QVERIFY2(f.Check->text()
                 .section(QLatin1Char('\n'), 1)
                 .startsWith(QStringLiteral("Проверка ответа не пройдена: ограничение 2 нарушено")),
             qPrintable(f.Check->text()));
    // An exact solve's answer is checked exactly, and shown the same way.
    Window v;
    TForm1& g = *v.form;
    EnterSmallProblem(g);
    g.Exact->setChecked(true);
    g.goClick();
    QCOMPARE(g.lastOutcome().exactValue, std::string("11"));
    QVERIFY2(g.Check->text().startsWith(
                 QStringLiteral("Ответ: x1 = 3, x2 = 1; значение целевой функции: 11\n"
                                "Проверка ответа: ограничения выполнены")),
             qPrintable(g.Check->text()));
}

void MainFormatsTest::numberTheLibraryCannotTakeKeepsTheWindow() {
    // max x1 + x2 with 15 ≥ x1 - 1e308·x2: GLPK's simplex method stopped the whole program on
    // such a coefficient; the check after the solve now says why it did not run.
    const QString huge = writeFile("huge.tsk", "1\r\n2\r\n1\r\n1 1 \r\n15 1 -1e308 \r\n\r\n");
    Window w;
    TForm1& f = *w.form;
    w.dialogs.chooseFile(huge);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    f.goClick();
    QVERIFY(f.isVisible());
    QVERIFY(!f.Check->isHidden());
    // The verdict's own check comes first (the sum is unbounded along a ray), then the
    // independent one.
    const QStringList lines = f.Check->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0],
             QString::fromUtf8(ilp::Text(ilp::Msg::VerdictSumUnbounded, ilp::Language::Russian)));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Проверка вывода: подтверждено точно, что сумма")),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(
                 QStringLiteral("Проверка: независимая проверка не удалась: число -1e+308 "
                                "(коэффициент при x2 в ограничении 1)")),
             qPrintable(f.Check->text()));
    w.dialogs.boxes.clear();  // the method's own verdict: x2 grows without bound

    // Saved as MPS over an existing file, -1e-100 (which GLPK's MPS writer stopped the program
    // on) is refused in a message box; the old file keeps its bytes and the window its problem.
    const QString tiny = writeFile("tiny.tsk", "1\r\n2\r\n1\r\n1 1 \r\n15 1 -1e-100 \r\n\r\n");
    const QString old = writeFile("old.mps", "old bytes");
    w.dialogs.chooseFile(tiny);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    w.dialogs.chooseFile(old);
    w.dialogs.answerConfirm(true);
    f.saveClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY2(w.dialogs.boxes[0].text.contains(QStringLiteral("число -1e-100")),
             qPrintable(w.dialogs.boxes[0].text));
    QCOMPARE(Slurp(old), QByteArray("old bytes"));
    QCOMPARE(f.NVar(), 2);
}

// OR-Tools' example, max x1 + 10x2 with x1 + 7x2 ≤ 17.5, x1 ≤ 3.5, x integer (optimum 23): a .tsk
// file is solved as it always was unless the user takes the offered fix; a formula file is the
// problem written, the switch on.
void MainFormatsTest::fractionalRowsAreAskedAboutBeforeSolving() {
    const QString tsk =
        writeFile("ortools.tsk", "1\r\n2\r\n2\r\n1 10 \r\n17.5 1 7 \r\n3.5 1 0 \r\n\r\n");
    const QString txt =
        writeFile("ortools.txt", "max x1 + 10x2\nx1 + 7x2 <= 17.5\nx1 <= 3.5\nint x1, x2\n");
    Window w;
    TForm1& f = *w.form;
    QVERIFY(f.N1->actions().contains(f.scale_rows_menu));
    w.dialogs.chooseFile(tsk);
    f.openClick();
    QVERIFY(!f.scale_rows_menu->isChecked());

    // "No": the rows keep integral slacks, and that stronger problem has no point.
    w.dialogs.answerConfirm(false);
    f.goClick();
    QCOMPARE(w.dialogs.questions.size(), 1);
    QCOMPARE(w.dialogs.questions[0].caption, texts::Tr(texts::kScaleRowsCaption));
    QCOMPARE(w.dialogs.questions[0].text,
             texts::Tr(texts::kScaleRowsQuestion).arg(QStringLiteral("1, 2")));
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Unsolvable);
    QVERIFY(!f.lastProblem().scaleRows);
    QVERIFY(!f.scale_rows_menu->isChecked());

    // "Yes": the switch goes on and the problem written is solved.
    w.dialogs.answerConfirm(true);
    f.goClick();
    QCOMPARE(w.dialogs.questions.size(), 2);
    QVERIFY(f.scale_rows_menu->isChecked());
    QVERIFY(f.lastProblem().scaleRows);
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().value, 23.0);
    // With the switch on nothing more is asked.
    f.goClick();
    QCOMPARE(w.dialogs.questions.size(), 2);

    // Open sets the switch from the file: off for the .tsk file, on for the formula.
    w.dialogs.chooseFile(tsk);
    f.openClick();
    QVERIFY(!f.scale_rows_menu->isChecked());
    w.dialogs.chooseFile(txt);
    f.openClick();
    QVERIFY(f.scale_rows_menu->isChecked());
    f.goClick();
    QCOMPARE(w.dialogs.questions.size(), 2);
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().value, 23.0);
}

QTEST_MAIN(MainFormatsTest)
#include "tst_main_formats.moc"
