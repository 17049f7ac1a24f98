// Shared by the main window's Qt Test cases: a window with scripted dialogs, and typing that
// sends real key events (QTest::keyClicks only types Latin-1 characters).
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTest>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ui/Dialogs.h"
#include "ui/Main.h"
#include "ui/PlotCommand.h"
#include "ui/ProblemForm.h"
#include "ui/ReportView.h"
#include "ui/StringGrid.h"

namespace ilp::ui::testing {

/// The constraint grid's sense and b columns (x_j's coefficient is in column j).
inline constexpr int kSense = ProblemForm::kSenseColumn;
inline constexpr int kB = ProblemForm::kRightSideColumn;

/// The constraint grid's column of entry q of a row written b first: b, then x1..xn.
inline int RowEntryColumn(int q) { return q == 0 ? kB : q; }

/// Types `text` into `widget` one character at a time, as key presses and releases.
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        const int key = ch.unicode() < 0x80 ? ch.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

/// Replaces the whole text of a line edit by typing: select all, then the new characters.
inline void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        Type(edit, text);
}

/// Types into a grid cell through its editor, as the user does.
inline void TypeIntoCell(StringGrid* grid, int column, int row, const QString& text) {
    QLineEdit* editor = grid->editCell(column, row);
    QVERIFY(editor != nullptr);
    editor->selectAll();
    Type(editor, text);
}

inline QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

inline QList<bool> Marks(const QListWidget* list) {
    QList<bool> marks;
    for (int i = 0; i < list->count(); ++i) marks << (list->item(i)->checkState() == Qt::Checked);
    return marks;
}

/// A file of `folder` holding exactly `bytes`; its path, or an empty text when it was not written.
inline QString WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return {};
    return path;
}

/// What `ilp-tutor plot ARGS` printed and returned.
struct PlotRun {
    int exit = -1;
    std::string out, err;
};

inline PlotRun RunPlot(std::vector<std::string> args) {
    args.insert(args.begin(), {"ilp-tutor", "plot"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    PlotRun r;
    r.exit = PlotMain(static_cast<int>(args.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

/// A fresh window on scripted dialogs, shown and active, with the point as decimal separator.
struct Window {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    explicit Window(char separator = '.') : form(std::make_unique<TForm1>(nullptr, &dialogs)) {
        form->setDecimalSeparator(separator);
        form->show();
        QApplication::setActiveWindow(form.get());
        // Offscreen windows become active at once; the wait only lets pending events run.
        (void)QTest::qWaitForWindowActive(form.get());
    }
};

}  // namespace ilp::ui::testing
