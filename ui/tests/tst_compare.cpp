// The "Сравнение" tab and the File menu's statement items: a sample compared from the tab (its
// table and the chart's lines against the core's own compare), a cancelled compare, and the
// problem's statement saved as HTML and LaTeX and printed through the dialog seam into a PDF.
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "teach/compare.h"
#include "texts/messages.h"
#include "ui/ComparePage.h"
#include "ui/CompareTexts.h"
#include "ui/ProblemForm.h"
#include "ui/Translation.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using ilp::ui::testing::Window;

namespace {

QString Sample(const char* name) {
    return QStringLiteral(ILP_SOURCE_DIR "/tests/") + QString::fromLatin1(name);
}

void Open(Window& w, const QString& file) {
    w.dialogs.chooseFile(file);
    w.form->openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
}

QString Catalogue(ilp::Msg message) {
    const std::string text(ilp::Text(message, CurrentLanguage()));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray ReadAll(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The series of the chart by their object names.
QLineSeries* SeriesNamed(QChart* chart, const QString& name) {
    for (QAbstractSeries* s : chart->series())
        if (s->objectName() == name) return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

}  // namespace

class CompareTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        SetLanguage(ilp::Language::Russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void compareSampleFromTheTab();
    void cancelledCompareSaysSo();
    void aFormulasIntegerVariablesAreItsMarks();
    void saveStatementAsHtmlAndLatex();
    void printStatementIntoPdf();

private:
    QTemporaryDir dir_;
};

void CompareTest::compareSampleFromTheTab() {
    Window w;
    TForm1& f = *w.form;
    Open(w, Sample("gomory1_three.tsk"));
    QVERIFY(f.CompareSheet != nullptr);
    QCOMPARE(f.PageControl1->tabText(f.PageControl1->indexOf(f.CompareSheet)).trimmed(),
             QStringLiteral("Сравнение"));
    ComparePage& page = *f.CompareSheet;
    f.PageControl1->setCurrentWidget(&page);
    QTest::mouseClick(page.CompareButton, Qt::LeftButton);
    QVERIFY(page.running() || page.comparison());
    QTRY_VERIFY_WITH_TIMEOUT(!page.running(), 60000);
    QVERIFY(page.CompareButton->isEnabled());
    QVERIFY(!page.CancelButton->isEnabled());
    QVERIFY(page.comparison());

    // The core's own compare of the same problem: the page shows exactly what it computes.
    ilp::CompareRequest request;
    request.problem = f.problemForm().request().problem;
    request.fileMethod = ilp::MethodByCode(1);
    const ilp::Comparison core = ilp::CompareMethods(request);

    // Five methods and GLPK; the second and fifth need marks this file does not have.
    QCOMPARE(page.Table->rowCount(), 6);
    for (int r = 0; r < 5; ++r)
        QVERIFY2(page.Table->item(r, 0)->text().startsWith(QString::number(r + 1) + " "),
                 qPrintable(page.Table->item(r, 0)->text()));
    QVERIFY(page.Table->item(5, 0)->text().contains(QStringLiteral("GLPK")));
    for (int r : {1, 4}) {
        QCOMPARE(page.Table->item(r, 1)->text(), Catalogue(ilp::Msg::CompareNeedsMarks));
        QCOMPARE(page.Table->item(r, 1)->data(Qt::UserRole).toString(),
                 QStringLiteral("needs-marks"));
        QCOMPARE(page.Table->item(r, 3)->text(), QStringLiteral("—"));
    }
    QCOMPARE(page.Table->item(0, 1)->data(Qt::UserRole).toString(), QStringLiteral("optimal"));
    QCOMPARE(page.Table->item(0, 2)->text(), QStringLiteral("13"));
    QCOMPARE(page.Table->item(0, 3)->text(), QString::number(core.methods[0].cuts));
    QVERIFY(!page.Notes->isHidden());
    QCOMPARE(page.Notes->text(), texts::Tr(texts::kCompareNeedsMarks).arg(2) + "\n" +
                                     texts::Tr(texts::kCompareNeedsValueSets).arg(5));

    // A line for each method that ran, through the core's bounds; GLPK's optimum dashed.
    QChart* chart = page.chart();
    int lines = 0;
    for (const ilp::MethodComparison& e : core.methods) {
        QLineSeries* series = SeriesNamed(chart, QStringLiteral("method%1").arg(e.method->code));
        if (e.kind != ilp::CompareKind::Ran) {
            QVERIFY2(series == nullptr, qPrintable(QString::number(e.method->code)));
            continue;
        }
        QVERIFY2(series != nullptr, qPrintable(QString::number(e.method->code)));
        ++lines;
        QVERIFY(series->name().startsWith(QString::number(e.method->code)));
        const QList<QPointF> points = series->points();
        QCOMPARE(points.size(), static_cast<qsizetype>(e.bounds.size() + 1));
        QCOMPARE(points[0], QPointF(0, *e.relaxationBound));
        for (std::size_t k = 0; k < e.bounds.size(); ++k)
            QCOMPARE(points[static_cast<qsizetype>(k + 1)],
                     QPointF(static_cast<double>(k + 1), e.bounds[k]));
    }
    QCOMPARE(lines, 3);
    QLineSeries* reference = SeriesNamed(chart, QStringLiteral("reference"));
    QVERIFY(reference != nullptr);
    QCOMPARE(reference->points().front().y(), core.independent.objective);
    QCOMPARE(chart->series().size(), static_cast<qsizetype>(lines + 1));

    // In English the table and the chart speak English, from the same compare.
    SetLanguage(ilp::Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.PageControl1->tabText(f.PageControl1->indexOf(&page)).trimmed(),
             QStringLiteral("Comparison"));
    QCOMPARE(page.Table->item(1, 1)->text(), QStringLiteral("needs marks"));
    QCOMPARE(page.CompareButton->text(), QStringLiteral("Compare"));
    QCOMPARE(page.chart()->series().size(), static_cast<qsizetype>(lines + 1));
    SetLanguage(ilp::Language::Russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void CompareTest::cancelledCompareSaysSo() {
    Window w;
    TForm1& f = *w.form;
    Open(w, Sample("gomory1_three.tsk"));
    ComparePage& page = *f.CompareSheet;
    f.PageControl1->setCurrentWidget(&page);
    page.compareClick();
    QVERIFY(page.running());
    QVERIFY(page.CancelButton->isEnabled());
    QVERIFY(!page.Busy->isHidden());
    // Esc on the tab cancels, as its button does; the worker has barely started.
    QTest::keyClick(&page, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!page.running(), 60000);
    QVERIFY(page.comparison());
    QVERIFY(page.comparison()->cancelled);
    QCOMPARE(page.Progress->text(), texts::Tr(texts::kCompareCancelled));
    QVERIFY(page.Busy->isHidden());
    // No reference row for a cancelled compare; the methods begun before the cancel are listed.
    QCOMPARE(page.Table->rowCount(), static_cast<int>(page.comparison()->methods.size()));
    // And it runs again in full.
    page.compareClick();
    QTRY_VERIFY_WITH_TIMEOUT(!page.running(), 60000);
    QVERIFY(!page.comparison()->cancelled);
    QCOMPARE(page.Table->rowCount(), 6);

    // Closing the window while a compare runs stops it and waits for its worker.
    page.compareClick();
    QVERIFY(page.running());
    w.form.reset();
}

// A problem typed with "int x1, x2" has integer variables: the second algorithm runs with them
// marked, and GLPK's row says what it solved.
void CompareTest::aFormulasIntegerVariablesAreItsMarks() {
    const QString file = dir_.filePath(QStringLiteral("typed.txt"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("max 5x1 + 4x2\n6x1 + 4x2 <= 24\nx1 + 2x2 <= 6\nint x1, x2\n");
    }
    Window w;
    TForm1& f = *w.form;
    Open(w, file);
    ComparePage& page = *f.CompareSheet;
    f.PageControl1->setCurrentWidget(&page);
    QTest::mouseClick(page.CompareButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!page.running(), 60000);
    QCOMPARE(page.Table->rowCount(), 6);
    QCOMPARE(page.Table->item(1, 1)->data(Qt::UserRole).toString(), QStringLiteral("optimal"));
    QCOMPARE(page.Table->item(1, 2)->text(), QStringLiteral("20"));
    QCOMPARE(page.Table->item(5, 0)->text(),
             QStringLiteral("GLPK (ветви и границы, задача в постановке: целые x1, x2)"));
    // Only the value-set method is left without its integrality.
    QCOMPARE(page.Notes->text(), texts::Tr(texts::kCompareNeedsValueSets).arg(5));
}

void CompareTest::saveStatementAsHtmlAndLatex() {
    Window w;
    TForm1& f = *w.form;
    Open(w, Sample("gomory1_small.tsk"));
    // The items stand in the File menu after "Сохранить отчёт…".
    const QList<QAction*> items = f.N1->actions();
    QCOMPARE(items.indexOf(f.save_statement_menu), items.indexOf(f.save_report_menu) + 1);
    QCOMPARE(items.indexOf(f.print_statement_menu), items.indexOf(f.save_report_menu) + 2);

    const QString html = dir_.filePath("statement.html");
    w.dialogs.chooseFile(html);
    f.save_statement_menu->trigger();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(w.dialogs.requests.back().title, texts::Tr(texts::kSaveStatementTitle));
    const QString page = QString::fromUtf8(ReadAll(html));
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // The problem: max 5x1 + 4x2 with 6x1 + 4x2 <= 24 and x1 + 2x2 <= 6, integer x.
    for (const char* part : {"24", "5", "6", "x1", "x2"})
        QVERIFY2(page.contains(QString::fromLatin1(part)), part);
    QVERIFY(page.contains(QStringLiteral("Задача 1")));
    // No answer: room to work under "Решение:", but no optimum (20 at x = (4, 0)), no cut.
    QVERIFY(page.contains(QStringLiteral("<div class=\"work\">")));
    QVERIFY(!page.contains(QStringLiteral("Оптимум")));
    QVERIFY(!page.contains(QStringLiteral("(4, 0)")));
    QVERIFY(!page.contains(QStringLiteral("Отсечени")));

    const QString tex = dir_.filePath("statement");  // the LaTeX type adds its extension
    w.dialogs.chooseFile(tex, QStringLiteral("Документ LaTeX (*.tex)"));
    f.save_statement_menu->trigger();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    const QByteArray latex = ReadAll(tex + ".tex");
    QVERIFY(latex.contains("\\documentclass"));
    QVERIFY(latex.contains("24"));
    QVERIFY(!latex.contains("Оптимум"));

    // A cancelled dialog writes nothing.
    w.dialogs.cancelFile();
    f.save_statement_menu->trigger();
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void CompareTest::printStatementIntoPdf() {
    Window w;
    TForm1& f = *w.form;
    Open(w, Sample("gomory1_small.tsk"));
    const QString pdf = dir_.filePath("statement.pdf");
    w.dialogs.printToPdf(pdf);
    f.print_statement_menu->trigger();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(w.dialogs.printTitles, QStringList{texts::Tr(texts::kPrintStatementTitle)});
    const QByteArray bytes = ReadAll(pdf);
    QVERIFY(bytes.size() > 1000);
    QVERIFY(bytes.startsWith("%PDF"));

    // A cancelled print dialog prints nothing.
    const QString other = dir_.filePath("other.pdf");
    f.print_statement_menu->trigger();
    QCOMPARE(w.dialogs.printTitles.size(), 2);
    QVERIFY(!QFile::exists(other));

    // A problem with a cell that is not a number is not printed: the error box says why.
    f.LFun->setCell(testing::kB, 1, QStringLiteral("abc"));
    w.dialogs.printToPdf(other);
    f.print_statement_menu->trigger();
    QCOMPARE(w.dialogs.boxes.size(), 1);
    QVERIFY(!QFile::exists(other));
}

QTEST_MAIN(CompareTest)
#include "tst_compare.moc"
