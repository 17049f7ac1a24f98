// The map of the solve beside the report: filled by the window's solve, a click on a step brings
// the step into the report view and highlights it, the cuts-only filter, F8 and Shift+F8 from cut
// to cut, and the steps a brief or a cut report leaves out.
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "ui/SolveMap.h"
#include "ui/Translation.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using namespace ilp::ui::testing;

namespace {

/// max 5·x1 + 4·x2 with 6·x1 + 4·x2 ≤ 24 and x1 + 2·x2 ≤ 6: Gomory's first algorithm makes
/// four cuts and ends with 20.
void EnterFourCuts(TForm1& f) {
    f.CFun->setCell(1, 1, "5");
    f.CFun->setCell(2, 1, "4");
    for (const auto& [column, text] : {std::pair{kB, "24"}, {1, "6"}, {2, "4"}}) f.LFun->setCell(column, 1, text);
    for (const auto& [column, text] : {std::pair{kB, "6"}, {1, "1"}, {2, "2"}}) f.LFun->setCell(column, 2, text);
}

QStringList ReportLines(const TForm1& f) { return f.Res->toPlainText().split('\n'); }

/// The map's entries of cuts, in order.
std::vector<ilp::MapEntry> Cuts(const SolveMap& map) {
    std::vector<ilp::MapEntry> cuts;
    for (const ilp::MapEntry& e : map.entries())
        if (e.kind == ilp::MapKind::Cut) cuts.push_back(e);
    return cuts;
}

/// A real click on the row of entry `index`.
void ClickRow(SolveMap& map, std::size_t index) {
    QTreeWidgetItem* item = map.itemOf(index);
    QVERIFY(item != nullptr);
    map.tree()->scrollToItem(item);
    const QRect place = map.tree()->visualItemRect(item);
    QVERIFY(!place.isEmpty());
    // On the step's number, which is in view however long the summary.
    const QPoint at(place.left() + 4, place.center().y());
    QVERIFY(map.tree()->viewport()->rect().contains(at));
    QTest::mouseClick(map.tree()->viewport(), Qt::LeftButton, {}, at);
}

/// The first row on screen once the view has scrolled to line `line`: the line's first row, or
/// the last row the scroll bar reaches when the line is near the end.
std::int64_t TopRowFor(const ReportView& view, std::int64_t line) {
    return std::min<std::int64_t>(view.firstRowOfLine(line), view.verticalScrollBar()->maximum());
}

QString CurrentId(const SolveMap& map) {
    const QTreeWidgetItem* item = map.tree()->currentItem();
    return item != nullptr ? item->text(0) : QString();
}

}  // namespace

class SolveMapTest : public QObject {
    Q_OBJECT

private slots:
    void clickingTheThirdCutBringsItsStepIntoView();
    void cutsOnlyLeavesTheCuts();
    void keysGoFromCutToCut();
    void stepsTheReportLeavesOutSaySo();
    void englishSolveGivesEnglishSummaries();
};

void SolveMapTest::clickingTheThirdCutBringsItsStepIntoView() {
    Window w;
    TForm1& f = *w.form;
    EnterFourCuts(f);
    f.goClick();
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
    QVERIFY(f.Map->isVisible());
    const std::vector<ilp::MapEntry> cuts = Cuts(*f.Map);
    QCOMPARE(cuts.size(), std::size_t{4});
    // The tree: the opening, the l-normal table, the four passes and the closing at the top.
    QStringList top;
    for (int k = 0; k < f.Map->tree()->topLevelItemCount(); ++k) top << f.Map->tree()->topLevelItem(k)->text(0);
    QCOMPARE(top, (QStringList{"0.1", "0.5", "1.0", "2.0", "3.0", "4.0", "5.1"}));

    // The report ends in view after the solve; the click brings cut 3 to the top.
    const ilp::MapEntry third = cuts[2];
    QCOMPARE(QString::fromStdString(third.id), QStringLiteral("3.1"));
    QTreeWidgetItem* item = f.Map->itemOf(third.index);
    QCOMPARE(item->parent()->text(0), QStringLiteral("3.0"));
    QCOMPARE(item->text(1), QStringLiteral("Отсечение 3: из строки x2, 8x1 + 6x2 ≤ 32; z = 20.6 → 20.4"));
    QVERIFY(f.Res->firstVisibleRow() > f.Res->firstRowOfLine(third.firstLine));
    ClickRow(*f.Map, third.index);
    QCOMPARE(f.Res->firstVisibleRow(), f.Res->firstRowOfLine(third.firstLine));
    const QStringList lines = ReportLines(f);
    QCOMPARE(lines[third.firstLine], QStringLiteral("Отсечение:"));
    QVERIFY(lines[third.firstLine + 2].startsWith(QStringLiteral(" x8 ")));
    QCOMPARE(f.Res->highlightFirst(), third.firstLine);
    QCOMPARE(f.Res->highlightLast(), third.lastLine);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("3.1"));

    // A pass shows all its steps; the opening its heading.
    ClickRow(*f.Map, static_cast<std::size_t>(third.parent));
    const ilp::MapEntry pass = f.Map->entries()[static_cast<std::size_t>(third.parent)];
    QCOMPARE(f.Res->highlightFirst(), third.firstLine);
    QCOMPARE(f.Res->highlightLast(), pass.lastLine);
    QVERIFY(pass.lastLine > third.lastLine + 20);
    ClickRow(*f.Map, 0);
    QCOMPARE(f.Res->firstVisibleRow(), 0);
    QCOMPARE(f.Res->highlightFirst(), 0);
    QCOMPARE(lines[f.Res->highlightLast()], QString());

    // A new solve starts a new map: no highlight is left over.
    f.goClick();
    QCOMPARE(f.Res->highlightFirst(), -1);
    QCOMPARE(f.Map->entries().size(), std::size_t{26});
}

void SolveMapTest::cutsOnlyLeavesTheCuts() {
    Window w;
    TForm1& f = *w.form;
    EnterFourCuts(f);
    f.goClick();
    QTreeWidget* tree = f.Map->tree();
    const std::vector<ilp::MapEntry> cuts = Cuts(*f.Map);
    ClickRow(*f.Map, cuts[1].index);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("2.1"));

    QTest::mouseClick(f.Map->cutsOnlyBox(), Qt::LeftButton);
    QVERIFY(f.Map->cutsOnly());
    QStringList rows;
    for (int k = 0; k < tree->topLevelItemCount(); ++k) {
        rows << tree->topLevelItem(k)->text(0);
        QCOMPARE(tree->topLevelItem(k)->childCount(), 0);
    }
    QCOMPARE(rows, (QStringList{"1.1", "2.1", "3.1", "4.1"}));
    QCOMPARE(f.Map->itemOf(0), nullptr);
    // The chosen cut stays chosen, and a click still finds the step.
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("2.1"));
    ClickRow(*f.Map, cuts[3].index);
    QCOMPARE(f.Res->highlightFirst(), cuts[3].firstLine);
    QCOMPARE(f.Res->firstVisibleRow(), TopRowFor(*f.Res, cuts[3].firstLine));

    QTest::mouseClick(f.Map->cutsOnlyBox(), Qt::LeftButton);
    QVERIFY(!f.Map->cutsOnly());
    QCOMPARE(tree->topLevelItemCount(), 7);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("4.1"));
    QCOMPARE(f.Map->itemOf(cuts[3].index)->parent()->text(0), QStringLiteral("4.0"));
}

void SolveMapTest::keysGoFromCutToCut() {
    Window w;
    TForm1& f = *w.form;
    QCOMPARE(f.next_cut_menu->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(f.previous_cut_menu->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    QVERIFY(f.N1->actions().contains(f.next_cut_menu));
    QVERIFY(f.N1->actions().contains(f.previous_cut_menu));
    EnterFourCuts(f);
    f.goClick();
    const std::vector<ilp::MapEntry> cuts = Cuts(*f.Map);
    // From the input page, F8 goes to the result page and the first cut.
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    f.CFun->setFocus();
    QTest::keyClick(&f, Qt::Key_F8);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("1.1"));
    QCOMPARE(f.Res->highlightFirst(), cuts[0].firstLine);
    QCOMPARE(f.Res->firstVisibleRow(), f.Res->firstRowOfLine(cuts[0].firstLine));
    f.Res->setFocus();
    QTest::keyClick(&f, Qt::Key_F8);
    QTest::keyClick(&f, Qt::Key_F8);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("3.1"));
    QCOMPARE(f.Res->firstVisibleRow(), f.Res->firstRowOfLine(cuts[2].firstLine));
    QTest::keyClick(&f, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("2.1"));
    QCOMPARE(f.Res->highlightFirst(), cuts[1].firstLine);
    // Past the last cut and before the first one nothing moves.
    for (int k = 0; k < 3; ++k) QTest::keyClick(&f, Qt::Key_F8);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("4.1"));
    // From a row that is no cut, the cut before it.
    ClickRow(*f.Map, static_cast<std::size_t>(cuts[1].parent) + 2);  // a step of pass 2
    QTest::keyClick(&f, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("2.1"));
    for (int k = 0; k < 3; ++k) QTest::keyClick(&f, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(CurrentId(*f.Map), QStringLiteral("1.1"));
}

void SolveMapTest::stepsTheReportLeavesOutSaySo() {
    Window w;
    TForm1& f = *w.form;
    EnterFourCuts(f);
    // Without every iteration the cuts and pivots write nothing.
    f.CIter->setChecked(false);
    f.goClick();
    const std::vector<ilp::MapEntry> cuts = Cuts(*f.Map);
    QCOMPARE(cuts.size(), std::size_t{4});
    for (const ilp::MapEntry& cut : cuts) {
        QVERIFY(f.Map->itemOf(cut.index)->text(1).endsWith(QStringLiteral(" (нет в отчёте)")));
        QVERIFY(!f.Map->shownLines(cut.index));
    }
    ClickRow(*f.Map, cuts[0].index);
    QCOMPARE(f.Res->highlightFirst(), -1);
    const ilp::MapEntry closing = f.Map->entries().back();
    QCOMPARE(f.Map->itemOf(closing.index)->text(1), QStringLiteral("Завершение: z = 20"));
    ClickRow(*f.Map, closing.index);
    QCOMPARE(ReportLines(f)[f.Res->highlightLast()], QStringLiteral("20"));

    // A report cut at its limit: the middle's steps are not shown, the end's are where the view
    // shows them, after the note.
    f.CIter->setChecked(true);
    f.setReportLimit(400);
    f.setReportTailLimit(300);
    f.goClick();
    const QStringList lines = ReportLines(f);
    const qsizetype note = lines.indexOf(QRegularExpression(QStringLiteral("^… отчёт слишком велик.*")));
    QVERIFY(note > 0);
    int dropped = 0;
    for (const ilp::MapEntry& e : f.Map->entries()) {
        const auto shown = f.Map->shownLines(e.index);
        if (!shown) {
            ++dropped;
            QVERIFY(f.Map->itemOf(e.index)->text(1).endsWith(QStringLiteral(" (нет в отчёте)")));
            continue;
        }
        QVERIFY(shown->second < note || shown->first > note);
    }
    QVERIFY(dropped > 20);
    const auto end = f.Map->shownLines(f.Map->entries().back().index);
    QVERIFY(end && end->first > note);
    QCOMPARE(lines[end->second], QStringLiteral("20"));
    QCOMPARE(lines[end->second - 1], QStringLiteral("Значение целевой функции:"));
    QVERIFY(f.Map->showEntry(f.Map->entries().back().index));
    QCOMPARE(f.Res->highlightFirst(), end->first);
    // The opening is in the head, where it was written.
    QCOMPARE(f.Map->shownLines(0), (std::optional<std::pair<std::int64_t, std::int64_t>>{{0, 1}}));
}

void SolveMapTest::englishSolveGivesEnglishSummaries() {
    Window w;
    TForm1& f = *w.form;
    EnterFourCuts(f);
    SetLanguage(ilp::Language::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.Map->cutsOnlyBox()->text(), QStringLiteral("Cuts only"));
    QCOMPARE(f.next_cut_menu->text(), QStringLiteral("Next cut"));
    f.goClick();
    const std::vector<ilp::MapEntry> cuts = Cuts(*f.Map);
    QCOMPARE(f.Map->itemOf(cuts[0].index)->text(1),
             QStringLiteral("Cut 1: from row x2, 6x1 + 5x2 ≤ 25; z = 21 → 20.6666666666667"));
    QCOMPARE(f.Map->tree()->headerItem()->text(0), QStringLiteral("Step"));
    SetLanguage(ilp::Language::Russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.Map->cutsOnlyBox()->text(), QStringLiteral("Только отсечения"));
    // A solve keeps the language it was run in.
    QVERIFY(f.Map->itemOf(cuts[0].index)->text(1).startsWith(QStringLiteral("Cut 1")));
}

QTEST_MAIN(SolveMapTest)
#include "tst_solve_map.moc"
