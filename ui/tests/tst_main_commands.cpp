// The main window's commands: the solve (button and F5) with its conversion errors, the progress
// box and the report limit, Open and Save through the problem files, and saving the report.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include <QtTest>
#include <functional>
#include <utility>

#include <sys/stat.h>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "texts/messages.h"
#include "texts/number_text.h"
#include "ui/About.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

namespace {

const QString kTitle = QStringLiteral("Задача целочисленного линейного программирования");

/// max 3·x1 + 2·x2 with x1 + x2 ≤ 4 and x1 ≤ 3: the answer is 11 at (3, 1).
void EnterSmallProblem(TForm1& f) {
    TypeIntoCell(f.CFun, 1, 1, "3");
    TypeIntoCell(f.CFun, 2, 1, "2");
    TypeIntoCell(f.LFun, kB, 1, "4");
    TypeIntoCell(f.LFun, 1, 1, "1");
    TypeIntoCell(f.LFun, 2, 1, "1");
    TypeIntoCell(f.LFun, kB, 2, "3");
    TypeIntoCell(f.LFun, 1, 2, "1");
}

/// max x1 + x2 with 2·x1 + 2·x2 ≤ 3 and x1 ≤ 5: the relaxation gives 1.5, a cut is needed.
void EnterProblemNeedingCuts(TForm1& f) {
    f.CFun->setCell(1, 1, "1");
    f.CFun->setCell(2, 1, "1");
    for (const auto& [column, text] : {std::pair{kB, "3"}, {1, "2"}, {2, "2"}})
        f.LFun->setCell(column, 1, text);
    f.LFun->setCell(kB, 2, "5");
    f.LFun->setCell(1, 2, "1");
}

/// max x1 with x1 + x2 ≤ -1: no non-negative solution.
void EnterUnsolvableProblem(TForm1& f) {
    f.CFun->setCell(1, 1, "1");
    f.LFun->setCell(kB, 1, "-1");
    f.LFun->setCell(1, 1, "1");
    f.LFun->setCell(2, 1, "1");
}

QStringList ReportLines(const TForm1& f) { return f.Res->toPlainText().split('\n'); }

/// Bytes the report limits count for these lines: their UTF-8 text and a line feed each.
qsizetype LimitBytes(const QStringList& lines) {
    qsizetype bytes = 0;
    for (const QString& line : lines) bytes += line.toUtf8().size() + 1;
    return bytes;
}

enum class Ending { Finished, Unsolvable, Cancelled };

/// While it lives, does `act` with the solve's progress box when that shows. With no delay the
/// box shows as the solve starts, before its thread is under way: what `act` does comes before
/// any step of the solve.
class AtProgressBox final : public QObject {
public:
    explicit AtProgressBox(std::function<void(QProgressDialog*)> act) : act_(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~AtProgressBox() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QProgressDialog*>(watched)) act_(box);
        return false;
    }

private:
    std::function<void(QProgressDialog*)> act_;
};

void ClickStop(QProgressDialog* box) {
    auto* stop = box->findChild<QPushButton*>();
    QVERIFY(stop != nullptr);
    QTest::mouseClick(stop, Qt::LeftButton);
}

/// Solves the problem in the grids; a cancelled solve is stopped from its progress box as soon as
/// that shows, that is before its first step.
void SolveEndingAs(TForm1& f, Ending ending) {
    if (ending == Ending::Cancelled) {
        f.setProgressDelay(0);
        AtProgressBox stop(ClickStop);
        f.goClick();
        return;
    }
    f.goClick();
}

/// What Open may change, to check that a refused file changed none of it.
struct Snapshot {
    QString method, var, lim, dl;
    QStringList cells;
    QList<bool> marks;
    bool checkEnabled, checkVisible;

    explicit Snapshot(const TForm1& f)
        : method(f.Metod->currentText()),
          var(f.Var->text()),
          lim(f.Lim->text()),
          dl(f.DLVar->toPlainText()),
          marks(Marks(f.CheckVar)),
          checkEnabled(f.CheckVar->isEnabled()),
          checkVisible(!f.CheckVar->isHidden()) {
        for (int c : {0, 1, 2, 3, kSense, kB})
            for (int r = 0; r < 4; ++r) cells << f.LFun->cell(c, r);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 2; ++r) cells << f.CFun->cell(c, r);
    }
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class MainCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir::setCurrent(dir_.path()); }

    void solveFromButtonAndF5();
    void solveAfterDirectionToggleMinimises();
    void exactSolveShowsFractions();
    void solveConversionErrors_data();
    void solveConversionErrors();
    void solveWithUnknownMethodAddsEmptyLine();
    void solveShowsTheReportsEnd();
    void countTooLargeForTable();
    void unsolvableBox();
    void longSolveCanBeCancelled();
    void closingDuringSolveCancelsIt();
    void reportIsCutAtLimit_data();
    void reportIsCutAtLimit();
    void reportJustPastLimitIsWhole();
    void reportPastItsTailSkipsTheMiddle();
    void roundTrip_data();
    void roundTrip();
    void openKeepsMethodForUnknownCode_data();
    void openKeepsMethodForUnknownCode();
    void openShrinksWithoutErasing();
    void badFileLeavesWindowAsItWas();
    void openCancelled();
    void saveFailures();
    void saveRefusesUnknownMethod();
    void saveAfterOversizedCount();
    void saveReport();
    void explanationsSwitch();
    void saveReportAsHtmlAndLatex();
    void saveReportNeverReplacesWhatIsNotAFile_data();
    void saveReportNeverReplacesWhatIsNotAFile();
    void aboutWindowIsOne();
    void fileDialogsStartInFolders();
    void samplesFolderIsFound();
    void saveAddsTheTypesExtension_data();
    void saveAddsTheTypesExtension();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();

private:
    // A file of the test folder holding exactly `bytes`; its path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        return WriteFile(dir_.path(), name, bytes);
    }

    QTemporaryDir dir_;
};

void MainCommandsTest::solveFromButtonAndF5() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    QTest::mouseClick(f.go, Qt::LeftButton);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().value, 11.0);
    QStringList lines = ReportLines(f);
    QVERIFY(lines.contains(QStringLiteral("Значение целевой функции:")));
    QCOMPARE(lines.last(), QString());
    QVERIFY(w.dialogs.boxes.isEmpty());
    const QString first = f.Res->toPlainText();

    // F5 from the help page solves again: the report is replaced, not extended.
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    QTest::keyClick(f.Memo1, Qt::Key_F5);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
    QCOMPARE(f.Res->toPlainText(), first);
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.NLim(), 2);
}

void MainCommandsTest::exactSolveShowsFractions() {
    // max x1 + x2 with 2x1 + 2x2 <= 3, x1 <= 5, the second algorithm without marks: the
    // relaxation's optimum 3/2, as a fraction with its decimal value; the cells' texts are taken
    // exactly.
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.Metod->setCurrentIndex(1);
    QVERIFY(!f.Exact->isChecked());  // off by default
    // Its caption fits its place, inside the page.
    QVERIFY2(f.Exact->sizeHint().width() <= f.Exact->width(),
             qPrintable(QString::number(f.Exact->sizeHint().width())));
    QVERIFY(f.Exact->geometry().right() < f.TabSheet1->width());
    QTest::mouseClick(f.Exact, Qt::LeftButton, {}, QPoint(5, f.Exact->height() / 2));
    QVERIFY(f.Exact->isChecked());
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().exactValue, std::string("3/2"));
    const QStringList lines = ReportLines(f);
    QVERIFY2(lines.first().endsWith(QStringLiteral("(точная арифметика):")),
             qPrintable(lines.first()));
    const QString value =
        QStringLiteral("3/2 = 1") + QChar::fromLatin1(f.decimalSeparator()) + QStringLiteral("5");
    QVERIFY2(lines.contains(value), qPrintable(f.Res->toPlainText()));
    QVERIFY(!f.Res->toPlainText().contains(QStringLiteral("E+")));
}

void MainCommandsTest::solveAfterDirectionToggleMinimises() {
    Window w;
    EnterSmallProblem(*w.form);
    QTest::mouseClick(w.form->mmax, Qt::LeftButton);
    w.form->goClick();
    QCOMPARE(w.form->lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(w.form->lastOutcome().value, 0.0);
}

void MainCommandsTest::solveConversionErrors_data() {
    QTest::addColumn<QString>("var");
    QTest::addColumn<QString>("lim");
    QTest::addColumn<QString>("objectiveCell");   // CFun (1, 1)
    QTest::addColumn<QString>("constraintCell");  // LFun (1, 2): x1 in row 2
    QTest::addColumn<QString>("message");
    QTest::newRow("empty variables") << ""
                                     << "2"
                                     << ""
                                     << ""
                                     << "'' is not a valid integer value.";
    QTest::newRow("empty constraints") << "2"
                                       << ""
                                       << ""
                                       << ""
                                       << "'' is not a valid integer value.";
    QTest::newRow("lone minus") << "2"
                                << "2"
                                << ""
                                << "-"
                                << "'-' is not a valid floating point value.";
    QTest::newRow("first bad cell wins") << "2"
                                         << "2"
                                         << "1,5"
                                         << "-"
                                         << "'1,5' is not a valid floating point value.";
    QTest::newRow("count beyond integers") << "2"
                                           << "5000000000"
                                           << ""
                                           << ""
                                           << "'5000000000' is not a valid integer value.";
}

void MainCommandsTest::solveConversionErrors() {
    QFETCH(QString, var);
    QFETCH(QString, lim);
    QFETCH(QString, objectiveCell);
    QFETCH(QString, constraintCell);
    QFETCH(QString, message);
    Window w;
    TForm1& f = *w.form;
    f.Res->append("earlier report");
    {
        const QSignalBlocker quiet(f.Var), quietToo(f.Lim);
        f.Var->setText(var);
        f.Lim->setText(lim);
    }
    f.CFun->setCell(1, 1, objectiveCell);
    f.LFun->setCell(1, 2, constraintCell);
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    f.goClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text, message);
    QCOMPARE(w.dialogs.boxes[0].caption, kTitle);
    QCOMPARE(w.dialogs.boxes[0].kind, MessageKind::Error);
    QCOMPARE(f.Res->toPlainText(), QStringLiteral("earlier report"));
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet3);
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::NotRun);
    // The window stays usable.
    f.Var->setText("2");
    f.Lim->setText("2");
    f.CFun->setCell(1, 1, "");
    f.LFun->setCell(1, 2, "");
    f.goClick();
    QVERIFY(f.Res->toPlainText() != QStringLiteral("earlier report"));
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
}

void MainCommandsTest::solveWithUnknownMethodAddsEmptyLine() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    const QString report = f.Res->toPlainText();
    f.Metod->setEditText("Симплекс");
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    f.goClick();
    QCOMPARE(f.Res->toPlainText(), report + "\n");
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
}

void MainCommandsTest::solveShowsTheReportsEnd() {
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.goClick();
    const QScrollBar* bar = f.Res->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the report is longer than the tab");
    QCOMPARE(bar->value(), bar->maximum());
    // Scrolled back to the top, the next solve again shows its report's end.
    f.Res->verticalScrollBar()->setValue(0);
    f.goClick();
    QCOMPARE(bar->value(), bar->maximum());
}

void MainCommandsTest::countTooLargeForTable() {
    Window w;
    TForm1& f = *w.form;
    f.Res->append("earlier report");
    f.Var->setText("2000000");
    f.Lim->setText("2000000");
    QCOMPARE(f.NVar(), 2);
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::TooLarge);
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(!w.dialogs.boxes[0].text.isEmpty());
    QVERIFY(w.dialogs.boxes[0].text.endsWith('.'));
    QVERIFY(!w.dialogs.boxes[0].text.endsWith(".."));
    QCOMPARE(f.Res->toPlainText(), QStringLiteral("earlier report"));
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
}

void MainCommandsTest::unsolvableBox() {
    Window w;
    TForm1& f = *w.form;
    EnterUnsolvableProblem(f);
    // One box per solve, with every method (some meet the condition twice in one solve).
    for (int method = 1; method < f.Metod->count(); ++method) {
        f.Metod->setCurrentIndex(method);
        f.goClick();
        QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Unsolvable);
        QCOMPARE(w.dialogs.boxes.size(), method);
    }
    w.dialogs.boxes.clear();
    f.Metod->setCurrentIndex(0);
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Unsolvable);
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text, QStringLiteral("Задача неразрешима"));
    QCOMPARE(w.dialogs.boxes[0].kind, MessageKind::Error);
    QCOMPARE(w.dialogs.boxes[0].caption, QStringLiteral("Ошибка"));
    QCOMPARE(ReportLines(f).last(), QString());
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
}

void MainCommandsTest::longSolveCanBeCancelled() {
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.setProgressDelay(0);  // the progress box shows as the solve starts
    bool sawBox = false;
    {
        AtProgressBox stop([&](QProgressDialog* box) {
            sawBox = box->isVisible() && f.solving();
            ClickStop(box);
        });
        f.goClick();
    }
    QVERIFY(sawBox);
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Cancelled);
    const QStringList lines = ReportLines(f);
    QVERIFY(lines.contains(QStringLiteral("Решение прервано пользователем.")));
    QCOMPARE(lines.last(), QString());
    QVERIFY(!f.solving());
    QTRY_VERIFY(f.findChild<QProgressDialog*>() == nullptr);
    // The next solve runs in full.
    f.setProgressDelay(60000);
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastOutcome().value, 1.0);
}

void MainCommandsTest::closingDuringSolveCancelsIt() {
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.setProgressDelay(0);
    bool closedWhileSolving = true;
    {
        AtProgressBox close([&](QProgressDialog*) { closedWhileSolving = !f.close(); });
        f.goClick();
    }
    QVERIFY(closedWhileSolving);  // the window stayed while the solve ran
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Cancelled);
    QVERIFY(ReportLines(f).contains(QStringLiteral("Решение прервано пользователем.")));
    // Once the solve has ended, the window closes.
    QTRY_VERIFY(!f.isVisible());
}

void MainCommandsTest::reportIsCutAtLimit_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("tailLimit");
    QTest::newRow("finished") << Ending::Finished << 400;
    QTest::newRow("unsolvable") << Ending::Unsolvable << 400;
    QTest::newRow("cancelled") << Ending::Cancelled << 400;
    // Table lines are longer than these: the tail still holds whole lines, at least the last one.
    QTest::newRow("tail of a few short lines") << Ending::Finished << 20;
    QTest::newRow("tail limit below the last line") << Ending::Finished << 0;
}

void MainCommandsTest::reportIsCutAtLimit() {
    QFETCH(Ending, ending);
    QFETCH(int, tailLimit);
    constexpr int kHeadLimit = 300;
    const QString note = QStringLiteral(
        "… отчёт слишком велик: показаны первые 0.0002861 МБ и последние строки, середина "
        "пропущена.");

    Window w;
    TForm1& f = *w.form;
    if (ending == Ending::Unsolvable)
        EnterUnsolvableProblem(f);
    else
        EnterSmallProblem(f);
    QVERIFY(f.CIter->isChecked());
    SolveEndingAs(f, ending);
    const QString full = f.Res->toPlainText();
    const QStringList fullLines = full.split('\n');
    const ilp::SolveOutcome uncut = f.lastOutcome();
    const ilp::SolveStatus expected[] = {ilp::SolveStatus::Finished, ilp::SolveStatus::Unsolvable,
                                         ilp::SolveStatus::Cancelled};
    QCOMPARE(uncut.status, expected[static_cast<int>(ending)]);

    f.setReportLimit(kHeadLimit);
    f.setReportTailLimit(tailLimit);
    SolveEndingAs(f, ending);
    QCOMPARE(f.lastOutcome().status, uncut.status);
    const QString cut = f.Res->toPlainText();
    const QStringList lines = cut.split('\n');
    QVERIFY(cut.size() < full.size());

    // The head: the whole lines of the report that fit the limit.
    const qsizetype noteAt = lines.indexOf(note);
    QVERIFY2(noteAt > 0, qPrintable(cut));
    QCOMPARE(lines.lastIndexOf(note), noteAt);
    const QStringList head = lines.mid(0, noteAt);
    QCOMPARE(fullLines.mid(0, noteAt), head);
    QVERIFY(LimitBytes(head) <= kHeadLimit);
    QVERIFY(LimitBytes(fullLines.mid(0, noteAt + 1)) > kHeadLimit);

    // The tail: the report's last whole lines that fit the tail limit, at least its last line.
    const QStringList tail = lines.mid(noteAt + 1);
    QVERIFY(!tail.isEmpty());
    QCOMPARE(fullLines.mid(fullLines.size() - tail.size()), tail);
    QVERIFY(tail.size() == 1 || LimitBytes(tail) <= tailLimit);
    QVERIFY(LimitBytes(fullLines.mid(fullLines.size() - tail.size() - 1)) > tailLimit);
    QCOMPARE(tail.last(), QString());
    if (tailLimit >= 100) {
        // The closing is in the tail: the value under its title, or the verdict.
        if (ending == Ending::Unsolvable) {
            QVERIFY2(tail[tail.size() - 2].startsWith(QStringLiteral("Задача неразрешима: ")),
                     qPrintable(tail[tail.size() - 2]));
        } else {
            // An answer's title, or for the cancelled solve one that says the value is none.
            QStringList titles;
            for (const ilp::Msg m : {ilp::Msg::ReportUpperBound, ilp::Msg::ReportLowerBound,
                                     ilp::Msg::ReportLastValue})
                titles << QString::fromUtf8(ilp::Text(m, ilp::Language::Russian));
            if (ending != Ending::Cancelled)
                titles = {QString::fromUtf8(
                    ilp::Text(ilp::Msg::ReportObjectiveValue, ilp::Language::Russian))};
            const qsizetype valueAt = tail.size() - 3;
            QVERIFY2(titles.contains(tail[valueAt]), qPrintable(tail[valueAt]));
            QCOMPARE(tail[valueAt + 1], fullLines[fullLines.size() - 2]);
            QCOMPARE(tail[valueAt + 1], QString::fromUtf8(ilp::FloatToStr(uncut.value, '.')));
        }
    }
    if (ending == Ending::Cancelled)
        QCOMPARE(tail.mid(tail.size() - 4, 1), QStringList{"Решение прервано пользователем."});
    if (ending == Ending::Unsolvable) QCOMPARE(w.dialogs.boxes.size(), 2);

    QVERIFY(cut.toUtf8().size() <= kHeadLimit + qMax(tailLimit, 1) + note.toUtf8().size() + 1);
}

void MainCommandsTest::reportJustPastLimitIsWhole() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    const QString full = f.Res->toPlainText();
    const QStringList lines = full.split('\n');
    // The head a limit of 300 keeps, and the bytes of the lines after it.
    qsizetype headLines = 0;
    while (LimitBytes(lines.mid(0, headLines + 1)) <= 300) ++headLines;
    QVERIFY(headLines > 0 && headLines < lines.size());
    const qsizetype rest = LimitBytes(lines.mid(headLines));

    // Nothing between head and tail is left out: the report is whole, without the note.
    f.setReportLimit(300);
    f.setReportTailLimit(rest);
    f.goClick();
    QCOMPARE(f.Res->toPlainText(), full);

    // One byte less, and the first line after the head is left out.
    f.setReportTailLimit(rest - 1);
    f.goClick();
    const QStringList cut = ReportLines(f);
    QCOMPARE(cut.size(), lines.size());
    QCOMPARE(cut.mid(0, headLines), lines.mid(0, headLines));
    QVERIFY(cut[headLines].contains(QStringLiteral("середина пропущена")));
    QCOMPARE(cut.mid(headLines + 1), lines.mid(headLines + 1));
}

// Once the tail has had to drop lines the solve writes no more of the middle; the report still
// ends with the whole report's last table, its closing lines and the value.
void MainCommandsTest::reportPastItsTailSkipsTheMiddle() {
    // The window, counting the lines the solve hands it.
    class CountingForm : public TForm1 {
    public:
        using TForm1::TForm1;
        void AddLine(std::string_view line) override {
            ++linesHanded;
            TForm1::AddLine(line);
        }
        qsizetype linesHanded = 0;
    };
    ScriptedDialogs dialogs;
    CountingForm f(nullptr, &dialogs);
    f.show();
    // max 5x1 + 4x2 + 3x3 + 7x4 under four packing rows: a solve of many tables.
    f.ResizeGrids(4, 4);
    const char* objective[] = {"5", "4", "3", "7"};
    const char* rows[4][5] = {{"23", "3", "5", "2", "4"},
                              {"19", "4", "2", "5", "3"},
                              {"17", "2", "3", "4", "5"},
                              {"21", "5", "4", "3", "2"}};
    for (int j = 0; j < 4; ++j) f.CFun->setCell(j + 1, 1, objective[j]);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) f.LFun->setCell(RowEntryColumn(j), i + 1, rows[i][j]);
    f.goClick();
    const QStringList full = ReportLines(f);
    QCOMPARE(f.linesHanded, full.size());
    const double value = f.lastOutcome().value;
    const auto heading = [](const QString& line) {
        return line.startsWith(QStringLiteral("      |"));
    };
    QVERIFY(std::count_if(full.begin(), full.end(), heading) >= 8);
    qsizetype lastTable = full.size() - 1;
    while (lastTable > 0 && !heading(full[lastTable])) --lastTable;
    const QStringList fullEnd = full.mid(lastTable);
    QVERIFY(fullEnd.contains(QStringLiteral("Значение целевой функции:")));
    constexpr int kHeadLimit = 2000;
    QVERIFY(LimitBytes(full) > kHeadLimit + 4 * LimitBytes(fullEnd));  // the tail overflows

    f.setReportLimit(kHeadLimit);
    f.setReportTailLimit(LimitBytes(fullEnd));
    f.linesHanded = 0;
    f.goClick();
    // The middle was not made: the head, the tail until it overflowed, then only the end.
    QVERIFY2(f.linesHanded < full.size() / 2, qPrintable(QString::number(f.linesHanded)));
    QCOMPARE(f.lastOutcome().value, value);
    const QStringList cut = ReportLines(f);
    qsizetype noteAt = 0;
    while (noteAt < cut.size() && !cut[noteAt].contains(QStringLiteral("середина пропущена")))
        ++noteAt;
    QVERIFY2(noteAt < cut.size(), qPrintable(cut.join('\n')));
    QCOMPARE(cut.mid(0, noteAt), full.mid(0, noteAt));
    QCOMPARE(cut.mid(noteAt + 1), fullEnd);
}

void MainCommandsTest::roundTrip_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<char>("separator");
    QTest::newRow("Gomory 1") << 0 << '.';
    QTest::newRow("Gomory 2, decimal comma") << 1 << ',';
    QTest::newRow("Dalton and Llewellyn") << 4 << '.';
}

void MainCommandsTest::roundTrip() {
    QFETCH(int, method);
    QFETCH(char, separator);
    const QString half = separator == ',' ? "2,5" : "2.5";
    const QString file = QDir(dir_.path()).filePath(QStringLiteral("задача %1.tsk").arg(method));

    Window w(separator);
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(method);
    Retype(f.Var, "3");
    TypeIntoCell(f.CFun, 1, 1, half);
    TypeIntoCell(f.CFun, 3, 1, "-4");
    TypeIntoCell(f.LFun, kB, 1, "23");
    TypeIntoCell(f.LFun, 3, 2, "1e3");
    f.CheckVar->item(0)->setCheckState(Qt::Checked);
    f.CheckVar->item(4)->setCheckState(Qt::Checked);
    f.DLVar->setPlainText("x1:1,2,3\nx2:5.");
    w.dialogs.chooseFile(file);
    QTest::keyClick(f.LFun, Qt::Key_F2);
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QVERIFY(QFile::exists(file));
    {
        // The file's first line is the code of the method chosen: its place in the list plus one.
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readLine(), QByteArray::number(method + 1) + "\r\n");
    }
    QCOMPARE(w.dialogs.requests[0].title, QStringLiteral("Сохранение данных"));
    QCOMPARE(w.dialogs.requests[0].filter,
             QStringLiteral(
                 "Test file (*.tsk);;Формула (*.txt);;LP (*.lp);;MPS (*.mps);;All files (*)"));
    // A folder, so that the name field starts empty.
    QVERIFY(QFileInfo(w.dialogs.requests[0].start).isDir());

    // A second window, set up differently, opens it.
    Window v(separator);
    TForm1& g = *v.form;
    g.Metod->setCurrentIndex(method == 4 ? 1 : 4);
    g.mmaxClick();
    g.CIter->setChecked(false);
    g.DLVar->setPlainText("old text");
    g.PageControl1->setCurrentWidget(g.TabSheet3);
    v.dialogs.chooseFile(file);
    g.openClick();
    QVERIFY2(v.dialogs.boxes.isEmpty(), qPrintable(v.dialogs.boxes.value(0).text));
    QCOMPARE(v.dialogs.requests[0].title, QStringLiteral("Открыть файл с данными"));

    QCOMPARE(g.Metod->currentText(), QString::fromUtf8(ilp::AllMethods()[method].name));
    QCOMPARE(g.Metod->currentIndex(), method);
    QCOMPARE(g.Var->text(), QStringLiteral("3"));
    QCOMPARE(g.NVar(), 3);
    QCOMPARE(g.NLim(), 2);
    QCOMPARE(g.CFun->cell(1, 1), half);
    QCOMPARE(g.CFun->cell(2, 1), QStringLiteral("0"));
    QCOMPARE(g.CFun->cell(3, 1), QStringLiteral("-4"));
    QCOMPARE(g.LFun->cell(kB, 1), QStringLiteral("23"));
    QCOMPARE(g.LFun->cell(3, 2), QStringLiteral("1000"));
    QCOMPARE(g.LFun->cell(3, 0), QStringLiteral("x3"));
    QCOMPARE(g.CheckVar->isEnabled(), method == 1);
    QCOMPARE(g.CheckVar->isHidden(), method == 4);
    QCOMPARE(g.DLVar->isHidden(), method != 4);
    if (method == 1) QCOMPARE(Marks(g.CheckVar), QList<bool>({true, false, false, false, true}));
    QCOMPARE(g.DLVar->toPlainText(),
             method == 4 ? QStringLiteral("x1:1,2,3\nx2:5.") : QStringLiteral("old text"));
    // The direction is the file's (a file without a min line maximises); all iterations and
    // the page stay untouched by Open from the button.
    QCOMPARE(g.mmax->text(), QStringLiteral("max>"));
    QVERIFY(!g.CIter->isChecked());
    QCOMPARE(g.PageControl1->currentWidget(), g.TabSheet3);

    // The second dialog starts in the folder of the file chosen last, with no name.
    v.dialogs.cancelFile();
    g.openClick();
    QCOMPARE(v.dialogs.requests[1].start, QFileInfo(file).absolutePath());
}

void MainCommandsTest::openKeepsMethodForUnknownCode_data() {
    QTest::addColumn<int>("windowMethod");
    QTest::newRow("window on Gomory 2") << 1;
    QTest::newRow("window on Dalton and Llewellyn") << 4;
}

void MainCommandsTest::openKeepsMethodForUnknownCode() {
    QFETCH(int, windowMethod);
    const QString file =
        writeFile("code7.tsk", "7\r\n2\r\n2\r\n1 1 \r\n3 2 2 \r\n5 1 0 \r\n\r\nx1:1,2\r\n.");
    QVERIFY(!file.isEmpty());

    Window w;
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(windowMethod);
    f.CheckVar->item(3)->setCheckState(Qt::Checked);
    w.dialogs.chooseFile(file);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(f.Metod->currentText(), QString::fromUtf8(ilp::AllMethods()[windowMethod].name));
    QCOMPARE(f.LFun->cell(kB, 1), QStringLiteral("3"));
    QVERIFY(!f.CheckVar->isEnabled());
    QCOMPARE(Marks(f.CheckVar), QList<bool>({false, false, false, true}));
    QCOMPARE(f.DLVar->isHidden(), windowMethod != 4);
    if (windowMethod == 4) QCOMPARE(f.DLVar->toPlainText(), QStringLiteral("x1:1,2"));
}

void MainCommandsTest::openShrinksWithoutErasing() {
    const QString file = QDir(dir_.path()).filePath("small.tsk");
    Window w;
    TForm1& f = *w.form;
    w.dialogs.chooseFile(file);
    f.saveClick();  // 2 × 2, all zero
    Retype(f.Var, "3");
    f.CFun->setCell(3, 1, "8");
    w.dialogs.chooseFile(file);
    f.open_menuClick();
    QCOMPARE(f.NVar(), 2);
    QVERIFY(f.CFun->isColumnHidden(2));
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("0"));
    Retype(f.Var, "3");
    QCOMPARE(f.CFun->cell(3, 1), QStringLiteral("8"));
}

void MainCommandsTest::badFileLeavesWindowAsItWas() {
    const QString bad = writeFile("bad.tsk", "1\r\n2\r\n2\r\n1 zwei\r\n");
    QVERIFY(!bad.isEmpty());

    Window w;
    TForm1& f = *w.form;
    f.Metod->setCurrentIndex(1);
    f.CFun->setCell(1, 1, "5");
    f.CheckVar->item(2)->setCheckState(Qt::Checked);
    const Snapshot before(f);
    for (const QString& name : {bad, QDir(dir_.path()).filePath("missing.tsk")}) {
        w.dialogs.boxes.clear();
        w.dialogs.chooseFile(name);
        f.openClick();
        QCOMPARE(w.dialogs.boxes.size(), 1);
        QCOMPARE(w.dialogs.boxes[0].caption, kTitle);
        QVERIFY(!w.dialogs.boxes[0].text.isEmpty());
        QVERIFY(Snapshot(f) == before);
    }
}

void MainCommandsTest::openCancelled() {
    Window w;
    TForm1& f = *w.form;
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    const Snapshot before(f);
    w.dialogs.cancelFile();
    f.openClick();
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
    w.dialogs.cancelFile();
    f.open_menuClick();
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
    QVERIFY(Snapshot(f) == before);
    QCOMPARE(w.dialogs.requests.size(), 2);
}

void MainCommandsTest::saveFailures() {
    Window w;
    TForm1& f = *w.form;
    // A folder that does not exist.
    const QString nowhere = QDir(dir_.path()).filePath("no such folder/x.tsk");
    w.dialogs.chooseFile(nowhere);
    f.save_menuClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].caption, kTitle);
    QCOMPARE(w.dialogs.boxes[0].kind, MessageKind::Error);
    QVERIFY(!QFile::exists(nowhere));

    // A cell the conversion rejects: the error, and no file.
    const QString file = QDir(dir_.path()).filePath("minus.tsk");
    TypeIntoCell(f.LFun, 2, 2, "-");
    w.dialogs.chooseFile(file);
    f.saveClick();
    QCOMPARE(w.dialogs.boxes.size(), 2);
    QCOMPARE(w.dialogs.boxes[1].text, QStringLiteral("'-' is not a valid floating point value."));
    QVERIFY(!QFile::exists(file));
}

void MainCommandsTest::saveRefusesUnknownMethod() {
    Window w;
    w.form->Metod->setEditText("Мой метод");
    w.dialogs.chooseFile(QDir(dir_.path()).filePath("unknown.tsk"));
    w.form->saveClick();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(w.dialogs.boxes[0].text.contains(QStringLiteral("Мой метод")));
    QVERIFY(w.dialogs.requests.isEmpty());
}

void MainCommandsTest::saveAfterOversizedCount() {
    const QString file = QDir(dir_.path()).filePath("150.tsk");
    Window w;
    TForm1& f = *w.form;
    f.Var->setText("150");
    w.dialogs.chooseFile(file);
    f.saveClick();
    QCOMPARE(f.Var->text(), QStringLiteral("2"));
    Retype(f.Var, "5");
    w.dialogs.chooseFile(file);
    f.openClick();
    QCOMPARE(f.NVar(), 2);
    QCOMPARE(f.Var->text(), QStringLiteral("2"));
}

void MainCommandsTest::saveReport() {
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    const QString file = QDir(dir_.path()).filePath("отчёт.txt");
    w.dialogs.chooseFile(file);
    f.save_report_menu->trigger();
    QVERIFY(w.dialogs.boxes.isEmpty());
    QCOMPARE(w.dialogs.requests[0].filter,
             QStringLiteral("Текстовые файлы (*.txt);;Страница HTML (*.html *.htm);;Документ LaTeX "
                            "(*.tex);;All files (*)"));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(in.readAll()), f.Res->toPlainText() + "\n");

    w.dialogs.chooseFile(QDir(dir_.path()).filePath("missing/отчёт.txt"));
    f.save_report_menu->trigger();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(w.dialogs.boxes[0].text.contains(QStringLiteral("missing/отчёт.txt")));
    // The system's reason in the program's words, as for problem files.
    QVERIFY2(w.dialogs.boxes[0].text.endsWith(QStringLiteral(": нет такой папки или файла.")),
             qPrintable(w.dialogs.boxes[0].text));
}

// "Пояснения": off by default, below "Выводить все итерации" and after it in the tab order; on,
// the report gets the "» " lines and nothing else changes.
void MainCommandsTest::explanationsSwitch() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(f.CExplain != nullptr);
    QCOMPARE(f.CExplain->text(), QStringLiteral("Пояснения"));
    // Under the other two switches, in line with them.
    QCOMPARE(f.CExplain->x(), f.CIter->x());
    QVERIFY(f.CExplain->y() > f.Exact->geometry().bottom());
    QVERIFY(f.CExplain->geometry().right() < f.TabSheet1->width());
    QVERIFY(!f.CExplain->isChecked());
    QCOMPARE(f.CIter->nextInFocusChain(), f.Exact);
    QCOMPARE(f.Exact->nextInFocusChain(), f.CExplain);

    EnterSmallProblem(f);
    f.goClick();
    const QStringList plain = ReportLines(f);
    QVERIFY(!f.Res->toPlainText().contains(QStringLiteral("» ")));

    f.CExplain->setChecked(true);
    f.goClick();
    QStringList rest, explained;
    for (const QString& line : ReportLines(f))
        (line.startsWith(QStringLiteral("» ")) ? explained : rest) << line;
    QCOMPARE(rest, plain);
    QVERIFY(explained.contains(QStringLiteral("» Задача: max 3x1 + 2x2")));
    QVERIFY(
        explained.contains(QStringLiteral("» Ответ: x1 = 3, x2 = 1, значение 11; отсечений: 0")));
}

// A folder, or a pipe, under the report's name stays what it is, for every format; the error box
// says why in the program's words, not Qt's English.
void MainCommandsTest::saveReportNeverReplacesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    // As the error box ends them: a full stop unless the text ends in a bracket.
    const QString folder = QStringLiteral("это папка, а не файл.");
    const QString pipe = QStringLiteral("это не обычный файл (канал, устройство или сокет)");
    QTest::newRow("folder, text") << "folder.txt" << false << folder;
    QTest::newRow("folder, HTML") << "folder.html" << false << folder;
    QTest::newRow("pipe, text") << "pipe.txt" << true << pipe;
    QTest::newRow("pipe, LaTeX") << "pipe.tex" << true << pipe;
}

void MainCommandsTest::saveReportNeverReplacesWhatIsNotAFile() {
    QFETCH(QString, name);
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString target = dir.filePath(name);
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(target));
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    w.dialogs.chooseFile(target);
    w.dialogs.answerConfirm(true);  // "replace?": yes
    f.save_report_menu->trigger();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QCOMPARE(w.dialogs.boxes[0].text,
             QStringLiteral("Не удалось сохранить отчёт в файл «%1»: %2").arg(target, reason));
    const QFileInfo after(target);
    QVERIFY(pipe ? !after.isFile() && !after.isDir() && after.exists() : after.isDir());
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
}

// HTML and LaTeX by the file's type: the last solve run again into the file, with the switches it
// ran with, whatever the controls say now.
void MainCommandsTest::saveReportAsHtmlAndLatex() {
    Window w;
    TForm1& f = *w.form;
    EnterProblemNeedingCuts(f);
    f.CExplain->setChecked(true);
    f.goClick();
    f.CExplain->setChecked(false);
    f.CIter->setChecked(false);
    const QString report = f.Res->toPlainText();
    const int tables = report.count(QStringLiteral("      |       1   ")) +
                       report.count(QStringLiteral("Отсечение:\n"));
    QVERIFY(tables > 3);

    const QString page = QDir(dir_.path()).filePath("отчёт.HTML");
    w.dialogs.chooseFile(page);
    f.save_report_menu->trigger();
    QVERIFY(w.dialogs.boxes.isEmpty());
    QFile html(page);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString htmlText = QString::fromUtf8(html.readAll());
    QVERIFY(htmlText.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(htmlText.endsWith(QStringLiteral("</html>\n")));
    QCOMPARE(htmlText.count(QStringLiteral("<table>")), tables);
    QVERIFY(htmlText.contains(
        QStringLiteral("<p class=\"explain\">Ответ: x1 = 1, x2 = 0, значение 1; отсечений: ")));

    const QString tex = QDir(dir_.path()).filePath("report.tex");
    w.dialogs.chooseFile(tex);
    f.save_report_menu->trigger();
    QVERIFY(w.dialogs.boxes.isEmpty());
    QFile latex(tex);
    QVERIFY(latex.open(QIODevice::ReadOnly));
    const QString latexText = QString::fromUtf8(latex.readAll());
    QVERIFY(latexText.startsWith(QStringLiteral("\\documentclass")));
    QVERIFY(latexText.endsWith(QStringLiteral("\\end{document}\n")));
    QVERIFY(latexText.contains(QStringLiteral("Ответ: $x_{1}$ = 1")));

    // A file that cannot be written is said so.
    w.dialogs.chooseFile(QDir(dir_.path()).filePath("missing/report.html"));
    f.save_report_menu->trigger();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(w.dialogs.boxes[0].text.contains(QStringLiteral("missing/report.html")));

    // The run again shows the solve's progress box; stopped there, it writes no file.
    f.setProgressDelay(0);
    bool sawBox = false;
    const QString stopped = QDir(dir_.path()).filePath("stopped.html");
    w.dialogs.chooseFile(stopped);
    {
        AtProgressBox stop([&](QProgressDialog* box) {
            sawBox = box->isVisible() && f.solving();
            ClickStop(box);
        });
        f.save_report_menu->trigger();
    }
    QVERIFY(sawBox);
    QVERIFY(!QFile::exists(stopped));
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(!f.solving());
    QTRY_VERIFY(f.findChild<QProgressDialog*>() == nullptr);
}

void MainCommandsTest::aboutWindowIsOne() {
    Window w;
    w.form->about_menu->trigger();
    QVERIFY(About_form != nullptr);
    QTRY_VERIFY(About_form->isVisible());
    w.form->about_menu->trigger();
    QCOMPARE(w.form->findChildren<TAbout_form*>().size(), 1);
    QVERIFY(w.form->isVisible());  // not modal, the main window stays
}

// The file dialogs open in a folder, never on a name: first the samples (or home without them),
// then the folder of the problem file chosen last; the report's dialog keeps its own last folder.
void MainCommandsTest::fileDialogsStartInFolders() {
    const QString samples = QDir(dir_.path()).filePath("samples");
    const QString other = QDir(dir_.path()).filePath("other");
    QVERIFY(QDir().mkpath(samples));
    QVERIFY(QDir().mkpath(other));
    Window w;
    TForm1& f = *w.form;
    f.setSamplesFolder(samples);
    EnterSmallProblem(f);
    f.goClick();
    f.openClick();
    f.saveClick();
    f.save_report_menu->trigger();
    QCOMPARE(w.dialogs.requests.size(), 3);
    for (const auto& request : w.dialogs.requests) QCOMPARE(request.start, samples);

    w.dialogs.chooseFile(QDir(other).filePath("a.tsk"));
    f.saveClick();
    QVERIFY(QFile::exists(QDir(other).filePath("a.tsk")));
    f.openClick();
    f.saveClick();
    QCOMPARE(w.dialogs.requests[4].start, other);
    QCOMPARE(w.dialogs.requests[5].start, other);
    w.dialogs.chooseFile(QDir(dir_.path()).filePath("r.txt"));
    f.save_report_menu->trigger();
    f.save_report_menu->trigger();
    QCOMPARE(w.dialogs.requests[6].start, other);  // no report saved yet: the problems' folder
    QCOMPARE(w.dialogs.requests[7].start, QDir(dir_.path()).absolutePath());
    f.openClick();
    QCOMPARE(w.dialogs.requests[8].start, other);  // the problems' folder is its own

    // Without samples, and before any file was chosen: the user's home.
    Window v;
    v.form->setSamplesFolder(QString());
    v.form->openClick();
    QCOMPARE(v.dialogs.requests[0].start, QDir::homePath());
    // A samples folder that has gone is passed over as well.
    v.form->setSamplesFolder(QDir(dir_.path()).filePath("gone"));
    v.form->saveClick();
    QCOMPARE(v.dialogs.requests[1].start, QDir::homePath());
    QVERIFY(w.dialogs.boxes.isEmpty());
}

// The samples: those installed beside the programs first, then a "tests" folder of .tsk files in
// the current folder (a run from the source tree), else none.
void MainCommandsTest::samplesFolderIsFound() {
    const QDir root(dir_.path());
    const QString bin = root.filePath("prefix/bin");
    const QString installed = root.filePath("prefix/share/ilp-tutor/samples");
    const QString source = root.filePath("source");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(source + "/tests"));
    QCOMPARE(FindSamplesFolder(bin, source), QString());  // a tests folder without problems
    QFile sample(source + "/tests/a.tsk");
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.close();
    QCOMPARE(FindSamplesFolder(bin, source), QDir::cleanPath(source + "/tests"));
    QVERIFY(QDir().mkpath(installed));
    QCOMPARE(FindSamplesFolder(bin, source), QDir::cleanPath(installed));
    QCOMPARE(FindSamplesFolder(bin, QString()), QDir::cleanPath(installed));
    QCOMPARE(FindSamplesFolder(QString(), root.filePath("nowhere")), QString());
}

void MainCommandsTest::saveAddsTheTypesExtension_data() {
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");  // the start of the file written
    QTest::newRow("problem") << false << "Test file (*.tsk)"
                             << "задача"
                             << "задача.tsk" << QByteArray("1\r\n");
    QTest::newRow("problem as LP") << false << "LP (*.lp)"
                                   << "задача"
                                   << "задача.lp" << QByteArray("\\*");
    QTest::newRow("problem as MPS") << false << "MPS (*.mps)"
                                    << "задача"
                                    << "задача.mps" << QByteArray("*");
    QTest::newRow("problem, own extension") << false << "Test file (*.tsk)"
                                            << "задача.lp"
                                            << "задача.lp" << QByteArray("\\*");
    QTest::newRow("problem, all files") << false << "All files (*)"
                                        << "задача"
                                        << "задача" << QByteArray("1\r\n");
    QTest::newRow("report as text") << true << "Текстовые файлы (*.txt)"
                                    << "отчёт"
                                    << "отчёт.txt" << QByteArray("Решение задачи");
    QTest::newRow("report as HTML") << true << "Страница HTML (*.html *.htm)"
                                    << "отчёт"
                                    << "отчёт.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("report as LaTeX") << true << "Документ LaTeX (*.tex)"
                                     << "отчёт"
                                     << "отчёт.tex" << QByteArray("\\documentclass");
}

// A name typed without an extension gets that of the file type chosen in the dialog, and the
// file is written in that format.
void MainCommandsTest::saveAddsTheTypesExtension() {
    QFETCH(bool, report);
    QFETCH(QString, fileType);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    const QDir folder(dir_.path());
    QFile::remove(folder.filePath(written));
    w.dialogs.chooseFile(folder.filePath(typed), fileType);
    if (report)
        f.save_report_menu->trigger();
    else
        f.saveClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QVERIFY(w.dialogs.questions.isEmpty());
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith(starts), bytes.left(40).constData());
    if (typed != written) QVERIFY(!QFile::exists(folder.filePath(typed)));
}

void MainCommandsTest::saveAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("replace");
    QTest::newRow("problem, replaced") << false << true;
    QTest::newRow("problem, kept") << false << false;
    QTest::newRow("report, replaced") << true << true;
    QTest::newRow("report, kept") << true << false;
}

// Saving over an existing file asks first (about the name with its extension added); No writes
// nothing. A new file is written without a question.
void MainCommandsTest::saveAsksBeforeReplacing() {
    QFETCH(bool, report);
    QFETCH(bool, replace);
    Window w;
    TForm1& f = *w.form;
    EnterSmallProblem(f);
    f.goClick();
    const QDir folder(dir_.path());
    const QString name = folder.filePath(report ? "old.txt" : "old.tsk");
    {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old content");
    }
    const auto save = [&] {
        if (report)
            f.save_report_menu->trigger();
        else
            f.saveClick();
    };
    w.dialogs.chooseFile(folder.filePath("old"));  // the first file type adds the extension
    w.dialogs.answerConfirm(replace);
    save();
    QCOMPARE(w.dialogs.questions.size(), 1);
    QCOMPARE(w.dialogs.questions[0].caption,
             report ? QStringLiteral("Сохранение отчёта") : QStringLiteral("Сохранение данных"));
    QCOMPARE(w.dialogs.questions[0].text,
             QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(name));
    QVERIFY(w.dialogs.boxes.isEmpty());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (replace) {
        QVERIFY(bytes != "old content");
        QVERIFY(bytes.startsWith(report ? QByteArray("Решение задачи") : QByteArray("1\r\n")));
    } else {
        QCOMPARE(bytes, QByteArray("old content"));
    }

    const QString fresh = folder.filePath(report ? "new.txt" : "new.tsk");
    QFile::remove(fresh);
    w.dialogs.chooseFile(fresh);
    save();
    QCOMPARE(w.dialogs.questions.size(), 1);
    QVERIFY(QFile::exists(fresh));
}

QTEST_MAIN(MainCommandsTest)
#include "tst_main_commands.moc"
