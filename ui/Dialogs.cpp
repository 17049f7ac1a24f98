/*
 * Implements the dialog seam twice: QtDialogs opens Qt's modal file, question, message and print
 * dialogs, while ScriptedDialogs pops queued answers and appends every request, question, box and
 * print title to public lists for tests to read. FilterSuffix takes the first plain extension from
 * a filter's file type. Both the save dialog and AddDefaultSuffix use it, so a name typed without
 * a dot gains that extension. MayReplace asks through whichever seam it is given, after the caller
 * has completed the name.
 */
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "ui/BuildSettings.h"
#include "ui/MainTexts.h"

namespace ilp::ui {

QString QtDialogs::getOpenFileName(QWidget* parent, const QString& title, const QString& start,
                                   const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString QtDialogs::getSaveFileName(QWidget* parent, const QString& title, const QString& start,
                                   const QString& filter, QString* selectedFilter) {
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks about replacing through MayReplace once the suffix is added, so the question
    // concerns the final name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The extension follows the file type shown: a problem saved as "a" under "*.tsk" is "a.tsk".
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    // The default suffix follows each change of file type while the dialog is open; the dialog is
    // also the connection's context, so the link ends with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& type) { dialog.setDefaultSuffix(FilterSuffix(type)); });
    if (dialog.exec() != QDialog::Accepted) return QString();
    if (selectedFilter != nullptr) *selectedFilter = dialog.selectedNameFilter();
    // value(0) gives an empty text when nothing was selected instead of indexing out of range.
    return dialog.selectedFiles().value(0);
}

bool QtDialogs::confirm(QWidget* parent, const QString& caption, const QString& text) {
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogs::choosePrinter(QWidget* parent, const QString& title, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::message(QWidget* parent, MessageKind kind, const QString& caption,
                        const QString& text) {
    // Error, and any kind not tested below, keeps the critical icon.
    QMessageBox::Icon icon = QMessageBox::Critical;
    if (kind == MessageKind::Warning) icon = QMessageBox::Warning;
    if (kind == MessageKind::Information) icon = QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

QString FilterSuffix(const QString& fileType) {
    // Static, so it is compiled once. "Test file (*.tsk)" gives "tsk". "All files (*)" has no "*."
    // and gives empty. "(*.tar.gz)" fails because a dot follows "tar". "(*.htm *.html)" gives only
    // "htm".
    static const QRegularExpression firstPattern(
        QStringLiteral(R"(\(\s*\*\.([A-Za-z0-9]+)[\s)])"));
    const QRegularExpressionMatch match = firstPattern.match(fileType);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString AddDefaultSuffix(const QString& name, const QString& fileType) {
    const QString suffix = FilterSuffix(fileType);
    // As QFileDialog does: only a name without any dot gets the extension.
    if (suffix.isEmpty() || name.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + suffix;
}

bool MayReplace(DialogSeam& dialogs, QWidget* parent, const QString& title, const QString& name) {
    // A name with no file behind it needs no question.
    if (!QFileInfo::exists(name)) return true;
    return dialogs.confirm(parent, title,
                           texts::Tr(texts::kReplaceFile).arg(QDir::toNativeSeparators(name)));
}

QString FindSamplesFolder(const QString& programFolder, const QString& currentFolder) {
    if (!programFolder.isEmpty()) {
        // cleanPath folds the ".." steps of the configured relative path into a plain absolute
        // folder.
        const QString installed = QDir::cleanPath(
            QDir(programFolder).absoluteFilePath(QString::fromUtf8(build::kSamplesFromProgram)));
        if (QFileInfo(installed).isDir()) return installed;
    }
    if (!currentFolder.isEmpty()) {
        const QDir tests(QDir(currentFolder).absoluteFilePath(QStringLiteral("tests")));
        // The source-tree folder counts only if it directly holds at least one .tsk file.
        if (tests.exists() && !tests.entryList({QStringLiteral("*.tsk")}, QDir::Files).isEmpty())
            return QDir::cleanPath(tests.absolutePath());
    }
    return QString();
}

DialogSeam& RealDialogs() {
    // Created on the first call; every later call returns the same object.
    static QtDialogs dialogs;
    return dialogs;
}

ScriptedDialogs::Answer ScriptedDialogs::next(const QString& title, const QString& start,
                                              const QString& filter) {
    // Each request is recorded even with an empty queue, whose default Answer has an empty name,
    // meaning cancelled.
    requests.append({title, start, filter});
    return answers_.isEmpty() ? Answer{} : answers_.takeFirst();
}

QString ScriptedDialogs::getOpenFileName(QWidget*, const QString& title, const QString& start,
                                         const QString& filter) {
    return next(title, start, filter).name;
}

QString ScriptedDialogs::getSaveFileName(QWidget*, const QString& title, const QString& start,
                                         const QString& filter, QString* selectedFilter) {
    Answer answer = next(title, start, filter);
    // An empty type stands for the filter's first entry: "A (*.a);;B (*.b)" gives "A (*.a)".
    if (answer.fileType.isEmpty()) answer.fileType = filter.section(QStringLiteral(";;"), 0, 0);
    // As with a cancelled real dialog, the chosen type is not written for an empty name.
    if (selectedFilter != nullptr && !answer.name.isEmpty()) *selectedFilter = answer.fileType;
    return answer.name;
}

bool ScriptedDialogs::confirm(QWidget*, const QString& caption, const QString& text) {
    // Questions are recorded with the Warning kind; an empty queue answers No.
    questions.append({MessageKind::Warning, caption, text});
    return !confirmAnswers_.isEmpty() && confirmAnswers_.takeFirst();
}

void ScriptedDialogs::message(QWidget*, MessageKind kind, const QString& caption,
                              const QString& text) {
    boxes.append({kind, caption, text});
}

bool ScriptedDialogs::choosePrinter(QWidget*, const QString& title, QPrinter& printer) {
    printTitles.append(title);
    if (printAnswers_.isEmpty()) return false;
    // A queued answer turns the printer into a PDF writer to that file, so printing works without
    // a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printAnswers_.takeFirst());
    return true;
}

}  // namespace ilp::ui
