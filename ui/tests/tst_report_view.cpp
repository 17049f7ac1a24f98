// The result tab's report view: rows of wrapped lines (ASCII and Cyrillic; prose at spaces, table
// lines not at all, with the sideways scroll instead), the text as appended in any chunks,
// selection and copying by mouse and keys, the context menu, scrolling by keys and the wheel, and
// the painted rows at the top and at the end.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <string>

#include "ui/ReportView.h"

using ilp::ui::ReportView;

namespace {

QFont MonoFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

/// Repeats `piece` `count` times.
std::string Times(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

/// A view in the report's font, shown, its text area `columns` characters wide (a half
/// character to spare) and `rows` rows high.
struct ShownView {
    ReportView view;
    qreal charWidth = 0;
    int rowHeight = 0;

    explicit ShownView(int columns, int rows = 10) {
        view.setFont(MonoFont());
        const QFontMetricsF metrics(view.font());
        charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
        rowHeight = static_cast<int>(std::ceil(metrics.lineSpacing()));
        view.show();
        setColumns(columns, rows);
    }
    void setColumns(int columns, int rows = 10) {
        const int width = 8 + static_cast<int>(std::ceil((columns + 0.5) * charWidth));
        const int height = 4 + rows * rowHeight + rowHeight / 2;
        view.resize(view.width() - view.viewport()->width() + width,
                    view.height() - view.viewport()->height() + height);
        QApplication::processEvents();
    }
    /// The middle of the left edge of character `column` on screen row `row`.
    QPoint at(int row, int column) const {
        return QPoint(4 + static_cast<int>(std::lround(column * charWidth)) + 1,
                      4 + row * rowHeight + rowHeight / 2);
    }
};

void Mouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* viewport, QPoint from, QPoint to) {
    Mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

/// Screen rows (of `rowHeight` pixels from the top margin) that hold a pixel other than the
/// background's.
QList<int> InkedRows(ReportView& view, int rowHeight, int rows) {
    const QImage image = view.viewport()->grab().toImage();
    const QRgb background = view.palette().color(QPalette::Base).rgb();
    QList<int> inked;
    for (int row = 0; row < rows; ++row) {
        bool ink = false;
        for (int y = 4 + row * rowHeight; y < 4 + (row + 1) * rowHeight && y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != background;
        if (ink) inked << row;
    }
    return inked;
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

}  // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }
    void rowsOfWrappedLines_data();
    void rowsOfWrappedLines();
    void proseWrapsAtSpacesAndTablesScrollSideways();
    void rowsFollowWidthAndAppends();
    void textRoundTripsAcrossChunks();
    void textAcrossBlocks();
    void clearEmpties();
    void dragSelectsAndCtrlCCopies_data();
    void dragSelectsAndCtrlCCopies();
    void shiftClickExtendsAndDoubleClickSelectsWord();
    void ctrlAAndCopyBeforeWindowShortcuts();
    void contextMenu();
    void scrollKeysAndWheel_data();
    void scrollKeysAndWheel();
    void paintsFirstRowsThenLastAfterScrollToEnd();
    void paintsSelection();
};

void ReportViewTest::rowsOfWrappedLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("rows");
    QTest::newRow("empty") << QByteArray() << qint64(1);
    QTest::newRow("ASCII 1") << QByteArray("x") << qint64(1);
    QTest::newRow("ASCII 10") << QByteArray(10, 'x') << qint64(1);
    QTest::newRow("ASCII 11") << QByteArray(11, 'x') << qint64(2);
    QTest::newRow("ASCII 25") << QByteArray(25, 'x') << qint64(3);
    // 20 bytes but 10 characters: one row.
    QTest::newRow("Cyrillic 10") << QByteArray(Times("д", 10).c_str()) << qint64(1);
    QTest::newRow("Cyrillic 11") << QByteArray(Times("д", 11).c_str()) << qint64(2);
    QTest::newRow("Cyrillic 30") << QByteArray(Times("Ж", 30).c_str()) << qint64(3);
    QTest::newRow("mixed 21") << QByteArray(("x1 = " + Times("ё", 16)).c_str()) << qint64(3);
    // Prose breaks after the last space that fits; a word longer than a row is broken.
    QTest::newRow("words 11") << QByteArray("abcd efghij") << qint64(2);
    QTest::newRow("space at the row's end") << QByteArray("abcdefghij klm") << qint64(2);
    QTest::newRow("words of 6 and 6") << QByteArray("abcdef ghijkl mnopqr") << qint64(3);
    QTest::newRow("long word after a short") << QByteArray("ab cdefghijklmnopqrstu") << qint64(3);
    QTest::newRow("Cyrillic words") << QByteArray("Проход 12 начат") << qint64(2);
    // A table line takes one row however wide.
    QTest::newRow("table row") << QByteArray(" x1   |  1.0000E+000 | -2.0000E+000 |") << qint64(1);
    QTest::newRow("table separator") << QByteArray(" -----|--------------|") << qint64(1);
    // A line ending in '|' without a leading space is prose.
    QTest::newRow("not a table") << QByteArray("x1 | x2 | x3 |") << qint64(2);
}

void ReportViewTest::rowsOfWrappedLines() {
    QFETCH(QByteArray, line);
    QFETCH(qint64, rows);
    ShownView shown(10);
    QCOMPARE(shown.view.columns(), 10);
    // The line between two others, each of one row.
    shown.view.append("first\n");
    shown.view.append(line.toStdString());
    shown.view.append("\nlast");
    QCOMPARE(shown.view.lineCount(), qint64(3));
    QCOMPARE(shown.view.rowsOfLine(0), qint64(1));
    QCOMPARE(shown.view.rowsOfLine(1), rows);
    QCOMPARE(shown.view.rowsOfLine(2), qint64(1));
    QCOMPARE(shown.view.rowCount(), rows + 2);
}

void ReportViewTest::proseWrapsAtSpacesAndTablesScrollSideways() {
    ShownView shown(20, 6);
    ReportView& view = shown.view;
    const std::string prose = "» x0 = -8.5 is not yet an integer value";
    const std::string table = " x0   |  -8.5000E+000 |   1.0000E+000 |   2.5000E+000 |";
    view.append(prose + "\n" + table + "\n" + "end");
    QVERIFY(!view.isTableLine(0));
    QVERIFY(view.isTableLine(1));
    QCOMPARE(view.widestTableLine(), qint64(table.size()));
    // "» x0 = -8.5 is not " | "yet an integer value": no number is cut in two.
    QCOMPARE(view.rowsOfLine(0), qint64(2));
    QCOMPARE(view.rowsOfLine(1), qint64(1));
    QCOMPARE(view.rowCount(), qint64(4));
    Drag(view.viewport(), shown.at(1, 0), shown.at(1, 20));
    QCOMPARE(view.selectedText(), QStringLiteral("yet an integer value"));
    Drag(view.viewport(), shown.at(0, 7), shown.at(0, 11));
    QCOMPARE(view.selectedText(), QStringLiteral("-8.5"));
    // The table line is one row: the view scrolls sideways to its end instead.
    QScrollBar* across = view.horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    const int range = across->maximum();
    QVERIFY(std::abs(range - (static_cast<int>(std::ceil(table.size() * shown.charWidth)) + 8 -
                              view.viewport()->width())) <= 1);
    // Scrolled by 20 characters, the table row shows its text from there.
    across->setValue(static_cast<int>(std::lround(20 * shown.charWidth)));
    Drag(view.viewport(), shown.at(2, 0), shown.at(2, 13));
    QCOMPARE(view.selectedText(), QString::fromStdString(table.substr(20, 13)));
    QTest::keyClick(&view, Qt::Key_Left);
    QVERIFY(across->value() < static_cast<int>(std::lround(20 * shown.charWidth)));
    // A wider table appended later widens the range; narrower prose does not.
    view.append("\n" + std::string(" -----|") + Times("-", 100) + "|");
    QVERIFY(across->maximum() > range);
    QCOMPARE(view.widestTableLine(), qint64(7 + 100 + 1));
    // Wider, the prose takes one row again.
    shown.setColumns(60, 6);
    QCOMPARE(view.rowsOfLine(0), qint64(1));
}

void ReportViewTest::rowsFollowWidthAndAppends() {
    ShownView shown(10, 3);
    ReportView& view = shown.view;
    const std::string text = Times("щ", 25) + "\n" + Times("y", 7) + "\n" + Times("z", 40);
    view.append(text);
    QCOMPARE(view.rowCount(), qint64(3 + 1 + 4));
    // The scroll bar can bring the last row to the bottom, not past it.
    QCOMPARE(view.verticalScrollBar()->maximum(), 8 - 3);
    shown.setColumns(20, 3);
    QCOMPARE(view.columns(), 20);
    QCOMPARE(view.rowCount(), qint64(2 + 1 + 2));
    QCOMPARE(view.verticalScrollBar()->maximum(), 5 - 3);
    // Appending to the open last line and after it, the rows counted as if built at once.
    view.append(Times("z", 5));
    QCOMPARE(view.rowsOfLine(2), qint64(3));
    view.append("\n\n" + Times("ю", 41));
    QCOMPARE(view.lineCount(), qint64(5));
    QCOMPARE(view.rowCount(), qint64(2 + 1 + 3 + 1 + 3));
    shown.setColumns(10, 3);
    QCOMPARE(view.rowCount(), qint64(3 + 1 + 5 + 1 + 5));
}

void ReportViewTest::textRoundTripsAcrossChunks() {
    // Cyrillic (two bytes), a three-byte sign, a four-byte one, empty lines, a final line feed.
    const std::string text = "Проход 1\n\nx₁ = 2 😀\nЦелевая функция: 41,5\n";
    const QString expected = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        ReportView view;
        view.append(text.substr(0, cut));
        view.append(text.substr(cut));
        QCOMPARE(view.toPlainText(), expected);
        QCOMPARE(view.byteCount(), qint64(text.size()));
        QCOMPARE(view.characterCount(), qint64(expected.toUcs4().size()));
        QCOMPARE(view.lineCount(), qint64(5));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(view.writeUtf8(buffer));
        QCOMPARE(buffer.data(), QByteArray::fromStdString(text));
    }
    // One byte at a time.
    ReportView view;
    for (char c : text) view.append(std::string_view(&c, 1));
    QCOMPARE(view.toPlainText(), expected);
    QCOMPARE(view.characterCount(), qint64(expected.toUcs4().size()));
}

void ReportViewTest::textAcrossBlocks() {
    // Past the 1 MiB block a character and a line cross the block's end.
    const std::size_t block = std::size_t{1} << 20;
    std::string text(block - 1, 'a');
    text += "д\nконец строки";
    text += std::string(block, 'b');
    text += "\nЖ";
    ShownView shown(100);
    ReportView& view = shown.view;
    for (std::size_t at = 0; at < text.size(); at += 65521) view.append(text.substr(at, 65521));
    QCOMPARE(view.byteCount(), qint64(text.size()));
    QCOMPARE(view.toPlainText(), QString::fromStdString(text));
    QCOMPARE(view.lineCount(), qint64(3));
    QCOMPARE(view.rowsOfLine(0), qint64((block - 1 + 1 + 99) / 100));
    QCOMPARE(view.rowsOfLine(1), qint64((12 + block + 99) / 100));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(view.writeUtf8(buffer));
    QVERIFY(buffer.data() == QByteArray::fromStdString(text));
    // Rows deep inside long lines, found by scrolling: the one whose last character crosses the
    // block's end, and the start of the next line.
    view.verticalScrollBar()->setValue(10485);
    Drag(view.viewport(), shown.at(0, 74), shown.at(0, 76));
    QCOMPARE(view.selectedText(), QStringLiteral("aд"));
    Drag(view.viewport(), shown.at(0, 75), shown.at(1, 5));
    QCOMPARE(view.selectedText(), QStringLiteral("д\nконец"));
    // The last line, dragged from its start to its end after scrolling there.
    view.scrollToEnd();
    const int lastRow = static_cast<int>(view.rowCount() - 1 - view.firstVisibleRow());
    Drag(view.viewport(), shown.at(lastRow, 0), shown.at(lastRow, 5));
    QCOMPARE(view.selectedText(), QStringLiteral("Ж"));
}

void ReportViewTest::clearEmpties() {
    ShownView shown(10);
    shown.view.append("Проход 1\nстрока 2\n" + Times("x", 300));
    shown.view.selectAll();
    shown.view.clear();
    QCOMPARE(shown.view.toPlainText(), QString());
    QCOMPARE(shown.view.byteCount(), qint64(0));
    QCOMPARE(shown.view.lineCount(), qint64(1));
    QCOMPARE(shown.view.rowCount(), qint64(1));
    QVERIFY(!shown.view.hasSelection());
    QCOMPARE(shown.view.verticalScrollBar()->maximum(), 0);
    shown.view.append("снова");
    QCOMPARE(shown.view.toPlainText(), QStringLiteral("снова"));
}

void ReportViewTest::dragSelectsAndCtrlCCopies_data() {
    // Lines of the text below, 10 columns: "0123456789ABCDE" takes rows 0-1, "Проход 12" row 2,
    // "" row 3, "x₁ = 7,5" row 4.
    QTest::addColumn<QPoint>("from");  // (row, column) on screen
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("copied");
    QTest::newRow("in one row") << QPoint(0, 2) << QPoint(0, 6) << QStringLiteral("2345");
    QTest::newRow("backwards") << QPoint(0, 6) << QPoint(0, 2) << QStringLiteral("2345");
    QTest::newRow("over a wrap") << QPoint(0, 8) << QPoint(1, 2) << QStringLiteral("89AB");
    QTest::newRow("Cyrillic") << QPoint(2, 1) << QPoint(2, 5) << QStringLiteral("рохо");
    QTest::newRow("over lines") << QPoint(1, 3) << QPoint(4, 2) << QStringLiteral("DE\nПроход 12\n\nx₁");
    QTest::newRow("past a line's end") << QPoint(2, 7) << QPoint(2, 10) << QStringLiteral("12");
    QTest::newRow("below the text") << QPoint(4, 6) << QPoint(9, 0) << QStringLiteral(",5");
}

void ReportViewTest::dragSelectsAndCtrlCCopies() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, copied);
    ShownView shown(10);
    shown.view.append("0123456789ABCDE\nПроход 12\n\nx₁ = 7,5");
    Drag(shown.view.viewport(), shown.at(from.x(), from.y()), shown.at(to.x(), to.y()));
    QCOMPARE(shown.view.selectedText(), copied);
    QTest::keyClick(&shown.view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), copied);
}

void ReportViewTest::shiftClickExtendsAndDoubleClickSelectsWord() {
    ShownView shown(40);
    shown.view.append("Целевая функция: 41,5\nПроход 2");
    QWidget* viewport = shown.view.viewport();
    Mouse(viewport, QEvent::MouseButtonPress, shown.at(0, 8), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, shown.at(0, 8), Qt::NoButton);
    QVERIFY(!shown.view.hasSelection());
    Mouse(viewport, QEvent::MouseButtonPress, shown.at(1, 6), Qt::LeftButton, Qt::ShiftModifier);
    Mouse(viewport, QEvent::MouseButtonRelease, shown.at(1, 6), Qt::NoButton, Qt::ShiftModifier);
    QCOMPARE(shown.view.selectedText(), QStringLiteral("функция: 41,5\nПроход"));
    // Shift-click before the anchor: the selection runs back from it.
    Mouse(viewport, QEvent::MouseButtonPress, shown.at(0, 0), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(shown.view.selectedText(), QStringLiteral("Целевая "));
    Mouse(viewport, QEvent::MouseButtonRelease, shown.at(0, 0), Qt::NoButton);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, shown.at(0, 11));
    QCOMPARE(shown.view.selectedText(), QStringLiteral("функция"));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, shown.at(0, 18));
    QCOMPARE(shown.view.selectedText(), QStringLiteral("41"));
}

void ReportViewTest::ctrlAAndCopyBeforeWindowShortcuts() {
    // The window's own Ctrl+C and Ctrl+A do not take the keys from the view that has the focus.
    QWidget window;
    int fired = 0;
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Copy), QKeySequence(QKeySequence::SelectAll)}) {
        auto* action = new QAction(&window);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, [&fired] { ++fired; });
        window.addAction(action);
    }
    auto* view = new ReportView(&window);
    view->resize(300, 200);
    view->append("Проход 1\nконец");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    QVERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);  // nothing selected: nothing copied
    QCOMPARE(Clipboard(), QString());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("Проход 1\nконец"));
    QCOMPARE(fired, 0);
}

void ReportViewTest::contextMenu() {
    ShownView shown(20);
    shown.view.append("Проход 1\nконец");
    QMenu* menu = shown.view.createContextMenu(&shown.view);
    auto* copy = menu->findChild<QAction*>(QStringLiteral("copy"));
    auto* all = menu->findChild<QAction*>(QStringLiteral("selectAll"));
    QVERIFY(copy != nullptr && all != nullptr);
    QCOMPARE(copy->text(), QStringLiteral("Копировать"));
    QCOMPARE(all->text(), QStringLiteral("Выделить всё"));
    QVERIFY(!copy->isEnabled());
    QVERIFY(all->isEnabled());
    all->trigger();
    QCOMPARE(shown.view.selectedText(), QStringLiteral("Проход 1\nконец"));
    delete menu;
    menu = shown.view.createContextMenu(&shown.view);
    copy = menu->findChild<QAction*>(QStringLiteral("copy"));
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("Проход 1\nконец"));
    delete menu;
    // An empty view has nothing to select.
    ReportView empty;
    std::unique_ptr<QMenu> none(empty.createContextMenu(nullptr));
    QVERIFY(!none->findChild<QAction*>(QStringLiteral("selectAll"))->isEnabled());
}

void ReportViewTest::scrollKeysAndWheel_data() {
    // 100 lines, 10 rows on screen: the first row runs from 0 to 90.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");  // 0: the wheel one notch down
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("first");
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Up") << 5 << int(Qt::Key_Up) << 0 << 4;
    QTest::newRow("Up at the top") << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("PageDown") << 0 << int(Qt::Key_PageDown) << 0 << 10;
    QTest::newRow("PageUp") << 50 << int(Qt::Key_PageUp) << 0 << 40;
    QTest::newRow("PageDown at the end") << 85 << int(Qt::Key_PageDown) << 0 << 90;
    QTest::newRow("End") << 0 << int(Qt::Key_End) << 0 << 90;
    QTest::newRow("Ctrl+End") << 0 << int(Qt::Key_End) << int(Qt::ControlModifier) << 90;
    QTest::newRow("Home") << 50 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("Ctrl+Home") << 50 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0;
    QTest::newRow("wheel") << 10 << 0 << 0 << 10 + QApplication::wheelScrollLines();
}

void ReportViewTest::scrollKeysAndWheel() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, first);
    ShownView shown(20, 10);
    std::string text;
    for (int i = 1; i <= 100; ++i) text += "строка " + std::to_string(i) + (i < 100 ? "\n" : "");
    shown.view.append(text);
    QCOMPARE(shown.view.verticalScrollBar()->maximum(), 90);
    shown.view.verticalScrollBar()->setValue(start);
    if (key != 0) {
        QTest::keyClick(&shown.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        const QPoint point = shown.at(2, 2);
        QWheelEvent wheel(point, shown.view.viewport()->mapToGlobal(point), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.view.viewport(), &wheel);
    }
    QCOMPARE(shown.view.firstVisibleRow(), qint64(first));
}

void ReportViewTest::paintsFirstRowsThenLastAfterScrollToEnd() {
    // Only the first and the last of 200 lines have text: at the top the first screen row is
    // painted and no other, after scrolling to the end the bottom row alone.
    ShownView shown(30, 10);
    shown.view.append("Первая строка отчёта" + Times("\n", 199) + "Последняя: 41,5");
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    QCOMPARE(InkedRows(shown.view, shown.rowHeight, 10), QList<int>{0});
    shown.view.scrollToEnd();
    QCOMPARE(shown.view.firstVisibleRow(), qint64(190));
    QCOMPARE(InkedRows(shown.view, shown.rowHeight, 10), QList<int>{9});
    // A wrapped line paints every one of its rows.
    shown.view.clear();
    shown.view.append("\n" + Times("ж", 75));
    QCOMPARE(InkedRows(shown.view, shown.rowHeight, 10), (QList<int>{1, 2, 3}));
}

void ReportViewTest::paintsSelection() {
    ShownView shown(30, 4);
    shown.view.append("\n\n        \n");  // blank: only the selection can paint
    QCOMPARE(InkedRows(shown.view, shown.rowHeight, 4), QList<int>{});
    Drag(shown.view.viewport(), shown.at(2, 2), shown.at(2, 5));
    QCOMPARE(InkedRows(shown.view, shown.rowHeight, 4), QList<int>{2});
}

QTEST_MAIN(ReportViewTest)
#include "tst_report_view.moc"
