// The window grows, shrinks and remembers: every page is laid out so that a larger window gives
// the grids, the report, the help text and the picture the room, and a small laptop screen still
// holds the window; the size, place, recent files, method and switches come back in the next run;
// and a file opened (from the dialog or from the recent files) is solved in its own direction.
//
// What a window remembers goes to a settings file in a temporary folder, never the user's.
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <tuple>

#include "algorithm/methods.h"
#include "ui/PlotPage.h"
#include "ui/ReportView.h"
#include "ui/SolveMap.h"
#include "ui/Translation.h"
#include "ui/WindowMemory.h"
#include "ui/tests/main_window_fixture.h"

using namespace ilp::ui;
using ilp::ui::testing::Type;
using ilp::ui::testing::Window;
using ilp::ui::testing::WriteFile;

namespace {

QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// The settings of one test: a file in its own temporary folder.
struct Memory {
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("ilp-tutor.conf")); }
    SettingsSource source() const {
        const QString path = file();
        return [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
    }
    std::unique_ptr<QSettings> open() const { return source()(); }
};

/// A window as start-up makes it: told where to remember before it is shown.
struct RememberingWindow {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    explicit RememberingWindow(const Memory& memory)
        : form(std::make_unique<TForm1>(nullptr, &dialogs)) {
        form->setDecimalSeparator('.');
        form->remember(memory.source());
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
    }
    /// Closes the window as the user does (it then keeps what it remembers).
    void close() { QVERIFY(form->close()); }
};

/// Shows `page` and lets its layouts settle.
void Visit(TForm1& f, QWidget* page) {
    f.PageControl1->setCurrentWidget(page);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ResizeTo(TForm1& f, const QSize& size) {
    f.resize(size);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

/// The sizes that matter on each page, each page visited.
struct PageSizes {
    QSize constraints, objective, formula, marks, report, help, picture;
};

PageSizes Measure(TForm1& f) {
    PageSizes s;
    Visit(f, f.TabSheet1);
    s.constraints = f.LFun->viewport()->size();
    s.objective = f.CFun->viewport()->size();
    s.formula = f.Formula->viewport()->size();
    s.marks = f.CheckVar->size();
    Visit(f, f.TabSheet2);
    s.report = f.Res->viewport()->size();
    Visit(f, f.TabSheet3);
    s.help = f.Memo1->viewport()->size();
    Visit(f, f.TabSheet4);
    s.picture = f.TabSheet4->Canvas->size();
    Visit(f, f.TabSheet1);
    return s;
}

/// Controls of `page` that stick out of it or overlap a sibling, each page visited in turn.
QStringList Collisions(TForm1& f) {
    QStringList found;
    for (QWidget* page :
         {f.TabSheet1, f.TabSheet2, f.TabSheet3, static_cast<QWidget*>(f.TabSheet4)}) {
        Visit(f, page);
        QList<QWidget*> shown;
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow()) shown << child;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QRect place = shown[i]->geometry();
            if (!page->rect().contains(place))
                found << QStringLiteral("%1 %2 outside its page %3")
                             .arg(shown[i]->objectName(), Text(place), Text(page->rect()));
            for (qsizetype k = i + 1; k < shown.size(); ++k)
                if (place.intersects(shown[k]->geometry()))
                    found << shown[i]->objectName() + " overlaps " + shown[k]->objectName();
        }
    }
    Visit(f, f.TabSheet1);
    return found;
}

/// The texts of the recent files' menu items as shown (hidden ones left out).
QStringList RecentItems(const TForm1& f) {
    QStringList items;
    for (QAction* item : f.RecentMenu->actions())
        if (item->isVisible() && !item->isSeparator() && item != f.clear_recent_menu)
            items << item->text();
    return items;
}

QAction* RecentItem(const TForm1& f, int place) {
    int seen = 0;
    for (QAction* item : f.RecentMenu->actions())
        if (item->isVisible() && !item->isSeparator() && item != f.clear_recent_menu &&
            seen++ == place)
            return item;
    return nullptr;
}

/// max 5x1 + 4x2 with 6x1 + 4x2 ≤ 24, x1 + 2x2 ≤ 6, Gomory's first algorithm: 20 at (4, 0); with
/// the min line, the least is 0 at the origin.
QByteArray SmallTsk(bool minimise) {
    QByteArray text("1\r\n2\r\n2\r\n5 4 \r\n24 6 4 \r\n6 1 2 \r\n");
    if (minimise) text += "min\r\n";
    return text;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstStartKeepsItsSizeAndFitsTheScreen();
    void largerWindowGivesThePagesTheRoom();
    void smallLaptopScreenHoldsTheWindow();
    void resultPageHoldsTheMapBesideTheReport();
    void fitOnScreen_data();
    void fitOnScreen();
    void geometryComesBackInTheNextRun();
    void maximisedWindowComesBackMaximised();
    void placeOffTheScreenComesBackOnIt();
    void recentFilesOrderLimitAndPersistence();
    void recentFileOpensAndKeepsItsDirection();
    void missingRecentFileIsDroppedWithAMessage();
    void clearingTheRecentFiles();
    void methodAndSwitchesComeBackInTheNextRun();
    void windowNotToldToRememberWritesNothing();
    void openingKeepsTheFilesDirection_data();
    void openingKeepsTheFilesDirection();
};

void WindowLayoutTest::firstStartKeepsItsSizeAndFitsTheScreen() {
    Window w;
    TForm1& f = *w.form;
    // The pages as they always were, under the menu; the test screen (800 × 800) holds them.
    QCOMPARE(f.PageControl1->size(), TForm1::kFirstPageSize);
    const QRect desk = f.screen()->availableGeometry();
    QVERIFY2(desk.contains(f.geometry()), qPrintable(Text(f.geometry())));
    // And as it always looked: the controls' order across the top, Solve at the right, the
    // constraint grid the largest thing on the page.
    QVERIFY(f.Var->geometry().right() < f.CheckVar->geometry().left());
    QVERIFY(f.CheckVar->geometry().right() < f.Metod->geometry().left());
    QVERIFY(f.Metod->geometry().right() < f.CIter->geometry().left());
    QVERIFY(f.open->geometry().right() < f.save->geometry().left());
    QVERIFY(f.save->geometry().right() < f.go->geometry().left());
    QVERIFY(f.TabSheet1->width() - f.go->geometry().right() < 20);
    QVERIFY(f.CIter->geometry().bottom() < f.Exact->geometry().top());
    QVERIFY(f.Exact->geometry().bottom() < f.CExplain->geometry().top());
    QVERIFY(f.CFun->geometry().bottom() < f.LFun->geometry().top());
    QVERIFY(f.LFun->geometry().bottom() < f.Formula->geometry().top());
    QVERIFY(f.Formula->geometry().bottom() < f.FormulaErrors->geometry().top());
    QVERIFY(f.mmax->geometry().left() > f.CFun->geometry().right());
    QVERIFY(f.LFun->height() >= 250);
    const QStringList collisions = Collisions(f);
    QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join('\n')));
}

void WindowLayoutTest::largerWindowGivesThePagesTheRoom() {
    Window w;
    TForm1& f = *w.form;
    // A solve of two variables, so that the report and the picture have something to show.
    w.dialogs.chooseFile(WriteFile(QDir::tempPath(), "layout_small.tsk", SmallTsk(false)));
    f.openClick();
    f.goClick();
    // Thirty variables and constraints: more than either size shows at once.
    f.ResizeGrids(30, 30);
    const PageSizes before = Measure(f);
    const auto lastShown = [&f] {
        const QSize view = f.LFun->viewport()->size();
        return QPoint(f.LFun->columnAt(view.width() - 1), f.LFun->rowAt(view.height() - 1));
    };
    const QPoint shownBefore = lastShown();
    QVERIFY(shownBefore.x() > 0 && shownBefore.y() > 0);

    ResizeTo(f, QSize(1300, 900));
    QCOMPARE(f.size(), QSize(1300, 900));
    const PageSizes after = Measure(f);
    // The report, the help text and the picture take the room in both directions.
    for (const auto& [name, small, large] :
         {std::tuple{"report", before.report, after.report},
          {"help", before.help, after.help},
          {"picture", before.picture, after.picture},
          {"constraints", before.constraints, after.constraints}}) {
        QVERIFY2(large.width() >= small.width() + 500 && large.height() >= small.height() + 150,
                 qPrintable(QStringLiteral("%1: %2x%3 → %4x%5")
                                .arg(name)
                                .arg(small.width())
                                .arg(small.height())
                                .arg(large.width())
                                .arg(large.height())));
    }
    // The objective grid (two rows) only widens; the formula gets some of the height.
    QVERIFY(after.objective.width() >= before.objective.width() + 500);
    QCOMPARE(after.objective.height(), before.objective.height());
    QVERIFY(after.formula.width() >= before.formula.width() + 500);
    QVERIFY(after.formula.height() > before.formula.height());
    // The constraint grid shows more rows and more columns without scrolling.
    const QPoint shownAfter = lastShown();
    QVERIFY2(shownAfter.x() >= shownBefore.x() + 10 && shownAfter.y() >= shownBefore.y() + 5,
             qPrintable(QStringLiteral("last cell shown (%1, %2) → (%3, %4)")
                            .arg(shownBefore.x())
                            .arg(shownBefore.y())
                            .arg(shownAfter.x())
                            .arg(shownAfter.y())));
    // Solve stays at the right edge, the direction beside the objective grid.
    QVERIFY(f.TabSheet1->width() - f.go->geometry().right() < 20);
    QVERIFY(f.TabSheet1->width() - f.mmax->geometry().right() < 20);
    const QStringList collisions = Collisions(f);
    QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join('\n')));

    // And back: the first size gives the same sizes as before.
    ResizeTo(f, TForm1::kFirstPageSize + QSize(0, f.menuBar()->height()));
    const PageSizes again = Measure(f);
    QCOMPARE(again.constraints, before.constraints);
    QCOMPARE(again.report, before.report);
    QCOMPARE(again.picture, before.picture);
}

void WindowLayoutTest::smallLaptopScreenHoldsTheWindow() {
    Window w;
    TForm1& f = *w.form;
    // A 1024 × 600 screen less a panel and a title bar.
    const QSize least = f.minimumSizeHint().expandedTo(f.minimumSize());
    QVERIFY2(least.width() <= 1024 && least.height() <= 600 - 70,
             qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
    ResizeTo(f, QSize(1024, 500));
    QCOMPARE(f.size(), QSize(1024, 500));
    // Everything still on its page and apart, the grids and the formula still usable: the
    // constraint grid with its caption row and at least three rows, the formula three lines.
    QStringList collisions = Collisions(f);
    QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join('\n')));
    QVERIFY2(f.LFun->viewport()->height() >= 3 * 20,
             qPrintable(QString::number(f.LFun->viewport()->height())));
    QVERIFY(f.Formula->viewport()->height() >= 3 * f.Formula->fontMetrics().lineSpacing());
    QVERIFY(f.FormulaErrors->isVisible() && f.FormulaErrors->height() >= 30);
    // The very least the window takes keeps the same.
    ResizeTo(f, least);
    collisions = Collisions(f);
    QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join('\n')));
    QVERIFY(f.LFun->viewport()->height() >= 3 * 20);
    QVERIFY(f.TabSheet4->Canvas->height() >= 150);
}

void WindowLayoutTest::resultPageHoldsTheMapBesideTheReport() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(f.ResultSplitter != nullptr);
    // The map of the solve stands left of the report; the report keeps the most of the page and
    // both grow with the window.
    QCOMPARE(f.ResultSplitter->indexOf(f.Map), 0);
    QCOMPARE(f.ResultSplitter->indexOf(f.Res), 1);
    Visit(f, f.TabSheet2);
    const int firstReport = f.Res->width();
    ResizeTo(f, QSize(1300, 900));
    Visit(f, f.TabSheet2);
    QVERIFY(f.Map->isVisible());
    QVERIFY(f.Res->geometry().left() > f.Map->geometry().right());
    QVERIFY(f.Res->width() > f.Map->width());
    QVERIFY(f.Res->width() > firstReport);
    QVERIFY(f.Res->width() + f.Map->width() > 1200);
}

void WindowLayoutTest::fitOnScreen_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect wide(0, 0, 1920, 1050);
    const QRect laptop(0, 0, 1024, 570);
    QTest::newRow("fits as it was") << QRect(100, 80, 900, 700) << wide << QRect(100, 80, 900, 700);
    QTest::newRow("screen shrank: moved and shrunk")
        << QRect(900, 300, 900, 700) << laptop << QRect(124, 0, 900, 570);
    QTest::newRow("off to the right and below")
        << QRect(3000, 2000, 800, 500) << laptop << QRect(224, 70, 800, 500);
    QTest::newRow("off to the left and above")
        << QRect(-500, -300, 800, 500) << laptop << QRect(0, 0, 800, 500);
    QTest::newRow("second screen to the right")
        << QRect(2000, 100, 800, 500) << QRect(1920, 0, 1280, 1024) << QRect(2000, 100, 800, 500);
    QTest::newRow("a screen with a panel on top")
        << QRect(10, 0, 800, 500) << QRect(0, 32, 1920, 1048) << QRect(10, 32, 800, 500);
}

void WindowLayoutTest::fitOnScreen() {
    QFETCH(QRect, saved);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(FitOnScreen(saved, available, QSize(600, 400)), placed);
    // Never below the window's least size, even where the screen is smaller still.
    QCOMPARE(FitOnScreen(saved, QRect(0, 0, 500, 300), QSize(600, 400)).size(), QSize(600, 400));
}

void WindowLayoutTest::geometryComesBackInTheNextRun() {
    Memory memory;
    QRect left;
    {
        RememberingWindow a(memory);
        a.form->setGeometry(QRect(40, 30, 760, 700));
        QCoreApplication::processEvents();
        left = a.form->geometry();
        a.close();
    }
    QCOMPARE(left, QRect(40, 30, 760, 700));
    RememberingWindow b(memory);
    QCOMPARE(b.form->geometry(), left);
    QVERIFY(!b.form->isMaximized());
    // And the pages use the size: the constraint grid is wider than at the first size.
    Window first;
    QVERIFY(b.form->LFun->width() > first.form->LFun->width());
}

void WindowLayoutTest::maximisedWindowComesBackMaximised() {
    Memory memory;
    {
        RememberingWindow a(memory);
        a.form->setGeometry(QRect(50, 60, 700, 690));
        QCoreApplication::processEvents();
        a.form->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(a.form->isMaximized());
        a.close();
    }
    QVERIFY(memory.open()->value("window/maximised").toBool());
    // The size it had before it was maximised is the one kept for later.
    QCOMPARE(memory.open()->value("window/geometry").toRect(), QRect(50, 60, 700, 690));
    RememberingWindow b(memory);
    QVERIFY(b.form->isMaximized());
    b.form->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(b.form->geometry(), QRect(50, 60, 700, 690));
}

void WindowLayoutTest::placeOffTheScreenComesBackOnIt() {
    Memory memory;
    // As if the window had last been on a larger screen, or one no longer there.
    memory.open()->setValue("window/geometry", QRect(5000, 4000, 2600, 1900));
    RememberingWindow a(memory);
    // No larger than the screen, its top left corner (the title and the menu) on it; the platform
    // may move it by its frame.
    const QRect desk = a.form->screen()->availableGeometry();
    const QRect placed = a.form->geometry();
    QVERIFY2(desk.contains(placed.topLeft()) && placed.x() < 10 && placed.y() < 10,
             qPrintable(Text(placed) + " on " + Text(desk)));
    QCOMPARE(placed.size(), desk.size());
}

void WindowLayoutTest::recentFilesOrderLimitAndPersistence() {
    Memory memory;
    QTemporaryDir files;
    const auto file = [&](int k) {
        return WriteFile(files.path(), QStringLiteral("p%1.tsk").arg(k), SmallTsk(false));
    };
    {
        RememberingWindow a(memory);
        TForm1& f = *a.form;
        QVERIFY(f.recentFiles().isEmpty());
        QVERIFY(!f.RecentMenu->isEnabled());
        // The File menu lists it after Open.
        const QList<QAction*> items = f.N1->actions();
        QCOMPARE(items.indexOf(f.RecentMenu->menuAction()), items.indexOf(f.open_menu) + 1);

        for (int k = 1; k <= 3; ++k) {
            a.dialogs.chooseFile(file(k));
            f.openClick();
        }
        QCOMPARE(f.recentFiles(), QStringList({file(3), file(2), file(1)}));
        QVERIFY(f.RecentMenu->isEnabled());
        QCOMPARE(RecentItems(f), QStringList({"&1 " + file(3), "&2 " + file(2), "&3 " + file(1)}));
        // Opened again: first, and only once. A saved file counts too.
        a.dialogs.chooseFile(file(1));
        f.openClick();
        const QString saved = QDir(files.path()).filePath("saved.tsk");
        a.dialogs.chooseFile(saved);
        f.saveClick();
        QVERIFY(QFileInfo::exists(saved));
        QCOMPARE(f.recentFiles(), QStringList({saved, file(1), file(3), file(2)}));
        // A file that cannot be read is not listed.
        const QString broken = WriteFile(files.path(), "broken.tsk", "not a problem\r\n");
        a.dialogs.chooseFile(broken);
        f.openClick();
        QCOMPARE(a.dialogs.boxes.size(), 1);
        QVERIFY(!f.recentFiles().contains(broken));
        // Kept in the settings as soon as listed, before the window closes.
        QCOMPARE(memory.open()->value("recentFiles").toStringList(), f.recentFiles());

        // Ten files: the last eight, the newest first.
        for (int k = 1; k <= 10; ++k) {
            a.dialogs.chooseFile(file(k));
            f.openClick();
        }
        QCOMPARE(f.recentFiles().size(), RecentFiles::kLimit);
        QCOMPARE(f.recentFiles().first(), file(10));
        QCOMPARE(f.recentFiles().last(), file(3));
        QVERIFY(!f.recentFiles().contains(saved));
        QCOMPARE(RecentItems(f).size(), RecentFiles::kLimit);
        QCOMPARE(RecentItems(f).last(), "&8 " + file(3));
        a.close();
    }
    RememberingWindow b(memory);
    QCOMPARE(b.form->recentFiles().first(), file(10));
    QCOMPARE(b.form->recentFiles().last(), file(3));
    QCOMPARE(RecentItems(*b.form).first(), "&1 " + file(10));
}

void WindowLayoutTest::recentFileOpensAndKeepsItsDirection() {
    Memory memory;
    QTemporaryDir files;
    const QString minimising = WriteFile(files.path(), "min.tsk", SmallTsk(true));
    const QString maximising = WriteFile(files.path(), "max.tsk", SmallTsk(false));
    {
        RememberingWindow a(memory);
        for (const QString& name : {maximising, minimising}) {
            a.dialogs.chooseFile(name);
            a.form->openClick();
        }
        a.close();
    }
    RememberingWindow b(memory);
    TForm1& f = *b.form;
    QCOMPARE(f.mmax->text(), QStringLiteral("max>"));
    // The menu item opens the file without a dialog: its cells, its direction, its solve.
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    RecentItem(f, 0)->trigger();
    QCOMPARE(b.dialogs.requests.size(), 0);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
    QCOMPARE(f.LFun->cell(testing::kB, 1), QStringLiteral("24"));
    QCOMPARE(f.mmax->text(), QStringLiteral("min>"));
    f.goClick();
    QVERIFY(!f.lastProblem().maximise);
    QCOMPARE(f.lastOutcome().value, 0.0);
    // The other one: a maximisation, whatever the button showed.
    QCOMPARE(f.recentFiles().first(), minimising);
    RecentItem(f, 1)->trigger();
    QCOMPARE(f.mmax->text(), QStringLiteral("max>"));
    QCOMPARE(f.recentFiles().first(), maximising);
    f.goClick();
    QVERIFY(f.lastProblem().maximise);
    QCOMPARE(f.lastOutcome().value, 20.0);
}

void WindowLayoutTest::missingRecentFileIsDroppedWithAMessage() {
    Memory memory;
    QTemporaryDir files;
    const QString kept = WriteFile(files.path(), "kept.tsk", SmallTsk(false));
    const QString gone = WriteFile(files.path(), "gone & lost.tsk", SmallTsk(true));
    RememberingWindow a(memory);
    TForm1& f = *a.form;
    for (const QString& name : {kept, gone}) {
        a.dialogs.chooseFile(name);
        f.openClick();
    }
    // An ampersand in a name is shown, not taken for the item's key.
    QCOMPARE(RecentItem(f, 0)->text(), "&1 " + QString(gone).replace('&', "&&"));
    QVERIFY(QFile::remove(gone));
    f.CFun->setCell(1, 1, QStringLiteral("9"));
    RecentItem(f, 0)->trigger();
    QCOMPARE(a.dialogs.boxes.size(), 1);
    QCOMPARE(a.dialogs.boxes[0].kind, MessageKind::Error);
    QCOMPARE(a.dialogs.boxes[0].text,
             QStringLiteral("Файл «%1» не найден; он убран из списка недавних файлов.").arg(gone));
    QCOMPARE(f.recentFiles(), QStringList({kept}));
    QCOMPARE(RecentItems(f), QStringList({"&1 " + kept}));
    QCOMPARE(memory.open()->value("recentFiles").toStringList(), QStringList({kept}));
    // The page is left as it was.
    QCOMPARE(f.CFun->cell(1, 1), QStringLiteral("9"));
}

void WindowLayoutTest::clearingTheRecentFiles() {
    Memory memory;
    QTemporaryDir files;
    RememberingWindow a(memory);
    TForm1& f = *a.form;
    a.dialogs.chooseFile(WriteFile(files.path(), "one.tsk", SmallTsk(false)));
    f.openClick();
    QVERIFY(f.clear_recent_menu->isEnabled());
    QCOMPARE(f.clear_recent_menu->text(), QStringLiteral("Очистить список"));
    QCOMPARE(f.RecentMenu->title(), QStringLiteral("Недавние файлы"));
    // In English too, the file's item as it was.
    const QString item = RecentItem(f, 0)->text();
    for (const auto& [language, title, clear] :
         {std::tuple{ilp::Language::English, "Recent files", "Clear the list"},
          {ilp::Language::Russian, "Недавние файлы", "Очистить список"}}) {
        SetLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.RecentMenu->title(), QString::fromUtf8(title));
        QCOMPARE(f.clear_recent_menu->text(), QString::fromUtf8(clear));
        QCOMPARE(RecentItem(f, 0)->text(), item);
    }
    f.clear_recent_menu->trigger();
    QVERIFY(f.recentFiles().isEmpty());
    QVERIFY(RecentItems(f).isEmpty());
    QVERIFY(!f.RecentMenu->isEnabled());
    QVERIFY(memory.open()->value("recentFiles").toStringList().isEmpty());
}

void WindowLayoutTest::methodAndSwitchesComeBackInTheNextRun() {
    Memory memory;
    const ilp::MethodInfo& dalton = ilp::AllMethods()[4];
    QVERIFY(dalton.usesValueSets);
    {
        RememberingWindow a(memory);
        TForm1& f = *a.form;
        // The first run: the defaults.
        QCOMPARE(f.Metod->currentIndex(), 0);
        QVERIFY(f.CIter->isChecked() && !f.Exact->isChecked() && !f.CExplain->isChecked());
        f.Metod->setCurrentIndex(4);
        QTest::mouseClick(f.CIter, Qt::LeftButton, {}, QPoint(5, f.CIter->height() / 2));
        QTest::mouseClick(f.Exact, Qt::LeftButton, {}, QPoint(5, f.Exact->height() / 2));
        QTest::mouseClick(f.CExplain, Qt::LeftButton, {}, QPoint(5, f.CExplain->height() / 2));
        a.close();
    }
    {
        RememberingWindow b(memory);
        TForm1& f = *b.form;
        QCOMPARE(f.Metod->currentText(), ProblemForm::choiceName(dalton));
        // A method restored is no edit: the formula field starts empty, as on a first run.
        QTest::qWait(50);
        QVERIFY(f.Formula->toPlainText().isEmpty());
        // The method's own page: the value sets in place of the marks.
        QVERIFY(f.DLVar->isVisible());
        QVERIFY(!f.CheckVar->isVisible());
        QVERIFY(!f.CIter->isChecked());
        QVERIFY(f.Exact->isChecked());
        QVERIFY(f.CExplain->isChecked());
        // A solve takes them.
        f.CFun->setCell(1, 1, "1");
        f.LFun->setCell(testing::kB, 1, "3");
        f.LFun->setCell(1, 1, "2");
        Type(f.DLVar, "x1:0,1.");
        f.goClick();
        QVERIFY(f.lastSolveOptions().exact);
        QVERIFY(f.lastSolveOptions().explain);
        QCOMPARE(f.lastSolveOptions().method, dalton.method);
        // Switched back, they stay so for the run after.
        f.Metod->setCurrentIndex(2);
        f.Exact->setChecked(false);
        b.close();
    }
    RememberingWindow c(memory);
    QCOMPARE(c.form->Metod->currentText(), ProblemForm::choiceName(ilp::AllMethods()[2]));
    QVERIFY(!c.form->Exact->isChecked());
    QVERIFY(c.form->CExplain->isChecked());
    QVERIFY(c.form->CheckVar->isVisible());
}

void WindowLayoutTest::windowNotToldToRememberWritesNothing() {
    // A window made without remember(), as every other test makes one, starts at the defaults
    // whatever the user's settings hold, and leaves them untouched.
    auto settings = UserSettings()();
    settings->setValue("input/exact", true);
    settings->setValue("window/geometry", QRect(10, 10, 900, 750));
    settings->sync();
    QVERIFY(settings->fileName().contains(QStringLiteral(".qttest")));
    {
        Window w;
        QVERIFY(!w.form->Exact->isChecked());
        QCOMPARE(w.form->PageControl1->size(), TForm1::kFirstPageSize);
        w.form->CExplain->setChecked(true);
        w.form->resize(1000, 800);
        QVERIFY(w.form->close());
    }
    settings->sync();
    QCOMPARE(settings->value("input/exact").toBool(), true);
    QVERIFY(!settings->contains("input/explain"));
    QCOMPARE(settings->value("window/geometry").toRect(), QRect(10, 10, 900, 750));
    // Only this test's keys go: another test may keep the language in the same file.
    settings->remove("input/exact");
    settings->remove("window/geometry");
    settings->sync();
}

void WindowLayoutTest::openingKeepsTheFilesDirection_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<double>("value");
    QTest::newRow(".tsk with its min line") << "min.tsk" << SmallTsk(true) << false << 0.0;
    QTest::newRow(".tsk without it") << "max.tsk" << SmallTsk(false) << true << 20.0;
    // min 3x + 2y with x + y ≥ 3, x + 3y ≥ 5 in integers: 6 at (0, 3).
    QTest::newRow("LP Minimize") << "min.lp"
                                 << QByteArray(
                                        "Minimize\n cost: 3 x + 2 y\nSubject To\n c1: x + y >= 3\n"
                                        " c2: x + 3 y >= 5\nGeneral\n x\n y\nEnd\n")
                                 << false << 6.0;
    QTest::newRow("LP Maximize")
        << "max.lp"
        << QByteArray(
               "Maximize\n obj: 5 x + 4 y\nSubject To\n c1: 6 x + 4 y <= 24\n"
               " c2: x + 2 y <= 6\nGeneral\n x\n y\nEnd\n")
        << true << 20.0;
    QTest::newRow("formula min") << "min.txt"
                                 << QByteArray(
                                        "min 3x1 + 2x2\nx1 + x2 >= 3\nx1 + 3x2 >= 5\nint x1, x2\n")
                                 << false << 6.0;
    QTest::newRow("formula max")
        << "max.txt" << QByteArray("max 5x1 + 4x2\n6x1 + 4x2 <= 24\nx1 + 2x2 <= 6\nint x1, x2\n")
        << true << 20.0;
}

void WindowLayoutTest::openingKeepsTheFilesDirection() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(bool, maximise);
    QFETCH(double, value);
    QTemporaryDir files;
    const QString file = WriteFile(files.path(), name, text);
    Window w;
    TForm1& f = *w.form;
    // The button shows the other direction before the file is opened.
    if (maximise) f.mmaxClick();
    QCOMPARE(f.mmax->text(), QString::fromLatin1(maximise ? "min>" : "max>"));
    w.dialogs.chooseFile(file);
    f.openClick();
    QVERIFY2(w.dialogs.boxes.isEmpty(), qPrintable(w.dialogs.boxes.value(0).text));
    QCOMPARE(f.mmax->text(), QString::fromLatin1(maximise ? "max>" : "min>"));
    f.goClick();
    QCOMPARE(f.lastOutcome().status, ilp::SolveStatus::Finished);
    QCOMPARE(f.lastProblem().maximise, maximise);
    QCOMPARE(f.lastOutcome().value, value);
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
