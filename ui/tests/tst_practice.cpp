// The practice tab driven as a learner drives it: clicks on rows, columns and their headers,
// fractions typed into the cut's fields, the buttons for a hint, the answer and the two ways to go
// on after a mistake, the summary at the end; the learner's cut on the picture; the practice saved
// and opened again, exported as HTML; the tab in the window, started from the input page; English.
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "algorithm/methods.h"
#include "practice/session.h"
#include "testing/text_problem.h"
#include "ui/PracticePage.h"
#include "ui/Resources.h"
#include "ui/Translation.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;
using ilp::practice::Decision;

namespace {

// max 5x1 + 4x2; 6x1 + 4x2 <= 24, x1 + 2x2 <= 6: the optimum 20 at (4, 0).
ilp::SolveRequest Textbook() {
    ilp::SolveRequest request;
    request.problem = ilp::testing::TextProblem({"5", "4"}, {{"24", "6", "4"}, {"6", "1", "2"}});
    request.method = ilp::Method::Gomory1;
    return request;
}

struct Page {
    ScriptedDialogs dialogs;
    std::unique_ptr<PracticePage> page;
    Page() : page(std::make_unique<PracticePage>(dialogs, [] { return Textbook(); })) {
        page->resize(900, 700);
        page->show();
        (void)QTest::qWaitForWindowExposed(page.get());
    }
    PracticePage* operator->() const { return page.get(); }
};

void ClickRowHeader(QTableWidget* table, int row) {
    QHeaderView* header = table->verticalHeader();
    const QPoint at(header->width() / 2,
                    header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void ClickColumnHeader(QTableWidget* table, int column) {
    QHeaderView* header = table->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void ClickCell(QTableWidget* table, int row, int column) {
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

/// Switches the application and lets the posted LanguageChange events reach the widgets.
void Switch(ilp::Language language) {
    SetLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TypeCut(PracticePage* page, const QStringList& numbers) {
    const QList<QLineEdit*> fields = page->cutFields();
    QCOMPARE(fields.size(), numbers.size());
    for (int j = 0; j < numbers.size(); ++j) {
        QVERIFY(fields[j]->isVisible());
        fields[j]->clear();
        QTest::keyClicks(fields[j], numbers[j]);
    }
    QTest::mouseClick(page->CheckButton, Qt::LeftButton);
}

}  // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        LoadResources();
        SetLanguage(ilp::Language::Russian);
    }

    // A Gomory-1 practice to its end: a wrong pivot column explained by its consequence, a hint,
    // a wrong element left through the corrected table, the trap frac(−1/8) followed through on
    // the learner's own cut (drawn on the picture), the summary; saved, opened again, exported.
    void wholePracticeWithMistakesSavedAndOpened() {
        QTemporaryDir dir;
        Page p;
        QVERIFY(p->session() == nullptr);
        QVERIFY(!p->SaveButton->isEnabled());
        QTest::mouseClick(p->RestartButton, Qt::LeftButton);
        QVERIFY(p->session() != nullptr);
        QCOMPARE(p->session()->Next(), Decision::PivotRow);
        QVERIFY(p->Prompt->text().startsWith(QStringLiteral("Выберите строку поворота")));
        // The l-normal table: rows x0..x5 (x5 the bounding row's), columns 1, x5, x2.
        QCOMPARE(p->Table->rowCount(), 6);
        QCOMPARE(p->Table->horizontalHeaderItem(1)->text(), QStringLiteral("x5"));
        QCOMPARE(p->Table->item(3, 0)->text(), QStringLiteral("−6"));

        ClickRowHeader(p->Table, 3);
        QVERIFY(p->verdictRight());
        QCOMPARE(p->verdictText(), QStringLiteral("Верно."));
        QCOMPARE(p->session()->Next(), Decision::PivotColumn);
        QVERIFY(p->Prompt->text().contains(QStringLiteral("для строки x3")));

        // The wrong column x5, explained exactly; then the way on after a mistake is offered.
        ClickColumnHeader(p->Table, 1);
        QVERIFY(!p->verdictRight());
        QCOMPARE(p->verdictText(),
                 QStringLiteral("Неверно.\nотношение для x2 меньше: 1/2 < 5/6; после такого "
                                "поворота в строке x0 в столбце x2 станет −2/3 < 0"));
        QVERIFY(p->CorrectedButton->isVisible());
        QVERIFY(p->OwnButton->isVisible());
        QCOMPARE(p->session()->Next(), Decision::PivotColumn);
        ClickCell(p->Table, 1, 2);  // a cell of column x2: the column is what counts here
        QVERIFY(p->verdictRight());
        QVERIFY(!p->CorrectedButton->isVisible());
        QCOMPARE(p->Table->horizontalHeaderItem(2)->text(), QStringLiteral("x3"));

        // A hint, then the row by a click on one of its cells.
        QTest::mouseClick(p->HintButton, Qt::LeftButton);
        QCOMPARE(
            p->HintText->text(),
            QStringLiteral("Подсказка 1: Посмотрите на столбец «1»: какие значения отрицательны?"));
        ClickCell(p->Table, 4, 1);
        QVERIFY(p->verdictRight());
        QVERIFY(p->HintText->text().isEmpty());
        // A positive element: wrong; on from the corrected table (the method's column x5).
        ClickColumnHeader(p->Table, 2);
        QCOMPARE(p->verdictText(),
                 QStringLiteral("Неверно.\nэлемент 1/2 > 0: в строке x3 значение станет −4 < 0"));
        QTest::mouseClick(p->CorrectedButton, Qt::LeftButton);
        QCOMPARE(p->session()->Next(), Decision::GeneratingRow);
        QVERIFY(!p->session()->OffPath());

        // The generating row x2, and its cut with the trap frac(−1/8) taken as 1/8.
        ClickRowHeader(p->Table, 2);
        QCOMPARE(p->session()->Next(), Decision::Cut);
        QVERIFY(p->CutRow->isVisible());
        QVERIFY(p->Prompt->text().contains(QStringLiteral("из строки x2")));
        TypeCut(p.page.get(), {"-1/2", "-3/4", "-1/8"});
        QCOMPARE(p->verdictText(),
                 QStringLiteral("Неверно.\nстолбец x3: дробная часть отрицательного числа "
                                "frac(−1/8) = −1/8 − (−1) = 7/8, а не 1/8"));
        QVERIFY(p->OwnButton->isEnabled());
        QVERIFY(p->scene() != nullptr);
        QTest::mouseClick(p->OwnButton, Qt::LeftButton);
        QVERIFY(p->session()->OffPath());
        QCOMPARE(p->session()->Next(), Decision::PivotColumn);
        QVERIFY(p->Prompt->text().contains(QStringLiteral("ушло с пути метода")));
        // The cut row under the table, and the learner's own cut on the picture.
        QCOMPARE(p->Table->rowCount(), 7);
        QCOMPARE(p->Table->verticalHeaderItem(6)->text(), QStringLiteral("x6"));
        QCOMPARE(p->Table->item(6, 2)->text(), QStringLiteral("−1/8"));
        const ilp::practice::TableSnapshot t = p->session()->Table();
        QVERIFY(p->scene() != nullptr);
        bool drawn = false;
        for (const ilp::plot::SceneLine& line : p->scene()->lines)
            if (line.kind == ilp::plot::LineKind::CurrentCut)
                drawn = line.h.a1 == t.cutA[0].get_d() && line.h.a2 == t.cutA[1].get_d() &&
                        line.h.b == t.cutB.get_d();
        QVERIFY(drawn);
        QVERIFY(!p->scene()->removed.empty());
        QCOMPARE(p->scene()->tablePoint->x1, 3.0);
        QCOMPARE(p->scene()->tablePoint->x2, 1.5);

        ClickColumnHeader(p->Table, 1);
        QVERIFY(p->verdictRight());
        QCOMPARE(p->session()->Next(), Decision::GeneratingRow);

        // Saved here, half-way.
        const QString saved = dir.filePath(QStringLiteral("half"));
        p.dialogs.chooseFile(saved);
        QTest::mouseClick(p->SaveButton, Qt::LeftButton);
        QVERIFY(QFile::exists(saved + QStringLiteral(".json")));

        // To the end on the learner's table: row x0, its cut, the cut's column, the value.
        ClickRowHeader(p->Table, 0);
        QVERIFY(p->verdictRight());
        TypeCut(p.page.get(), {"-2/3", "-2/3", "-2/3"});
        QVERIFY(p->verdictRight());
        ClickColumnHeader(p->Table, 1);
        QCOMPARE(p->session()->Next(), Decision::FinalValue);
        QVERIFY(p->FinalValue->isVisible());
        QTest::keyClicks(p->FinalValue, QStringLiteral("21"));
        QTest::keyClick(p->FinalValue, Qt::Key_Return);
        QVERIFY(!p->verdictRight());
        QVERIFY(p->verdictText().contains(QStringLiteral("21 — не значение целевой функции")));
        p->FinalValue->clear();
        QTest::keyClicks(p->FinalValue, QStringLiteral("20"));
        QTest::mouseClick(p->CheckButton, Qt::LeftButton);
        QVERIFY(p->verdictRight());
        QCOMPARE(p->session()->Next(), Decision::Finished);
        QCOMPARE(p->Prompt->text(), QStringLiteral("Практика окончена."));
        QVERIFY(p->Summary->isVisible());
        QVERIFY2(p->Summary->text().startsWith(
                     QStringLiteral("Шагов: 11, верно с первого раза: 6, подсказок: 1.")),
                 qPrintable(p->Summary->text()));
        QVERIFY(p->Summary->text().contains(QStringLiteral("ratio-not-least × 1")));
        QVERIFY(!p->HintButton->isEnabled());

        // The HTML page of the whole practice, the wrong steps marked.
        const QString html = dir.filePath(QStringLiteral("practice.html"));
        p.dialogs.chooseFile(html);
        QTest::mouseClick(p->ExportButton, Qt::LeftButton);
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(
            text.contains(QStringLiteral("<li class=\"wrong\">Ответ ученика: x5 — <span "
                                         "class=\"verdict-wrong\">неверно</span>")));
        QVERIFY(text.contains(QStringLiteral("Шагов: 11")));

        // Opened again in a fresh tab: the practice where it was saved, off the method's path.
        Page q;
        q.dialogs.chooseFile(saved + QStringLiteral(".json"));
        QTest::mouseClick(q->OpenButton, Qt::LeftButton);
        QVERIFY(q.dialogs.boxes.isEmpty());
        QVERIFY(q->session() != nullptr);
        QCOMPARE(q->session()->Next(), Decision::GeneratingRow);
        QVERIFY(q->session()->OffPath());
        QCOMPARE(q->Table->item(0, 0)->text(), QStringLiteral("62/3"));
        QCOMPARE(q->scene()->cutCount, 1);
        // And it goes on there: the same answer is right.
        ClickRowHeader(q->Table, 0);
        QVERIFY(q->verdictRight());
    }

    // Not a number in a field: the tab says so and the session is not asked.
    void badNumbersAndBadFiles() {
        QTemporaryDir dir;
        Page p;
        QTest::mouseClick(p->RestartButton, Qt::LeftButton);
        for (int k = 0; k < 5; ++k) QTest::mouseClick(p->ShowAnswerButton, Qt::LeftButton);
        QCOMPARE(p->session()->Next(), Decision::Cut);
        QVERIFY(p->verdictText().startsWith(QStringLiteral("Ответ: строка x2")));
        TypeCut(p.page.get(), {"-1/2", "x", "0.5"});
        QCOMPARE(p->verdictText(),
                 QStringLiteral("«x» — не число: впишите целое число или дробь, например -7/3."));
        QCOMPARE(p->session()->GetSummary().mistakes.size(), std::size_t{0});
        // Decimals are read exactly: −0.5 is −1/2.
        TypeCut(p.page.get(), {"-0.5", "-0,75", "-7/8"});
        QVERIFY(p->verdictRight());
        // With an exponent as well, as every reader of typed numbers reads it: −7.5E−1 is −3/4.
        QTest::mouseClick(p->RestartButton, Qt::LeftButton);
        for (int k = 0; k < 5; ++k) QTest::mouseClick(p->ShowAnswerButton, Qt::LeftButton);
        QCOMPARE(p->session()->Next(), Decision::Cut);
        TypeCut(p.page.get(), {"-5e-1", "-7.5E-1", "-87.5e-2"});
        QVERIFY2(p->verdictRight(), qPrintable(p->verdictText()));

        const QString junk = WriteFile(dir.path(), QStringLiteral("junk.json"), "{\"format\": 1");
        p.dialogs.chooseFile(junk);
        QTest::mouseClick(p->OpenButton, Qt::LeftButton);
        QCOMPARE(p.dialogs.boxes.size(), 1);
        QVERIFY(p.dialogs.boxes[0].text.startsWith(
            QStringLiteral("Файл «%1» — не сохранённая практика").arg(junk)));
        QCOMPARE(p->session()->Next(), Decision::PivotColumn);  // the practice under way stays

        // Hostile saved practices: each a message with its place, the practice under way kept.
        const struct {
            const char* name;
            QByteArray bytes;
            const char* words;
        } hostile[] = {
            {"deep.json", QByteArray(80000, '[') + QByteArray(80000, ']'),
             "строка 1, столбец 65: вложенность глубже 64 уровней"},
            {"overflow.json", "{\"format\": \"ilp-tutor-practice\",\n \"method\": 1e999}",
             "строка 2, столбец 16: [json.exception.out_of_range.406]"},
            {"large.json", "[" + QByteArray(4 << 20, ' ') + "]", "файл больше 4194304 байт"},
        };
        for (const auto& h : hostile) {
            p.dialogs.boxes.clear();
            p.dialogs.chooseFile(WriteFile(dir.path(), QString::fromLatin1(h.name), h.bytes));
            QTest::mouseClick(p->OpenButton, Qt::LeftButton);
            QCOMPARE(p.dialogs.boxes.size(), 1);
            QVERIFY2(p.dialogs.boxes[0].text.contains(QString::fromUtf8(h.words)),
                     qPrintable(p.dialogs.boxes[0].text));
            QCOMPARE(p->session()->Next(), Decision::PivotColumn);
        }
    }

    // The table after each pivot, typed cell by cell: a wrong cell red with its formula as its tip.
    void nextTableCells() {
        Page p;
        p->AskTables->setChecked(true);
        QTest::mouseClick(p->RestartButton, Qt::LeftButton);
        ClickRowHeader(p->Table, 3);
        ClickColumnHeader(p->Table, 2);
        QCOMPARE(p->session()->Next(), Decision::NextTable);
        QVERIFY(p->NextTable->isVisible());
        p->NextTable->setItem(0, 0, new QTableWidgetItem(QStringLiteral("22")));
        p->NextTable->setItem(0, 1, new QTableWidgetItem(QStringLiteral("3")));
        QTest::mouseClick(p->CheckButton, Qt::LeftButton);
        QVERIFY(!p->verdictRight());
        QCOMPARE(p->NextTable->item(0, 1)->background().color(), QColor(250, 200, 190));
        QVERIFY(p->NextTable->item(0, 1)->toolTip().endsWith(QStringLiteral("= 2")));
        QCOMPARE(p->NextTable->item(0, 0)->background().style(), Qt::NoBrush);
        p->NextTable->item(0, 1)->setText(QStringLiteral("2"));
        QTest::mouseClick(p->CheckButton, Qt::LeftButton);
        QVERIFY(p->verdictRight());
        QCOMPARE(p->session()->Next(), Decision::PivotRow);
    }

    // The tab in the window: it practises the problem of the input page by the method chosen
    // there, and speaks English with the window.
    void tabInTheWindowAndEnglish() {
        Window w;
        const int index = w.form->PageControl1->indexOf(w.form->Practice);
        QVERIFY(index >= 0);
        QCOMPARE(w.form->PageControl1->tabText(index).trimmed(), QStringLiteral("Практика"));
        w.dialogs.chooseFile(QStringLiteral(ILP_SOURCE_DIR "/tests/gomory1_small.tsk"));
        w.form->openClick();
        w.form->PageControl1->setCurrentWidget(w.form->Practice);
        QTest::mouseClick(w.form->Practice->RestartButton, Qt::LeftButton);
        const ilp::practice::Session* s = w.form->Practice->session();
        QVERIFY(s != nullptr);
        QCOMPARE(s->GetMethod(), ilp::Method::Gomory1);
        QCOMPARE(s->Problem().n, 2);
        QCOMPARE(s->Next(), Decision::PivotRow);

        Switch(ilp::Language::English);
        QCOMPARE(w.form->PageControl1->tabText(index).trimmed(), QStringLiteral("Practice"));
        PracticePage* page = w.form->Practice;
        QCOMPARE(page->HintButton->text(), QStringLiteral("Hint"));
        QVERIFY(page->Prompt->text().startsWith(QStringLiteral("Choose the pivot row")));
        ClickRowHeader(page->Table, 4);
        QCOMPARE(page->verdictText(),
                 QStringLiteral(
                     "Wrong.\nthe value in row x4 is 1 ≥ 0: this row does not break feasibility"));
        QTest::mouseClick(page->HintButton, Qt::LeftButton);
        QVERIFY(page->HintText->text().startsWith(QStringLiteral("Hint 1: Look at column “1”")));
        Switch(ilp::Language::Russian);
        QCOMPARE(page->HintButton->text(), QStringLiteral("Подсказка"));
    }
};

QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
